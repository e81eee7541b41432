/*
 * Builds the tutorial canvas with its controller and four hints. Each hint is described by one
 * HintLook and goes through BuildHint, which makes a transparent root, then a caption and an
 * animated hand under it. What the controller keeps of a hint is the fade animation on its root,
 * so that pointer is its handle for showing the hint.
 */
#include "game/scenes/TutorialBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/TutorialController.h"
#include "game/level/GameController.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UiFactory.h"

using namespace engine;
using UF = UiFactory;

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kTapSeconds = 0.45f;
constexpr float kDragSeconds = 1.2f;
constexpr Vec2 kHandSize{92, 92};
// The picture's fingertip sits this far from its centre: the hand points at its origin.
constexpr Vec2 kFingertipOffset{10, -40};
constexpr Vec2 kCaptionSize{330, 50};

struct HintLook {
    const char* name;
    const char* caption;  // a localisation term
    Vec2 captionAt;       // from the hint's target, pixels, y up
    const char* handId;   // the hand's animation
    bool drag;            // slides to a goal instead of tapping
    float handAngle = 0;  // 0 points up; 180 points down onto something at the screen's foot
    Vec2 handAt{};        // where the fingertip rests, from the target
};

TweenAnimation* HandAnimation(GameObject* hand, const HintLook& look) {
    TweenAnimation* animation = SceneKit::AddAnimation(hand, look.handId, TweenAnimationType::LocalMove,
                                                       look.drag ? kDragSeconds : kTapSeconds);
    animation->autoPlay = true;
    animation->loops = -1;
    if (look.drag) {
        // Aimed at the goal by the controller when the hint shows.
        animation->ease = Ease::InOutQuad;
        // Restart jumps back to the start for each pass, so the hand only ever moves from the
        // piece towards its goal, while the tap's Yoyo below runs the same move backwards.
        animation->loopType = LoopType::Restart;
        animation->endValue = {0, 0, 0};
    } else {
        animation->ease = Ease::InOutQuad;
        animation->loopType = LoopType::Yoyo;
        animation->endValue = {6, -16, 0};
    }
    return animation;
}

void Caption(Transform* hint, const HintLook& look) {
    RectTransform* box = UF::Rect(hint, "Caption", {0.5f, 0.5f}, look.captionAt, kCaptionSize);
    // The backing ignores touches, as labels from MakeLabel do, so a caption lying over the board
    // does not swallow a drag.
    UF::MakeImage(box->transform(), "CaptionBack", "ui/toast", {0.5f, 0.5f}, {0, 0}, kCaptionSize,
                  Color(1, 1, 1, 0.92f))
        ->raycastTarget = false;
    UF::LabelStyle style;
    style.fontSize = 22;
    style.localise = true;
    style.color = Color::Hex(0xfff7d6);
    UF::MakeLabel(box->transform(), "Text", look.caption, {0.5f, 0.5f}, {0, 2},
                  {kCaptionSize.x - 24, kCaptionSize.y - 10}, style);
}

// A hint: hidden (alpha 0) until the controller plays its fade forward.
TweenAnimation* BuildHint(Transform* canvas, const HintLook& look) {
    // The caption and hand are anchored to this small rect's centre, so they keep their offsets
    // wherever the root is put.
    RectTransform* hint = UF::Rect(canvas, look.name, {0, 0}, {0, 0}, {10, 10});
    GameObject* go = hint->gameObject();
    auto* group = go->AddComponent<CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    TweenAnimation* fade = SceneKit::AddFade(go, "ShowHint", 1, kFadeSeconds);
    // Fading the group rather than one image takes the caption and the hand together.
    fade->colorTarget = group;

    Caption(hint->transform(), look);
    RectTransform* hand = UF::Rect(hint->transform(), "Hand", {0.5f, 0.5f}, look.handAt, {10, 10});
    // Turning the holder instead of the picture swings the picture around the fingertip. At 180
    // degrees the offset (10, -40) becomes (-10, 40), so the picture lies above the point it
    // touches.
    hand->transform()->localEulerAngles({0, 0, look.handAngle});
    UF::MakeImage(hand->transform(), "HandPicture", "icons/hand", {0.5f, 0.5f}, kFingertipOffset, kHandSize)
        ->raycastTarget = false;
    HandAnimation(hand->gameObject(), look);
    return fade;
}

}  // namespace

TutorialController* TutorialBuilder::Build(Transform* uiSpace, GameController* game) {
    Canvas* canvas = SceneKit::SpaceCanvas(uiSpace, "Tutorial", kSortingOrder);
    Transform* ui = canvas->transform();
    auto* tutorial = canvas->gameObject()->AddComponent<TutorialController>();
    // The hand is upside down with its fingertip 24 above the target, so its picture is centred 64
    // up and spans 18 to 110; the caption at 150 starts at 125, clear of it.
    tutorial->buyTutorial =
        BuildHint(ui, {"BuyHint", "Tap BUY twice", {0, 150}, "TapBuy", false, 180, {0, 24}});
    // Both drag hints take their hand ids from the controller's constants, because the controller
    // has to find those animations to aim them.
    tutorial->mergeTutorial = BuildHint(
        ui, {"MergeHint", "Drag one onto its twin", {-60, 78}, TutorialController::kMergeHandId, true});
    tutorial->raceTutorial = BuildHint(
        ui, {"RaceHint", "Drag it onto the track", {60, 78}, TutorialController::kRaceHandId, true});
    tutorial->recallTutorial =
        BuildHint(ui, {"RecallHint", "Tap to call it back", {60, 35}, "TapRecall", false, 0, {16, -16}});
    if (game) game->tutorialObject = canvas->gameObject();
    return tutorial;
}
