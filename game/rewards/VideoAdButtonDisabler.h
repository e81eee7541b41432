#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
}

// Keeps a button that leads to a rewarded video visible only while a video can be offered (and
// the first-run guidance is over), polling every checkTime seconds; the shop's offer badge
// instead shows, pulsing, while the free-piece offer is ready. It also replays the hypermode
// button's "HyperAnimate" while hypermode is off.
//
// The polls run while the button is hidden (hiding it must not stop what shows it again) and
// end with the component. Set every flag on each object deliberately: shopNotification is on
// by default, which suits only the badge.
class VideoAdButtonDisabler : public engine::Component {
  public:
    static constexpr const char* kHyperAnimation = "HyperAnimate";
    static constexpr float kHyperAnimationSeconds = 2.5f;
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseSeconds = 0.25f;

    float checkTime = 30;
    engine::Ref<engine::GameObject> slider;
    bool hyperMode = false;
    bool shopNotification = true;
    bool idleEarnings = false;
    bool freeBox = false;
    engine::TweenHandle shopNotAnim;

    void Start() override;
    void OnDestroy() override;

    void StopTween();
    // One availability check, as the poll makes it.
    void Check();
    // Whether a video button here should show now (ads, guidance, a used idle doubler).
    bool ShouldShow() const;
    // How many times "HyperAnimate" was replayed, for tests and the dump.
    int HyperReplays() const { return hyperReplays_; }

  private:
    engine::Routine Availability();
    engine::Routine HyperAnimation();
    void StartPulse();
    void Show(bool shown);
    bool IsShown() const;
    int hyperReplays_ = 0;
};
