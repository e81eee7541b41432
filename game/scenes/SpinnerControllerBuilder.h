#pragma once

namespace engine {
class Transform;
}
class DoubleSpinnerController;

// Builds the simpler two-ring wheel as a popup on a canvas: the rings of the reward wheel with
// eight segments each from assets/levels/wheel.json, the pointer and hub, a button for each ring
// and a close button, placed as the reward wheel places them (assets/layout/wheel.json). The
// popup fades in on the controller's "ShowSpinner" animation and takes no pointer input while
// it is faded out, so it can sit over a screen that stays usable.
//
// Segment j sits j x 45 degrees clockwise from the pointer, so the ring turned anticlockwise to
// the controller's snap angle brings its highlighted segment under the pointer.
//
// Object names the driver taps: "SpinnerButton" (the way in, made by the screen that hosts the
// wheel), "SpinnerSpinButton", "SpinnerBonusButton", "SpinnerCloseButton"; the popup's root is
// "SpinnerPopup".
class SpinnerControllerBuilder {
  public:
    static constexpr const char* kOpenButtonName = "SpinnerButton";
    static constexpr const char* kPopupName = "SpinnerPopup";
    static constexpr const char* kSpinButtonName = "SpinnerSpinButton";
    static constexpr const char* kBonusButtonName = "SpinnerBonusButton";
    static constexpr const char* kCloseButtonName = "SpinnerCloseButton";
    static constexpr const char* kInnerRingName = "SpinnerInnerRing";
    static constexpr const char* kOuterRingName = "SpinnerOuterRing";

    static DoubleSpinnerController* Build(engine::Transform* canvas);
};
