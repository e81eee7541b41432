/*
 * Answers the game's questions about its platform and keeps the settings behind them in one
 * ApplicationState. Setters and getters meet through State(), so an overridden data folder is
 * picked up by persistentDataPath and a quit request by isPlaying. Quit also passes the request on
 * to the current world, while the platform name and the phone flag are fixed when the program is
 * built.
 */
#include "engine/platform/Application.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/WorldOwnedState.h"
#include "engine/platform/FileSystem.h"

namespace engine {

namespace {

struct ApplicationState {
    std::string dataPathOverride;
    // True once the folder now in use has been created; it must go back to false whenever the
    // override changes.
    bool dataPathCreated = false;
    bool reachable = true;
    bool quitRequested = false;
    std::string lastOpenedURL;
};

ApplicationState& State() {
    static ApplicationState fallback;
    return WorldOwnedState<ApplicationState>::Of(fallback);
}

constexpr const char* kGameFolderName = "mergederby";

}  // namespace

#ifdef __ANDROID__
constexpr bool kPhone = true;
#else
constexpr bool kPhone = false;
#endif

std::string Application::platformName() {
    return kPhone ? "Android" : "Linux";
}
bool Application::isEditor() {
    return false;
}
bool Application::isMobilePlatform() {
    return kPhone;
}

// An environment variable that is set but empty counts as unset. With neither variable usable, the
// folder lies under the working directory.
std::string Application::DefaultDataPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/" + kGameFolderName;
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/" + kGameFolderName;
    return std::string("./") + kGameFolderName;
}

std::string Application::persistentDataPath() {
    ApplicationState& state = State();
    std::string path = state.dataPathOverride.empty() ? DefaultDataPath() : state.dataPathOverride;
    // A failed creation leaves the flag false, so the next call tries again; after a success the
    // file system is not asked again.
    if (!state.dataPathCreated) state.dataPathCreated = FileSystem::CreateDirectories(path);
    return path;
}

void Application::SetPersistentDataPath(const std::string& folder) {
    State().dataPathOverride = folder;
    State().dataPathCreated = false;
}

// The empty string stands for no override, so the next request computes the default folder afresh.
void Application::ResetPersistentDataPath() {
    SetPersistentDataPath("");
}

NetworkReachability Application::internetReachability() {
    return State().reachable ? NetworkReachability::ReachableViaLocalAreaNetwork
                             : NetworkReachability::NotReachable;
}

void Application::SetInternetReachable(bool reachable) {
    State().reachable = reachable;
}

void Application::OpenURL(const std::string& url) {
    State().lastOpenedURL = url;
    Log::Info("Application.OpenURL: " + url);
    // Only a window build has a desktop to show it on; headless runs just record it.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_OpenURL(url.c_str()) != 0)
        Log::Warning(std::string("Application.OpenURL: ") + SDL_GetError());
}

const std::string& Application::lastOpenedURL() {
    return State().lastOpenedURL;
}

// The flag stays set until ClearQuitRequest, and isPlaying answers false for as long as it does.
// Without a current world only the flag records the request.
void Application::Quit() {
    State().quitRequested = true;
    if (World* world = World::CurrentOrNull()) world->RequestQuit();
}

bool Application::quitRequested() {
    return State().quitRequested;
}
void Application::ClearQuitRequest() {
    State().quitRequested = false;
}

bool Application::isPlaying() {
    World* world = World::CurrentOrNull();
    return world && world->scenes().GetActiveScene().isLoaded && !quitRequested();
}

}  // namespace engine
