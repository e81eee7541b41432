#pragma once
#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

// The pointer at the hypermode button shown when the player comes back after a hypermode ended:
// while shown it pulses (grows to 1.1 and back, for as long as it shows).
class HypermodeIndicator : public engine::Component {
  public:
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseSeconds = 0.25f;

    engine::TweenHandle buttonAnim;

    void OnEnable() override;
    void OnDisable() override;
};
