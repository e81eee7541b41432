package com.mergederby.testing;

/**
 * A class only the app's own loader sees, as a phone's app classes are: not on
 * the class path, so FindClass from a thread the native side attached misses it.
 */
public final class AppOnly {
    private AppOnly() {}

    public static String where() {
        return "loaded by " + AppOnly.class.getClassLoader().getClass().getSimpleName();
    }
}
