#pragma once

namespace engine {
class Transform;
}
class IdleEarningsPopupController;

// Builds the welcome-back popup of a level scene: a panel with the title, what the board earned
// while the game was closed in big gold digits, the doubler button (video icon, "x2") and the
// collect button, each bound to the popup's handlers. The popup hides itself when it wakes.
//
// Object names the driver and bots tap: "IdleEarningsPopup" (root), "IdleDoubleButton",
// "IdleCloseButton"; the amount label is "IdleEarningsAmount".
class IdlePopupBuilder {
  public:
    static constexpr const char* kRootName = "IdleEarningsPopup";
    static constexpr const char* kDoubleButtonName = "IdleDoubleButton";
    static constexpr const char* kCloseButtonName = "IdleCloseButton";

    // Builds under `uiSpace`, the scene's logical-pixel space.
    static IdleEarningsPopupController* Build(engine::Transform* uiSpace);
};
