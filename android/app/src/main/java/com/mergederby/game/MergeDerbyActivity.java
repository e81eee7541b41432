package com.mergederby.game;

import org.libsdl.app.SDLActivity;

/**
 * The game's activity: SDL's, loading the game's native library. Focus and
 * pause reach the game through SDL (window focus, and the app events sent from
 * onPause and onResume).
 */
public class MergeDerbyActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "main"};
    }
}
