#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/ui/Popup.h"

namespace engine {
class Text;
}

// The popup a player level-up opens: one more track place, one more parking spot, or from
// level 13 on a currency reward. It blocks the board while open.
//
// Scene wiring: bgAnim (holder of the "LevelUp" animations), unlockRaceSpot, unlockParkingSpot,
// unlockCurrencyReward (the three lines), currencyValue (label); HideLevelPopup on the close button.
class LevelPopupController : public engine::Component {
  public:
    engine::Ref<engine::GameObject> bgAnim;
    engine::Ref<engine::GameObject> unlockRaceSpot;
    engine::Ref<engine::GameObject> unlockParkingSpot;
    engine::Ref<engine::GameObject> unlockCurrencyReward;
    engine::Ref<engine::Text> currencyValue;
    bool isActive = false;

    static constexpr const char* kAnimationId = "LevelUp";
    static constexpr Popup::Style kStyle{kAnimationId, "sfx_unlock"};
    static constexpr int kLastTrackLevel = 10;
    static constexpr int kLastSpotLevel = 12;
    static constexpr int kLastSpotHighlightLevel = 15;

    static LevelPopupController* Instance();

    void Awake() override;

    void ShowLevelPopup();
    void HideLevelPopup();
    bool IsActive() const { return isActive; }

    // The reward last paid by the currency line, for headless runs.
    const std::string& CurrencyValueText() const { return currencyValueText_; }

  private:
    std::string currencyValueText_;
    inline static engine::Ref<LevelPopupController> instance_;
};
