#pragma once
#include <string>

#include "app/CommandLine.h"

namespace engine {
class World;
}
class Driver;

// Sets up the engine for one run (data folder, log, settings, assets, clock,
// random seed), registers the scenes and runs the chosen backend.
class GameApp {
  public:
    explicit GameApp(CommandLine commandLine) : cl_(std::move(commandLine)) {}
    int Run();

    // Where generated art and sound, and the source assets, are found.
    static std::string GeneratedDir();
    static std::string AssetsDir();

  private:
    void SetUpServices();
    void RegisterScenes(engine::World& world);
    std::string FirstScene() const;
    void ConfigureDriver(Driver& driver);
    int RunHeadless(engine::World& world);
    int RunWindow(engine::World& world);
    // Opens the sound device and starts the music; a window does it after its first frame.
    static void StartSound();
    void ShutDown();

    CommandLine cl_;
};
