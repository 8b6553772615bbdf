package com.Velkora5.nimbo;

/** The activity's reminders. */
public final class Tarvex {
    private Tarvex() {}

    public static void showNotification(String text, String title, int hour, int repeat, boolean flag, int id) {
        Calls.record("showNotification", text, title, hour, repeat, flag, id);
    }
    public static void clearLocalNotification() { Calls.record("clearLocalNotification"); }
    public static void clearAllLocalNotification() { Calls.record("clearAllLocalNotification"); }
}
