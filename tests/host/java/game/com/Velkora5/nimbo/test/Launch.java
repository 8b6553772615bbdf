package com.Velkora5.nimbo.test;

import com.Velkora5.nimbo.Calls;
import com.Velkora5.nimbo.NimboRenderer;

/**
 * Plays the part of a phone's activity and renderer: loads the game, gives it an off-screen surface, and drives it
 * frame by frame. Arguments: the game's library, the surface's library, the resources, the writable directory, and
 * the number of frames to run; then "crash" to crash once the game runs.
 */
public final class Launch {
    private Launch() {}

    static native void makeSurface(int width, int height);
    static native void crash();

    /** At the renderer's pace of thirty a second. */
    static void frames(int count) throws InterruptedException {
        for (int i = 0; i < count; ++i) {
            NimboRenderer.nativeRender();
            Thread.sleep(33);
        }
    }

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[0]);
        System.load(arguments[1]);
        Calls.setRenderer(Thread.currentThread());
        int frames = Integer.parseInt(arguments[4]);

        makeSurface(960, 640);
        NimboRenderer.nativeSetup(arguments[2], arguments[3], "zh");
        NimboRenderer.nativeInit(960, 640);
        System.out.println("launched");
        frames(frames);
        if (arguments.length > 5 && arguments[5].equals("crash")) {
            System.out.println("crashing");
            System.out.flush();
            crash();
        }

        NimboRenderer.nativeTouch(0, new int[] {0}, new float[] {480}, new float[] {320});
        NimboRenderer.nativeTouch(2, new int[] {0}, new float[] {480}, new float[] {320});
        NimboRenderer.nativeTilt(0.5f, 0, -1);
        NimboRenderer.nativeInsertText("云");
        NimboRenderer.nativeDeleteBackward();
        NimboRenderer.nativeOnPause();
        frames(2);
        NimboRenderer.nativeOnResume();
        makeSurface(960, 640);
        NimboRenderer.nativeInit(960, 640);
        System.out.println("surface again");
        frames(10);

        System.out.println("back key " + NimboRenderer.nativeKeyDown(4));
        frames(2);
        System.out.println("done");
        System.out.flush();
        // As a phone's activity does, the process ends here without tearing the game down.
        Runtime.getRuntime().halt(0);
    }
}
