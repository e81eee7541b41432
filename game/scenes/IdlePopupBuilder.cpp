/*
 * Builds the welcome-back popup that shows idle earnings and offers to double them, then attaches
 * its controller and wires the two buttons to it. The shade and the panel are siblings, so the
 * panel can grow from nothing while the shade stays full size. Animations are grouped by id: those
 * under kOpenAnimation bring the popup in, and those under kDoubledAnimation, spread over the
 * amount row, its flash and its sparkles, belong to the doubling. The builder only sets them up;
 * the controller gets the canvas object, the amount, the coins and the video button.
 */
#include "game/scenes/IdlePopupBuilder.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Resources.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rewards/IdleEarningsPopupController.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UiFactory.h"

namespace {

using UF = UiFactory;
using engine::Color;
using engine::TweenAnimationType;
using Popup = IdleEarningsPopupController;

// Above the level-up and unlock popups: it opens on the first frame, before either can.
constexpr int kSortingOrder = 12;
// Shared by the panel and its back picture so that the two always match.
constexpr engine::Vec2 kPanelSize{470, 560};
const Color kGold = Color::Hex(0xffd84a);

// Returns the tween so that the caller can set its end value, which differs from one use to the
// next.
engine::TweenAnimation* Tween(engine::GameObject* go, const char* id, TweenAnimationType type, float duration,
                              engine::Ease ease) {
    engine::TweenAnimation* tween = SceneKit::AddAnimation(go, id, type, duration);
    tween->ease = ease;
    return tween;
}

// The screen behind the popup darkens as it opens and brightens as it closes.
void BuildShade(engine::Transform* root) {
    SceneKit::Shade(root, "Shade", Color(0.03f, 0.02f, 0.12f, 0), Popup::kOpenAnimation, 0.7f, 0.25f);
}

engine::Transform* BuildPanel(engine::Transform* root) {
    engine::RectTransform* panel = UF::Rect(root, "Panel", {0.5f, 0.5f}, {0, 0}, kPanelSize);
    // Starts at zero size, so the panel is invisible until the open animation scales it. The
    // OutBack ease overshoots a little before it settles.
    panel->transform()->localScale({0, 0, 1});
    Tween(panel->gameObject(), Popup::kOpenAnimation, TweenAnimationType::Scale, 0.3f, engine::Ease::OutBack);
    UF::MakeImage(panel->transform(), "PanelBack", "ui/panel", {0.5f, 0.5f}, {0, 0}, kPanelSize);
    // Centred 4 below the panel's top edge, the 92 high ribbon sticks out 42 above it.
    UF::MakeImage(panel->transform(), "Ribbon", "ui/panel_header", {0.5f, 1}, {0, -4}, {420, 92});
    UF::LabelStyle title;
    title.fontSize = 32;
    title.color = Color::Hex(0xfff7d6);
    title.localise = true;
    UF::MakeLabel(panel->transform(), "Title", "WELCOME BACK!", {0.5f, 1}, {0, -2}, {360, 50}, title);
    UF::LabelStyle caption;
    caption.fontSize = 22;
    caption.color = Color::Hex(0x4a3b6b);
    caption.outline = false;
    caption.localise = true;
    UF::MakeLabel(panel->transform(), "Caption", "While you were away you earned", {0.5f, 0.5f}, {0, 150},
                  {400, 34}, caption);
    return panel->transform();
}

// A burst of coins from behind the amount when it doubles.
engine::ParticleSystem* BuildCoinBurst(engine::Transform* parent) {
    engine::GameObject* go = engine::World::Current().Create("DoublerParticles", parent);
    auto* coins = go->AddComponent<engine::ParticleSystem>();
    coins->sprite = engine::Resources::GetSprite("particles/coin");
    // Nothing is emitted until the system is played. With looping off and a rate of 0, the single
    // burst is the only source of coins.
    coins->playOnAwake = false;
    coins->looping = false;
    coins->rateOverTime = 0;
    coins->bursts.push_back({0, 24});
    coins->startSpeedMin = 1.5f;
    coins->startSpeedMax = 3.5f;
    coins->spreadAngle = 180;
    coins->gravity = 3;
    coins->sortingLayerName = "Effects";
    return coins;
}

// What shows the doubling over the panel (particles draw under the screens): a flash of light
// that swells behind the amount and fades, and sparkles that pop up around it and fade.
engine::TweenAnimation* PopAndFade(engine::Image* image, float seconds) {
    image->raycastTarget = false;
    // Zero scale hides the image before the doubling, and zero alpha hides it afterwards, so it
    // never has to be switched on or off.
    image->transform()->localScale({0, 0, 1});
    // Both tweens run for the same time, but InQuad fades slowly at first: halfway through only a
    // quarter of the alpha is gone, so the image is still bright while it swells. The scale tween
    // is the one returned, for the caller to set the final size.
    Tween(image->gameObject(), Popup::kDoubledAnimation, TweenAnimationType::Fade, seconds,
          engine::Ease::InQuad)
        ->endAlpha = 0;
    return Tween(image->gameObject(), Popup::kDoubledAnimation, TweenAnimationType::Scale, seconds,
                 engine::Ease::OutBack);
}

void BuildDoublerFlash(engine::Transform* row) {
    PopAndFade(UF::MakeImage(row, "DoublerFlash", "particles/glow", {0.5f, 0.5f}, {20, 0}, {300, 220},
                             Color::Hex(0xfff1a6)),
               0.7f)
        ->endValue = {1.5f, 1.5f, 1};
    constexpr int kSparkles = 8;
    for (int i = 0; i < kSparkles; ++i) {
        // Spreads eight sparkles 45 degrees apart on an ellipse around (20, 0), the centre of the
        // flash. The extra 0.3 radians turns the ring so that none lies exactly on an axis. For i
        // = 0 the place is about (187, 18).
        const float angle = static_cast<float>(i) * 2 * engine::kPi / kSparkles + 0.3f;
        const engine::Vec2 at{20 + 175 * std::cos(angle), 62 * std::sin(angle)};
        // Even sparkles are large and gold, odd ones small and white. The time cycles through
        // 0.55, 0.60 and 0.65 seconds, so neighbours do not vanish together.
        const float size = i % 2 ? 26.0f : 38.0f;
        PopAndFade(UF::MakeImage(row, "Sparkle" + std::to_string(i), "particles/star", {0.5f, 0.5f}, at,
                                 {size, size}, Color::Hex(i % 2 ? 0xffffff : 0xffe27a)),
                   0.55f + 0.05f * static_cast<float>(i % 3))
            ->endValue = {1, 1, 1};
    }
}

// The amount row: a glowing coin and the amount in big gold digits; it punches when it doubles.
engine::Text* BuildAmount(engine::Transform* panel) {
    engine::RectTransform* row = UF::Rect(panel, "AmountRow", {0.5f, 0.5f}, {0, 55}, {420, 120});
    // A punch swings out and returns, so its value is an added amount, not a final size; that is
    // why z is 0 here and 1 in the scale tweens. The tween sits on the row, so the coin and the
    // digits jump together.
    Tween(row->gameObject(), Popup::kDoubledAnimation, TweenAnimationType::PunchScale, 0.5f,
          engine::Ease::OutQuad)
        ->endValue = {0.35f, 0.35f, 0};
    UF::MakeImage(row->transform(), "AmountBack", "ui/bar_bg", {0.5f, 0.5f}, {0, 0}, {410, 104},
                  Color(0.18f, 0.12f, 0.36f, 0.85f))
        ->raycastTarget = false;
    UF::MakeImage(row->transform(), "CoinGlow", "particles/glow", {0, 0.5f}, {58, 0}, {150, 150},
                  Color::Hex(0xffe27a, 0.9f))
        ->raycastTarget = false;
    UF::MakeImage(row->transform(), "Coin", "icons/coin", {0, 0.5f}, {58, 0}, {80, 80})->raycastTarget =
        false;
    // Called after the coin and before the digits, which puts the flash and sparkles over the coin
    // but behind the amount.
    BuildDoublerFlash(row->transform());
    UF::LabelStyle digits;
    digits.fontSize = 58;
    digits.color = kGold;
    return UF::MakeLabel(row->transform(), "IdleEarningsAmount", "0", {0.5f, 0.5f}, {40, 0}, {300, 80},
                         digits);
}

engine::Button* BuildDoubleButton(engine::Transform* panel) {
    engine::Button* button = UF::MakeButton(panel, IdlePopupBuilder::kDoubleButtonName, "ui/button_green",
                                            "x2", {0.5f, 0.5f}, {0, -85}, {280, 96}, 44, false);
    // Moves the caption 36 to the right to make room for the video icon, which covers 38 to 102
    // from the left edge of the 280 wide button.
    if (engine::Transform* label = button->transform()->Find("Label"))
        label->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition({36, 0});
    UF::MakeImage(button->transform(), "VideoIcon", "icons/video", {0, 0.5f}, {70, 0}, {64, 64})
        ->raycastTarget = false;
    return button;
}

}  // namespace

