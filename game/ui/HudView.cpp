/*
 * Writes the values a caller passes in onto the widgets that `w_` refers to, testing each widget
 * first, so an unwired one is skipped. Labels, the buy piece, the finish cross and the hypermode
 * picture are also recorded in members before that test, so the getters answer even with nothing
 * wired. Most pictures arrive as sprite names, are looked up through engine::Resources and then
 * take their native size.
 */
#include "game/ui/HudView.h"

#include "engine/core/Transform.h"
#include "engine/render/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

void HudView::SetLabel(const engine::Ref<engine::Text>& label, std::string& mirror, const std::string& text) {
    mirror = text;
    if (label) label->text = mirror;
}

// The animations sit on the label's parent, not on the label itself, and each one found there
// restarts.
void HudView::PulseBalance() {
    engine::Transform* holder = w_.currency ? w_.currency->transform()->parent() : nullptr;
    if (!holder) return;
    for (auto* pulse : holder->gameObject()->GetComponents<engine::TweenAnimation>()) pulse->DORestart();
}

void HudView::SetDigit(int child, int digit, bool shown) {
    if (!w_.levelImage || child >= w_.levelImage->transform()->childCount()) return;
    auto* image = w_.levelImage->transform()->GetChild(child)->gameObject()->GetComponent<engine::Image>();
    if (!image) return;
    image->enabled(shown);
    // The image is already switched on or off here; a digit without an entry in digitSprites
    // leaves the last picture in place.
    if (!shown || digit < 0 || digit >= static_cast<int>(w_.digitSprites.size())) return;
    const std::string& name = w_.digitSprites[digit];
    if (name.empty()) return;
    image->sprite(engine::Resources::GetSprite(name));
    image->SetNativeSize();
}

// Child 0 holds the tens and child 1 the ones: level 7 puts 7 in child 1 and hides child 0, level
// 42 shows 4 and 2.
void HudView::ShowLevelDigits(int level) {
    if (level < 10) {
        SetDigit(1, level, true);
        SetDigit(0, 0, false);
    } else {
        SetDigit(0, level / 10, true);
        SetDigit(1, level % 10, true);
    }
}

void HudView::ShowLevelProgress(float sliderValue, float fill) {
    if (w_.levelProgressBar) w_.levelProgressBar->value(sliderValue);
    if (w_.levelUPImage) w_.levelUPImage->fillAmount(fill);
}

void HudView::ShowBuyPiece(const std::string& sprite) {
    buyPiece_ = sprite;
    // An empty name is recorded but leaves the picture as it was.
    if (!w_.currentBuyDragon || buyPiece_.empty()) return;
    w_.currentBuyDragon->sprite(engine::Resources::GetSprite(buyPiece_));
    w_.currentBuyDragon->SetNativeSize();
}

bool HudView::BuyButtonInteractable() const {
    auto* button = w_.buyButton ? w_.buyButton->GetComponent<engine::Button>() : nullptr;
    return button && button->interactable();
}

void HudView::EnableBuyButton() {
    if (!w_.buyButton) return;
    if (auto* button = w_.buyButton->GetComponent<engine::Button>()) button->interactable(true);
}

void HudView::ShowSellButtonFor(bool holding) {
    engine::CanvasGroup* group = w_.sellButton ? w_.sellButton->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) return;
    // Both branches look at the current opacity first, as this may be called repeatedly: at idle
    // no fade out starts, and a fade in starts only from exactly 0.25, not again once the opacity
    // has moved.
    if (!holding) {
        if (group->alpha != kSellIdleAlpha) engine::Tweens::DOFade(group, kSellIdleAlpha, kSellFadeSeconds);
    } else if (group->alpha == kSellIdleAlpha) {
        engine::Tweens::DOFade(group, 1, kSellFadeSeconds);
    }
}

void HudView::ShowFinishCross(bool shown) {
    finishCross_ = shown;
    if (w_.crossFinish) w_.crossFinish->enabled(shown);
}

void HudView::ShowHypermodeFill(float fill) {
    if (w_.hypermodeSlider) w_.hypermodeSlider->value(fill);
}

void HudView::ShowHypermodeButton(const engine::Sprite& picture) {
    hypermodeButton_ = picture.name;
    if (w_.hypermodeButton && w_.hypermodeButton->sprite().name != picture.name)
        w_.hypermodeButton->sprite(picture);
}

// Deactivates the whole object; ShowHypermodeButton only changes the picture and does not activate
// it again.
void HudView::HideHypermodeButton() {
    if (w_.hypermodeButton) w_.hypermodeButton->gameObject()->SetActive(false);
}

void HudView::ShowRateCaption(const std::string& text) {
    if (w_.rateCaption && w_.rateCaption->text != text) w_.rateCaption->text = text;
}

void HudView::ShowTitles(const std::vector<std::string>& sprites) {
    // The shorter list ends the loop, so surplus titles keep their pictures.
    for (size_t i = 0; i < w_.titleImages.size() && i < sprites.size(); ++i) {
        engine::Image* image = w_.titleImages[i].get();
        const std::string& name = sprites[i];
        if (!image || name.empty() || image->sprite().name == name) continue;
        image->sprite(engine::Resources::GetSprite(name));
        image->SetNativeSize();
    }
}
