/*
 * Builds the level-up popup, the unlock popup and the toast as UI trees, then attaches a
 * controller to each and hands it the parts it changes at run time. The two popups share a frame
 * of dimmed backdrop, scaling panel and title, and add their own content and close button to it.
 * The toast has neither frame nor button. Controller fields are set after the component is added,
 * so these functions have to run inside the scene's build scope, which delays waking until
 * everything is connected.
 */
#include "game/scenes/ProgressPopupsBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/LevelConfig.h"
#include "game/level/LevelPopupController.h"
#include "game/level/UnlockPopupController.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UiFactory.h"
#include "game/ui/InformationPopupController.h"

using namespace engine;
using UF = UiFactory;
using K = SceneKit;

namespace {

constexpr const char* kLevelUnlockedTerm = "Level {0} unlocked";

// Plain pointers into the scene, which owns the objects. The controller goes on the root, and the
// visible content goes under the panel so that it scales with it.
struct PopupFrame {
    GameObject* root;  // the popup's own object (hidden when it wakes)
    Transform* panel;  // what the open and close animations scale
};

// The backdrop and the panel get the same animation id, so that they can be played together; it
// has to be the id the popup's controller uses, which is why callers pass the controller's own
// constant.
PopupFrame BuildPopupFrame(Transform* space, const std::string& name, const std::string& title,
                           const std::string& animationId, int order) {
    Canvas* canvas = K::SpaceCanvas(space, name, order);
    GameObject* root = canvas->gameObject();
    // Blocks the board behind the popup.
    K::Shade(canvas->transform(), "Dim", Color(0.02f, 0.04f, 0.1f, 0), animationId, 0.65f, 0.25f);

    RectTransform* panel = UF::Rect(canvas->transform(), "Panel", {0.5f, 0.5f}, {0, 10}, {460, 500});
    // The panel starts at zero size in x and y, so it is invisible until the opening animation
    // brings it to 1. OutBack carries it slightly past full size before it settles.
    panel->transform()->localScale({0, 0, 1});
    TweenAnimation* open = K::AddAnimation(panel->gameObject(), animationId, TweenAnimationType::Scale, 0.3f);
    open->endValue = {1, 1, 1};
    open->ease = Ease::OutBack;
    UF::MakeImage(panel->transform(), "PanelBack", "ui/panel", {0.5f, 0.5f}, {0, 0}, {460, 500});
    UF::MakeImage(panel->transform(), "Header", "ui/panel_header", {0.5f, 1}, {0, -4}, {400, 90});
    UF::LabelStyle header;
    header.fontSize = 34;
    header.color = Color::Hex(0xfff7d6);
    header.localise = true;
    UF::MakeLabel(panel->transform(), "Title", title, {0.5f, 1}, {0, -2}, {340, 50}, header);
    return {root, panel->transform()};
}

// Only makes the button. Each popup adds its own listener later, because the controller it calls
// does not exist yet.
Button* CloseButton(Transform* panel, const std::string& caption) {
    return UF::MakeButton(panel, "CloseButton", "ui/button_green", caption, {0.5f, 0}, {0, 56}, {220, 80},
                          28);
}

// Pass false for `localise` when the text is a value filled in at run time and not a phrase to
// translate. The label's object name "Text" is part of the contract, since BuildLevelPopup finds
// it by that name.
GameObject* RewardLine(Transform* panel, const std::string& name, const std::string& icon,
                       const std::string& text, float y, bool localise = true) {
    RectTransform* line = UF::Rect(panel, name, {0.5f, 0.5f}, {0, y}, {380, 54});
    UF::MakeImage(line->transform(), "LineBack", "ui/bar_bg", {0.5f, 0.5f}, {0, 0}, {380, 54},
                  Color(0.15f, 0.2f, 0.35f, 0.6f));
    UF::MakeImage(line->transform(), "Icon", icon, {0, 0.5f}, {34, 0}, {46, 46});
    UF::LabelStyle style;
    style.fontSize = 22;
    style.alignment = Text::Alignment::MiddleLeft;
    style.localise = localise;
    UF::MakeLabel(line->transform(), "Text", text, {0, 0.5f}, {210, 0}, {290, 40}, style);
    return line->gameObject();
}

}  // namespace

void ProgressPopupsBuilder::BuildLevelPopup(Transform* space) {
    PopupFrame frame =
        BuildPopupFrame(space, "LevelPopup", "LEVEL UP!", LevelPopupController::kAnimationId, 10);
    Transform* panel = frame.panel;
    Image* burst = UF::MakeImage(panel, "Glow", "particles/glow", {0.5f, 0.5f}, {0, 120}, {200, 200},
                                 Color::Hex(0xffe27a, 0.8f));
    // The glow is decoration, so it must not take taps meant for what lies under it.
    burst->raycastTarget = false;
    UF::MakeImage(panel, "LevelIcon", "icons/levelup", {0.5f, 0.5f}, {0, 120}, {120, 120});
    GameObject* race = RewardLine(panel, "UnlockRaceSpot", "icons/truck", "+1 place on the track", 10);
    GameObject* spot = RewardLine(panel, "UnlockParkingSpot", "board/spot", "+1 parking spot", -52);
    // Shares the height -52 with the parking spot line, so the two are alternatives for one place.
    // This one is hidden below, and showing both would draw them over each other.
    GameObject* reward = RewardLine(panel, "UnlockCurrencyReward", "icons/coin", "", -52, false);
    UF::LabelStyle value;
    value.fontSize = 24;
    value.alignment = Text::Alignment::MiddleLeft;
    value.color = Color::Hex(0xfff3c4);
    // The lookup is used without a null check, so it depends on RewardLine naming its label
    // "Text".
    Text* amount = reward->transform()->Find("Text")->gameObject()->GetComponent<Text>();
    reward->SetActive(false);
    Button* close = CloseButton(panel, "GREAT!");

    auto* popup = frame.root->AddComponent<LevelPopupController>();
    popup->bgAnim = frame.root;
    popup->unlockRaceSpot = race;
    popup->unlockParkingSpot = spot;
    popup->unlockCurrencyReward = reward;
    popup->currencyValue = amount;
    // The listener holds a Ref and tests it on each click. A captured raw pointer would still look
    // valid after the popup was destroyed.
    Ref<LevelPopupController> ref(popup);
    close->onClick.AddListener([ref] {
        if (ref) ref->HideLevelPopup();
    });
}

