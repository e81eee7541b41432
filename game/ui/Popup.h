#pragma once
#include <string_view>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// How every popup over a level opens and closes, so each one behaves the same way.
//
// Opening folds the settings menu away, blocks the board through the game controller's
// UIIsOpen (which also slides the level buttons away), plays the opening sound, shows the popup
// object and plays its opening animation forward. Closing plays "sfx_button" and the animation
// backward and hides the popup once that has played. The board, the menu and the level buttons
// come back only when the last open popup closes: a merge can open the unlock and the level-up
// popups together, and closing one must not free the board under the other.
class Popup {
  public:
    static constexpr std::string_view kAnimationId = "Unlock";
    static constexpr const char* kOpenSound = "sfx_open_gift";
    static constexpr const char* kCloseSound = "sfx_button";

    struct Style {
        std::string_view animationId = kAnimationId;
        const char* openSound = kOpenSound;
        // Null for a popup that closes silently (the idle popup after its doubling celebration).
        const char* closeSound = kCloseSound;
    };

    // `popup` sits on the popup's own object; `animations` holds the open/close animations.
    static void Open(engine::Component& popup, engine::GameObject* animations, const Style& style);
    static void Close(engine::Component& popup, engine::GameObject* animations, const Style& style);
    static bool IsOpen(const engine::Component& popup);
    static bool AnyOpen();
};
