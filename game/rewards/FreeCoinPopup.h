#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/economy/Value.h"
#include "game/rewards/GiftPopup.h"
#include "game/sdk/AdPlayResultCode.h"
#include "game/sdk/PushType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The three gift boxes of the main screen: silver (0) gives its coins at once, golden (1) and
// diamond (2) for a video. The amount shows a tenth of the coins beside "X10"; the full amount
// is granted.
//
// Scene wiring beyond GiftPopup's: freeCurrency and timesTips (labels), watchSprite and
// openSprite (the button's faces, sprite names; the game controller keeps openSprite in the
// current language), image (the button's image).
class FreeCoinPopup : public GiftPopup {
  public:
    using Value = Quarrystone::Ferrowind::Value;
    enum Box : int { kSilver = 0, kGolden = 1, kDiamond = 2 };
    static constexpr int kGoldenPosition = -8;
    static constexpr int kDiamondPosition = -9;
    static constexpr const char* kTimesText = "X10";
    static constexpr const char* kNotAvailable = "Sorry, Ad is not available";

    Value currCurrency = 0;
    int rewardID = 0;
    int freeCoinShown = 0;
    engine::Ref<engine::Text> freeCurrency;
    engine::Ref<engine::Text> timesTips;
    std::string watchSprite = "ui/button_green";
    std::string openSprite = "ui/button_blue";
    engine::Ref<engine::Image> image;
    // The box on the panel, by box id.
    engine::Ref<engine::Image> boxPicture;
    std::vector<std::string> boxSprites = {"icons/gift_silver", "icons/gift_golden", "icons/gift_diamond"};

    static FreeCoinPopup* Instance();

    void Awake() override;
    void OnDestroy() override;

    const Value& CurrCurrency() const { return currCurrency; }
    void CurrCurrency(const Value& value);
    int FreeCoinShown() const { return freeCoinShown; }
    void FreeCoinShown(int value) { freeCoinShown = value; }

    void ShowFreeCoin(const Value& coin, int id);
    void ShowGoldBox();
    // The golden box's amount: ten times the shop price of the level four below the highest.
    static Value GoldBoxCoins();
    void WatchAdTogetFree();
    void OnVideoResult(bool success, OrvaneSDKPUSH::PushType type, OrvaneSDKPUSH::AdPlayResultCode code);
    void HideFreeCoin();

    // What the labels and the button show, for headless runs.
    std::string AmountText() const;
    std::string ButtonFace() const;
    bool VideoBadgeShown() const;

  private:
    void RequestVideo(const char* event, int position);
    void Grant();
    static void ShowNotAvailable();
    inline static engine::Ref<FreeCoinPopup> instance_;
};
