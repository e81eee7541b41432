package com.mergederby.game;

/**
 * How the SDK's Java half answers the game: a text message to a named object of
 * the game's scene, for one of its methods. The native side queues it and the
 * game hands it over on its own thread between frames, so this may be called
 * from any thread and returns at once.
 */
public final class GameMessages {
    private GameMessages() {}

    public static native void send(String objectName, String methodName, String text);
}
