#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/economy/Value.h"
#include "game/ui/Popup.h"

namespace engine {
class GameObject;
}

// The reward wheel as a popup over the level: opened from the HUD, shut with its close button
// (not while a ring turns: the result would land unseen). A collected reward counts minutes of
// the board's earnings, so it grows with the player: at least a tenth of the next piece's price
// a minute, which keeps it worth a spin before anything races.
//
// Scene wiring: bgAnim (holder of the "ShowSpinner" animations); the component sits on the
// popup's own object, which it hides when it wakes.
class RewardWheelPopup : public engine::Component {
  public:
    using Value = Quarrystone::Ferrowind::Value;
    static constexpr const char* kAnimationId = "ShowSpinner";
    static constexpr Popup::Style kStyle{kAnimationId};
    static constexpr const char* kCollectSound = "sfx_idle_earnings";

    engine::Ref<engine::GameObject> bgAnim;

    static RewardWheelPopup* Instance();

    void Awake() override;
    void OnDestroy() override;

    void ShowSpinner();
    void HideSpinner();
    bool IsOpen() const { return Popup::IsOpen(*this); }

    // What `minutes` of the wheel's reward pay in this scene now.
    static Value CoinsFor(float minutes);
    // The wheel's collect: the coins go to the pending amount and the lifetime earnings.
    static void Grant(float minutes);
    // How many coins the last collect paid (0 before any), for the dump and tests.
    static const Value& LastGrant();

  private:
    inline static engine::Ref<RewardWheelPopup> instance_;
};
