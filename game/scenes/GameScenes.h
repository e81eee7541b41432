#pragma once
#include <memory>
#include <string>

namespace engine {
class Transform;
class World;
}  // namespace engine
class DataController;
class FoldoutMenu;
class GameDataHost;

// The game's scenes: the two start-up scenes and the level scenes, plus what every level scene
// adds on top of its board and HUD (the save file, the settings menu, the reminder service).
//
// Start-up: "Splash" (build index 0) holds the splash overlay and the persistent level manager
// with its level buttons and loading screen, and loads "Main". "Start" (build index 1) holds the
// level manager (a second one destroys itself) and loads level 0's scene; it is the start-up
// scene for runs that skip the splash.
class GameScenes {
  public:
    static constexpr const char* kSplashScene = "Splash";
    static constexpr const char* kStartScene = "Start";
    static constexpr int kSplashBuildIndex = 0;
    static constexpr int kStartBuildIndex = 1;

    // Registers both start-up scenes and the level scenes.
    static void RegisterAll(engine::World& world);
    // The scene a run starts with.
    static std::string FirstSceneName();

    static void BuildSplash(engine::World& world);
    static void BuildStart(engine::World& world);

    struct LevelServices {
        DataController* saves = nullptr;
        FoldoutMenu* menu = nullptr;
    };
    // Adds a level scene's save-file controller (suffix from the level list, restoring into the
    // live scene), its settings menu (under `uiSpace`), the publisher SDK start-up and the
    // reminder service. Call it inside the scene's build, after the game controller, the board,
    // the race controller, the track limit indicator and the ad controller exist: the save-file
    // controller restores into them when it wakes, so it must wake after them (a game controller
    // waking later would reset the restored balance to 1000).
    // `host` replaces the live scene as what the save record reads and writes (tests).
    static LevelServices AddLevelServices(engine::World& world, const std::string& sceneName,
                                          engine::Transform* uiSpace,
                                          std::shared_ptr<GameDataHost> host = nullptr);

    // The save-file suffix of a level scene in assets/levels/levels.json ("" when not listed).
    static std::string SaveFileSuffix(const std::string& sceneName);
    // Wires the reminder service to the desktop one in the data folder, once per run.
    static void WireNotifications();
};
