#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class World;
}

// Builds a level scene ("Main", "A2_Main", ...) from its level table (assets/levels/<scene>.json)
// and the shared board layout (assets/layout/level.json): camera, themed background, the track
// loop, the board of spots, the piece template, the HUD, the progress popups and the toast, with
// every reference the game controller, the board and the popups read.
//
// UI trees hang under a world object that maps logical pixels onto world units, so a button's
// world position is where it shows on screen: pieces bought fly out of the buy button, merge
// particles fly to the level bar and the sell button's trigger sits under its picture.
class LevelSceneBuilder {
  public:
    static constexpr const char* kMainScene = "Main";
    static constexpr const char* kSecondScene = "A2_Main";
    static constexpr int kMainBuildIndex = 2;
    static constexpr int kSecondBuildIndex = 3;

    // Builds `sceneName` into `world` (inside a build scope, so everything wakes wired). A missing
    // or broken level table is logged and leaves a scene with only the camera and a message.
    static void Build(engine::World& world, const std::string& sceneName);
    // Registers "Main" at build index 2 and "A2_Main" at 3.
    static void Register(engine::World& world);

    // World position of a logical screen point (origin top-left, y down) with the level camera.
    static engine::Vec3 ScreenToWorld(engine::Vec2 screen);
};