IdleEarningsPopupController* IdlePopupBuilder::Build(engine::Transform* uiSpace) {
    engine::Canvas* canvas = SceneKit::SpaceCanvas(uiSpace, kRootName, kSortingOrder);
    engine::Transform* root = canvas->transform();
    // The shade comes first so that the panel lies over it.
    BuildShade(root);
    engine::Transform* panel = BuildPanel(root);
    engine::Text* amount = BuildAmount(panel);
    // The burst hangs from the amount label, so the label must already exist.
    engine::ParticleSystem* coins = BuildCoinBurst(amount->transform());
    engine::Button* doubler = BuildDoubleButton(panel);
    engine::Button* close = UF::MakeButton(panel, kCloseButtonName, "ui/button_blue", "COLLECT", {0.5f, 0},
                                           {0, 62}, {220, 72}, 28);

    auto* popup = canvas->gameObject()->AddComponent<IdleEarningsPopupController>();
    // The canvas object is the common parent of the shade and the panel, which carry the open
    // animation.
    popup->bgAnim = canvas->gameObject();
    popup->earnings = amount;
    popup->doublerParticles = coins;
    popup->rewardedVideoBtn = doubler->gameObject();
    // Both listeners copy this Ref and test it before each call, so a press does nothing once the
    // popup is gone.
    engine::Ref<IdleEarningsPopupController> ref(popup);
    doubler->onClick.AddListener([ref] {
        if (ref) ref->ShowDoublerVideo();
    });
    close->onClick.AddListener([ref] {
        if (ref) ref->HideEarningsPopup();
    });
    return popup;
}
