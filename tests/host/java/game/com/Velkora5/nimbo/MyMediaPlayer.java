package com.Velkora5.nimbo;

/** Tells the game that the film is over. */
public final class MyMediaPlayer {
    public native void playCGOver();
}
