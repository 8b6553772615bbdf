package com.Velkora5.nimbo;

/** What the rendering thread calls of the game. */
public final class NimboRenderer {
    private NimboRenderer() {}

    public static native void nativeSetup(String resources, String writable, String language);
    public static native void nativeInit(int width, int height);
    public static native void nativeRender();
    public static native void nativeTouch(int phase, int[] ids, float[] xs, float[] ys);
    public static native boolean nativeKeyDown(int keyCode);
    public static native void nativeInsertText(String text);
    public static native void nativeDeleteBackward();
    public static native void nativeTilt(float x, float y, float z);
    public static native void nativeOnPause();
    public static native void nativeOnResume();
}