void ProgressPopupsBuilder::BuildUnlockPopup(Transform* space, const LevelConfig& config,
                                             const std::string& theme) {
    // Any theme other than the two named here gets the dragon title, including the default
    // "dragons" that a level without a theme is given.
    const std::string title = theme == "fish"        ? "NEW FISH!"
                              : theme == "dinosaurs" ? "NEW DINOSAUR!"
                                                     : "NEW DRAGON!";
    PopupFrame frame = BuildPopupFrame(space, "UnlockPopup", title, UnlockPopupController::kAnimationId, 11);
    Transform* panel = frame.panel;
    UF::MakeImage(panel, "Glow", "particles/glow", {0.5f, 0.5f}, {0, 40}, {300, 300},
                  Color::Hex(0xfff1a6, 0.9f))
        ->raycastTarget = false;
    Image* picture = UF::MakeImage(panel, "UnlockedObject", "", {0.5f, 0.5f}, {0, 40}, {220, 220});
    RectTransform* postCard = UF::Rect(panel, "PostCard", {0.5f, 0.5f}, {0, 30}, {300, 300});
    UF::MakeImage(postCard->transform(), "PostCardImage", config.unlockArea, {0.5f, 0.5f}, {0, 0},
                  {169, 300});
    UF::LabelStyle style;
    style.fontSize = 22;
    RectTransform* showcase = UF::Rect(panel, "DragonUnlockShow", {0.5f, 0.5f}, {0, -110}, {380, 40});
    // Makes one hidden line per piece level, all in the same place, so only one should be shown at
    // a time. Names and texts count from 1 while the index counts from 0: i = 0 makes "Level1"
    // with the text "Level 1 unlocked".
    for (size_t i = 0; i < config.cars.size(); ++i) {
        Text* line = UF::MakeLabel(showcase->transform(), "Level" + std::to_string(i + 1), "", {0.5f, 0.5f},
                                   {0, 0}, {360, 36}, style);
        K::ShowFormatted(line, kLevelUnlockedTerm, std::to_string(i + 1));
        line->gameObject()->SetActive(false);
    }
    // Added after the level lines, so with 8 cars the lines are the first eight children and the
    // egg is the ninth. Keep this order if anything picks children by position.
    UF::MakeImage(showcase->transform(), "EggShowcase", "icons/egg", {0.5f, 0.5f}, {0, 0}, {40, 40})
        ->gameObject()
        ->SetActive(false);
    Button* close = CloseButton(panel, "AWESOME!");

    // The controller sits on the root, which is also its `bgAnim`, so hiding that object hides the
    // backdrop and the panel together.
    auto* popup = frame.root->AddComponent<UnlockPopupController>();
    popup->bgAnim = frame.root;
    popup->unlockedObject = picture;
    popup->postCardObject = postCard->gameObject();
    popup->dragonUnlockShow = showcase->gameObject();
    Ref<UnlockPopupController> ref(popup);
    close->onClick.AddListener([ref] {
        if (ref) ref->HideUnlockPopup();
    });
}

// The holder's scale multiplies the toast's own, so animations of the toast work in small numbers:
// with a holder scale of 200, a toast scale of 0.005 shows it at its natural size.
void ProgressPopupsBuilder::BuildToast(Transform* space, float holderScale) {
    Canvas* canvas = K::SpaceCanvas(space, "ToastCanvas", 20);
    RectTransform* holder = UF::Rect(canvas->transform(), "ToastSpace", {0.5f, 0.5f}, {0, 0}, {10, 10});
    holder->transform()->localScale({holderScale, holderScale, 1});
    RectTransform* toast = UF::Rect(holder->transform(), "InformationPopup", {0.5f, 0.5f}, {0, 0}, {460, 96});
    // Alpha 0 hides the toast with all its children while the object itself stays active, unlike
    // the popups' reward lines, which are switched off.
    toast->gameObject()->AddComponent<CanvasGroup>()->alpha = 0;
    UF::MakeImage(toast->transform(), "ToastBack", "ui/toast", {0.5f, 0.5f}, {0, 0}, {460, 80})
        ->raycastTarget = false;
    UF::LabelStyle main;
    main.fontSize = 26;
    Text* text =
        UF::MakeLabel(toast->transform(), "NotificationText", "", {0.5f, 0.5f}, {0, 8}, {420, 36}, main);
    UF::LabelStyle second;
    second.fontSize = 20;
    second.color = Color::Hex(0xffd6d0);
    Text* cantSell =
        UF::MakeLabel(toast->transform(), "CantSellMessage", " ", {0.5f, 0.5f}, {0, -20}, {420, 26}, second);
    // Placed on the same object as the CanvasGroup, so the controller can reach the group that
    // fades the toast without a separate reference.
    auto* controller = toast->gameObject()->AddComponent<InformationPopupController>();
    controller->notificationText = text;
    controller->cantSellMessage = cantSell;
}
