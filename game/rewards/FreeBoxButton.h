#pragma once
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

// Draws the eye to a gift-box button: every 2.5 s its "FreeBox" animations play again. The
// routine starts each time the button shows, since hiding the button stops it.
class FreeBoxButton : public engine::Component {
  public:
    static constexpr float kPulseGap = 2.5f;
    static constexpr const char* kAnimationId = "FreeBox";

    bool freeBox = true;

    void OnEnable() override;
    int Pulses() const { return pulses_; }

  private:
    engine::Routine Pulse();
    int pulses_ = 0;
};
