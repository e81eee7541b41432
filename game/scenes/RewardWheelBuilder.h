#pragma once
#include "game/scenes/ScreenLayout.h"

namespace engine {
class Transform;
}
namespace Quarrystone::Module::DoubleSpinner {
class DoubleSpinner;
}

// Builds the reward wheel of a level scene: the HUD button that opens it, and the popup with the
// two rings (segments from assets/levels/wheel.json), the pointer and hub, the spin counter, the
// refill countdown, the spin and collect buttons and the close button. Places come from
// assets/layout/wheel.json. A collected reward is paid into the scene's pending amount.
//
// Object names the driver and bots tap: "WheelButton" (HUD), "WheelSpinButton",
// "WheelCollectButton", "WheelCloseButton"; the popup's root is "WheelPopup".
class RewardWheelBuilder {
  public:
    static constexpr const char* kHudButtonName = "WheelButton";
    static constexpr const char* kPopupName = "WheelPopup";
    static constexpr const char* kSpinButtonName = "WheelSpinButton";
    static constexpr const char* kCollectButtonName = "WheelCollectButton";
    static constexpr const char* kCloseButtonName = "WheelCloseButton";
    // The places the layout file overrides.
    static const ScreenLayout::Places& BuiltInPlaces();
    static constexpr const char* kLayoutFile = "layout/wheel.json";

    static Quarrystone::Module::DoubleSpinner::DoubleSpinner* Build(engine::Transform* uiSpace);
};
