#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The HUD's way into the reward wheel: the button shows once the first-run guidance is over
// (before that, the guidance owns the player's attention), and its badge counts the spins
// waiting, hidden at none. Sits on an object that stays active, beside the button.
class WheelHudButton : public engine::Component {
  public:
    engine::Ref<engine::GameObject> button;
    engine::Ref<engine::GameObject> badge;
    engine::Ref<engine::Text> badgeCount;

    void Update() override;

  private:
    int shownCount_ = -1;
};
