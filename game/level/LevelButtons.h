#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class TweenAnimation;
}

// Slides the level buttons away while a popup is open. Scene wiring: closeAnimation.
class LevelButtons : public engine::Component {
  public:
    static LevelButtons* Instance();

    bool expanded = true;
    engine::Ref<engine::TweenAnimation> closeAnimation;

    void Awake() override;
    std::string TypeName() const override { return "LevelButtons"; }

    // Called by the game controller whenever its open-popup flag changes.
    void UpdateButtons(bool uiOpen);
    void HideButtons();
    void ShowButtons();

  private:
    inline static engine::Ref<LevelButtons> instance_;
};
