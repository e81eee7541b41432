#pragma once
#include <string>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// What the game may ask of the platform it runs on.
//
// The data folder, reachability and quit request belong to the current world
// (engine/core/WorldOwnedState.h), which starts from what was set before it; with no world
// a store outside any world is used.
class Application {
  public:
    static std::string platformName();  // "Linux" on the desktop build
    static bool isEditor();
    static bool isMobilePlatform();

    // The per-user writable folder for records and settings: $XDG_DATA_HOME/mergederby,
    // else ~/.local/share/mergederby, unless overridden (--data-dir, tests).
    // Created when first asked for.
    static std::string persistentDataPath();
    static void SetPersistentDataPath(const std::string& folder);
    // Forgets an override, back to the XDG folder.
    static void ResetPersistentDataPath();

    // Desktop has no radio to ask; reachability is a setting, reachable by default.
    static NetworkReachability internetReachability();
    static void SetInternetReachable(bool reachable);

    // Logs the address; a window build hands it to the desktop's browser.
    static void OpenURL(const std::string& url);
    static const std::string& lastOpenedURL();

    // Asks the app to end after the current frame.
    static void Quit();
    static bool quitRequested();
    static void ClearQuitRequest();
    // A game is playing: a world is current, its scene has loaded and no quit has been asked.
    static bool isPlaying();

    static std::string DefaultDataPath();
};

}  // namespace engine
