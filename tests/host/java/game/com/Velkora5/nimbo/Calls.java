package com.Velkora5.nimbo;

/** What reached the Java side, one line each on standard output: "call NAME ARGUMENTS". */
public final class Calls {
    private Calls() {}

    static volatile Thread renderer;
    static volatile boolean finished;

    public static synchronized void record(String method, Object... arguments) {
        StringBuilder line = new StringBuilder("call ").append(method);
        for (Object argument : arguments) line.append(" | ").append(argument);
        System.out.println(line);
        System.out.flush();
    }

    public static void setRenderer(Thread thread) { renderer = thread; }
    public static boolean finished() { return finished; }
}
