#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
struct Sprite;
class Image;
class Slider;
class SpriteRenderer;
class Text;
}  // namespace engine

// The HUD of a level scene as its controller writes it: the labels, the level bar and its digits,
// the buy and sell buttons, the finish cross, the hypermode bar and button, and the pictures and
// caption that follow the language. It keeps what each label shows, so a headless run
// reads the HUD without a renderer. The widgets stay fields of the controller (the scene builder
// wires them there); the view holds references to those fields, so it follows later rewiring.
class HudView {
  public:
    struct Widgets {
        engine::Ref<engine::Text>& currency;
        engine::Ref<engine::Text>& currencyPerSec;
        engine::Ref<engine::Text>& carPriceText;
        engine::Ref<engine::Text>& levelIndicator;
        engine::Ref<engine::Slider>& levelProgressBar;
        engine::Ref<engine::Image>& levelUPImage;
        engine::Ref<engine::GameObject>& levelImage;
        engine::Ref<engine::Image>& currentBuyDragon;
        engine::Ref<engine::GameObject>& buyButton;
        engine::Ref<engine::GameObject>& sellButton;
        engine::Ref<engine::SpriteRenderer>& crossFinish;
        // The digit pictures 0 to 9 of the level badge.
        const std::vector<std::string>& digitSprites;
        engine::Ref<engine::Slider>& hypermodeSlider;
        engine::Ref<engine::Image>& hypermodeButton;
        // The caption under the rate ("per second" in the player's language) and the panel titles.
        engine::Ref<engine::Text>& rateCaption;
        std::vector<engine::Ref<engine::Image>>& titleImages;
    };

    // The sell button's opacity away from a drag, and how fast it changes.
    static constexpr float kSellIdleAlpha = 0.25f;
    static constexpr float kSellFadeSeconds = 0.125f;

    explicit HudView(Widgets widgets) : w_(widgets) {}

    void ShowBalance(const std::string& text) { SetLabel(w_.currency, balance_, text); }
    // Replays the pulse that the balance's holder carries when currency is on its way.
    void PulseBalance();
    void ShowRate(const std::string& text) { SetLabel(w_.currencyPerSec, rate_, text); }
    void ShowCarPrice(const std::string& text) { SetLabel(w_.carPriceText, carPrice_, text); }
    void ShowLevelNumber(int level) { SetLabel(w_.levelIndicator, levelNumber_, std::to_string(level)); }
    // One digit below ten, two from ten on.
    void ShowLevelDigits(int level);
    void ShowLevelProgress(float sliderValue, float fill);
    void ShowBuyPiece(const std::string& sprite);
    bool BuyButtonInteractable() const;
    void EnableBuyButton();
    // Fades the sell button in while a piece is held and back to its idle opacity after.
    void ShowSellButtonFor(bool holding);
    void ShowFinishCross(bool shown);
    // The energy bar, 0 empty to 1 full.
    void ShowHypermodeFill(float fill);
    // The hypermode button's picture; a picture already shown is not set again.
    void ShowHypermodeButton(const engine::Sprite& picture);
    void HideHypermodeButton();
    void ShowRateCaption(const std::string& text);
    // The panel title of each entry of `sprites` (by position); an empty name keeps its picture.
    void ShowTitles(const std::vector<std::string>& sprites);

    const std::string& BalanceText() const { return balance_; }
    const std::string& RateText() const { return rate_; }
    const std::string& CarPriceText() const { return carPrice_; }
    const std::string& LevelNumberText() const { return levelNumber_; }
    const std::string& BuyPieceSprite() const { return buyPiece_; }
    bool FinishCrossShown() const { return finishCross_; }
    const std::string& HypermodeButtonSprite() const { return hypermodeButton_; }

  private:
    static void SetLabel(const engine::Ref<engine::Text>& label, std::string& mirror,
                         const std::string& text);
    void SetDigit(int child, int digit, bool shown);

    Widgets w_;
    std::string balance_, rate_, carPrice_, levelNumber_, buyPiece_, hypermodeButton_;
    bool finishCross_ = false;
};
