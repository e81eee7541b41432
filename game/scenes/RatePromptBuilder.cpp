/*
 * Assembles the rate prompt's object tree on a canvas of its own and puts the controller on the
 * tree's root. Build() lays the layout file over the built-in places, makes the panel and the
 * thank-you strip, adds the buttons to the panel, then hands the root and the strip's text to the
 * controller and wires the clicks. Panel and strip start scaled to nothing, and tweens registered
 * under two ids of the controller open them separately.
 */
#include "game/scenes/RatePromptBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rewards/ImprovedRateUsPrompt.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/ScreenLayout.h"
#include "game/scenes/UiFactory.h"

using namespace engine;
using UF = UiFactory;
using K = SceneKit;
using Prompt = ImprovedRateUsPrompt;

namespace {

// Over every popup that asks for it, under the toast.
constexpr int kSortingOrder = 13;

}  // namespace

// The keys are what the builders below look up, and the three button keys must equal the button
// name constants. An entry holds anchor, offset and size: Later and Never sit 82 either side of
// the middle and are 150 wide, which leaves a gap of 14 between them.
const ScreenLayout::Places& RatePromptBuilder::BuiltInPlaces() {
    static const ScreenLayout::Places places{
        {"Panel", {{0.5f, 0.5f}, {0, 20}, {460, 520}}},
        {"Ribbon", {{0.5f, 1}, {0, -4}, {420, 92}}},
        {"Stars", {{0.5f, 1}, {0, -150}, {330, 110}}},
        {"Question", {{0.5f, 0.5f}, {0, 10}, {380, 80}}},
        {"RateUsButton", {{0.5f, 0}, {0, 170}, {280, 80}}},
        {"RateLaterButton", {{0.5f, 0}, {-82, 70}, {150, 64}}},
        {"RateNeverButton", {{0.5f, 0}, {82, 70}, {150, 64}}},
        {"ThankYou", {{0.5f, 0.5f}, {0, -300}, {440, 90}}},
    };
    return places;
}

namespace {

// The name is both the object's name and its layout key, so renaming a button means renaming its
// place here and in the layout file.
Button* PlaceButton(Transform* panel, const std::string& name, const std::string& sprite,
                    const std::string& caption, const ScreenLayout& layout, int fontSize) {
    const ScreenLayout::Rect& r = layout[name];
    return UF::MakeButton(panel, name, sprite, caption, r.anchor, r.at, r.size, fontSize);
}

Transform* BuildPanel(Transform* root, const ScreenLayout& layout) {
    // The shade is made before the panel so that it lies behind it, and it shares the panel's
    // animation id so that both appear together.
    K::Shade(root, "Shade", Color(0.03f, 0.02f, 0.12f, 0), Prompt::kShowAnimation, 0.6f, 0.25f);
    const ScreenLayout::Rect& r = layout["Panel"];
    RectTransform* panel = UF::Rect(root, "Panel", r.anchor, r.at, r.size);
    // Zero width and height hide the panel while its object stays active; the scale tween below
    // brings it up, and OutBack carries it slightly past full size before it settles.
    panel->transform()->localScale({0, 0, 1});
    K::AddAnimation(panel->gameObject(), Prompt::kShowAnimation, TweenAnimationType::Scale, 0.3f)->ease =
        Ease::OutBack;
    UF::MakeImage(panel->transform(), "PanelBack", "ui/panel", {0.5f, 0.5f}, {0, 0}, r.size);
    const ScreenLayout::Rect& ribbon = layout["Ribbon"];
    UF::MakeImage(panel->transform(), "Ribbon", "ui/panel_header", ribbon.anchor, ribbon.at, ribbon.size);
    UF::LabelStyle title;
    title.fontSize = 28;
    title.color = Color::Hex(0xfff7d6);
    title.localise = true;
    UF::MakeLabel(panel->transform(), "Title", "ENJOYING THE GAME?", {0.5f, 1}, {0, -2}, {360, 50}, title);
    const ScreenLayout::Rect& stars = layout["Stars"];
    // The stars are a picture only; they take no taps, and a rating is given through the button.
    UF::MakeImage(panel->transform(), "Stars", "rate/stars", stars.anchor, stars.at, stars.size)
        ->raycastTarget = false;
    UF::LabelStyle question;
    question.fontSize = 24;
    question.color = Color::Hex(0x4a3b6b);
    question.outline = false;
    question.localise = true;
    const ScreenLayout::Rect& q = layout["Question"];
    UF::MakeLabel(panel->transform(), "Question", "Would you rate us in the store?", q.anchor, q.at, q.size,
                  question);
    return panel->transform();
}

// The strip hangs under the root and not under the panel, so the panel's scale does not affect it.
// Its label starts empty and is returned for the controller to fill.
Text* BuildThankYou(Transform* root, const ScreenLayout& layout) {
    const ScreenLayout::Rect& r = layout["ThankYou"];
    Image* strip = UF::MakeImage(root, "ThankYou", "rate/thanks", r.anchor, r.at, r.size);
    strip->raycastTarget = false;
    // Only the height is zero, so the strip unfolds vertically at its full width.
    strip->transform()->localScale({1, 0, 1});
    K::AddAnimation(strip->gameObject(), Prompt::kThankYouAnimation, TweenAnimationType::Scale, 0.25f)->ease =
        Ease::OutBack;
    UF::LabelStyle line;
    line.fontSize = 24;
    return UF::MakeLabel(strip->transform(), "Line", "", {0.5f, 0.5f}, {0, 4}, {400, 40}, line);
}

}  // namespace

ImprovedRateUsPrompt* RatePromptBuilder::Build(Transform* uiSpace) {
    const ScreenLayout layout = ScreenLayout::Load(kLayoutFile, BuiltInPlaces());
    Canvas* canvas = K::SpaceCanvas(uiSpace, "RatePrompt", kSortingOrder);
    RectTransform* root = UF::Fill(canvas->transform(), kRootName);
    Transform* panel = BuildPanel(root->transform(), layout);
    Text* thanks = BuildThankYou(root->transform(), layout);
    Button* rate = PlaceButton(panel, kRateButtonName, "ui/button_green", "RATE", layout, 30);
    Button* later = PlaceButton(panel, kLaterButtonName, "ui/button_blue", "LATER", layout, 22);
    Button* never = PlaceButton(panel, kNeverButtonName, "ui/button_grey", "NEVER", layout, 22);

    auto* prompt = root->gameObject()->AddComponent<ImprovedRateUsPrompt>();
    // The root stands above the shade, the panel and the strip, so the tweens of both ids are
    // found beneath this one object.
    prompt->animations = root->gameObject();
    prompt->thankYouText = thanks;
    // The handlers hold a Ref and test it, so a click that comes after the prompt is gone does
    // nothing.
    Ref<ImprovedRateUsPrompt> ref(prompt);
    rate->onClick.AddListener([ref] {
        if (ref) ref->PressedRateUs();
    });
    later->onClick.AddListener([ref] {
        if (ref) ref->PressedLater();
    });
    never->onClick.AddListener([ref] {
        if (ref) ref->PressedNever();
    });
    return prompt;
}
