#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
}

// Reveals the hypermode button once, checkTime seconds after the scene starts, and can replay
// its "HyperAnimate" attention animation every 2.5 seconds. When the button carries a
// VideoAdButtonDisabler, the reveal follows that component's rule, so a button that leads to a
// video is never revealed while no video can be offered or during the first-run guidance.
class showHyperModeButton : public engine::Component {
  public:
    static constexpr float kHyperAnimationSeconds = 2.5f;

    engine::Ref<engine::GameObject> target;
    bool showHyper = true;
    float checkTime = 30;
    bool hyperMode = false;

    void Start() override;

    bool Revealed() const { return revealed_; }

  private:
    engine::Routine HyperAnimation();
    engine::Routine Reveal();
    bool revealed_ = false;
};
