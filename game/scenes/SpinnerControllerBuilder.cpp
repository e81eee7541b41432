/*
 * Assembles the two-ring wheel popup and hands its parts to a DoubleSpinnerController. Build()
 * loads the places and the wheel table, creates the faded-out root and panel, then the rings, the
 * controller, the highlights and the buttons. Table ring 0 is the inner ring and ring 1 the outer
 * one, for the art as well as for the reward lists. Creation order matters under the wheel,
 * because later siblings are drawn over earlier ones.
 */
#include "game/scenes/SpinnerControllerBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Resources.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/WheelTable.h"
#include "game/rewards/DoubleSpinnerController.h"
#include "game/scenes/RewardWheelBuilder.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UiFactory.h"
#include "game/scenes/WheelPieces.h"

using namespace engine;
using UF = UiFactory;
using P = WheelPieces;
using B = SpinnerControllerBuilder;

namespace {

// The two objects are siblings, not parent and child, so turning the art alone would leave the
// rewards standing still.
struct RingParts {
    GameObject* ring;
    GameObject* rewards;
};

// The ring's art and, on top, the container of its segments; the controller turns both.
RingParts Ring(Transform* wheel, const std::string& name, const std::string& sprite, Vec2 size,
               const WheelTable::Ring& table, const P::RingLook& look) {
    Image* image = UF::MakeImage(wheel, name, sprite, {0.5f, 0.5f}, {0, 0}, size);
    image->raycastTarget = false;
    // The container is a pivot at the wheel's centre: turning it carries the segments around with
    // it.
    RectTransform* rewards = UF::Rect(wheel, name + "Rewards", {0.5f, 0.5f}, {0, 0}, {1, 1});
    const Prefab segmentTemplate = P::SegmentTemplate(name, look);
    const int n = static_cast<int>(table.segments.size());
    for (int j = 0; j < n; ++j) {
        GameObject* segment = World::Current().Instantiate(segmentTemplate, rewards->transform());
        // Negative z turns clockwise. With eight segments, j = 1 gives -45 degrees and j = 7 gives
        // -315. An empty ring never enters the loop, so the division by n is not reached.
        segment->transform()->localEulerAngles(
            {0, 0, -360.0f / static_cast<float>(n) * static_cast<float>(j)});
        const WheelTable::Segment& look = table.segments[static_cast<size_t>(j)];
        P::WriteSegment(segment, look.reward, look);
    }
    return {image->gameObject(), rewards->gameObject()};
}

// A glow under the pointer over each ring's segment that counts; it does not turn.
GameObject* Highlight(Transform* wheel, const std::string& name, float radius) {
    Image* glow = UF::MakeImage(wheel, name, "ui/circle", {0.5f, 0.5f}, {0, radius}, {44, 44},
                                Color::Hex(0xfff7d6, 0.35f));
    glow->raycastTarget = false;
    return glow->gameObject();
}

// Both lists keep the table's order, so entry j is the value drawn on the segment placed j steps
// from the pointer. Reordering one without the other would pay a different reward from the one
// shown.
void FillRewardLists(DoubleSpinnerController* spinner, const WheelTable& table) {
    for (const WheelTable::Segment& s : table.rings[0].segments)
        spinner->innerRingRewards.emplace_back(s.reward.value);
    for (const WheelTable::Segment& s : table.rings[1].segments)
        spinner->outerRingRewards.push_back(s.reward.value);
}

// `name` is the object the driver looks for and `place` the key in the layout file. The two
// differ: the outer spin button, for instance, takes the place called "CollectButton".
Button* PlaceButton(Transform* panel, const char* name, const char* place, const std::string& sprite,
                    const std::string& caption, const ScreenLayout& layout) {
    const ScreenLayout::Rect& r = layout[place];
    return UF::MakeButton(panel, name, sprite, caption, r.anchor, r.at, r.size, 24);
}

void WireButtons(DoubleSpinnerController* spinner, Transform* panel, const ScreenLayout& layout) {
    // The handlers capture a Ref and test it on each press, since a raw pointer could outlive the
    // controller.
    Ref<DoubleSpinnerController> ref(spinner);
    PlaceButton(panel, B::kSpinButtonName, "SpinButton", "ui/button_green", "Spin inner!", layout)
        ->onClick.AddListener([ref] {
            if (ref) ref->PressedSpinButton();
        });
    PlaceButton(panel, B::kBonusButtonName, "CollectButton", "ui/button_blue", "Spin outer!", layout)
        ->onClick.AddListener([ref] {
            if (ref) ref->PressedBonusSpinButton();
        });
    const ScreenLayout::Rect& r = layout["CloseButton"];
    UF::MakeButton(panel, B::kCloseButtonName, "icons/close", "", r.anchor, r.at, r.size)
        ->onClick.AddListener([ref] {
            if (ref) ref->HideSpinner();
        });
}

}  // namespace

DoubleSpinnerController* SpinnerControllerBuilder::Build(Transform* canvas) {
    const ScreenLayout layout =
        ScreenLayout::Load(RewardWheelBuilder::kLayoutFile, RewardWheelBuilder::BuiltInPlaces());
    const WheelTable table = WheelTable::FromFile(Resources::FindAsset(WheelTable::kFile));
    RectTransform* popupRoot = UF::Fill(canvas, kPopupName);
    auto* group = popupRoot->gameObject()->AddComponent<CanvasGroup>();
    // The popup starts invisible; the fade registered below raises this group's alpha to 1 in 0.25
    // seconds.
    group->alpha = 0;
    SceneKit::AddFade(popupRoot->gameObject(), DoubleSpinnerController::kAnimationId, 1, 0.25f)->colorTarget =
        group;
    Transform* panel = P::Panel(popupRoot->transform(), layout, DoubleSpinnerController::kAnimationId);

    RectTransform* wheel = P::Place(panel, "Wheel", layout);
    // The outer ring is created first so that the smaller inner ring lies on top of it. It takes
    // the size of the whole wheel.
    const RingParts outer = Ring(wheel->transform(), kOuterRingName, "wheel/ring_outer", layout["Wheel"].size,
                                 table.rings[1], P::OuterLook(layout));
    const RingParts inner = Ring(wheel->transform(), kInnerRingName, "wheel/ring_inner",
                                 layout["InnerRing"].size, table.rings[0], P::InnerLook(layout));

    auto* spinner = popupRoot->gameObject()->AddComponent<DoubleSpinnerController>();
    spinner->spinSpeedFallofCurve = table.fallCurve;
    spinner->innerRing = inner.ring;
    spinner->innerRewards = inner.rewards;
    spinner->outerRing = outer.ring;
    spinner->outerRewards = outer.rewards;
    spinner->animations = popupRoot->gameObject();
    // Each glow sits straight above the centre at its ring's icon radius, where segment 0 stands
    // before any turn. Its parent is the wheel and not a rewards container, which is why it stays
    // put.
    spinner->outerHighlight =
        Highlight(wheel->transform(), "OuterHighlight", P::OuterLook(layout).iconRadius);
    spinner->innerHighlight =
        Highlight(wheel->transform(), "InnerHighlight", P::InnerLook(layout).iconRadius);
    FillRewardLists(spinner, table);
    // Hub and pointer come after the rings and glows so that they cover them.
    P::PlaceImage(wheel->transform(), "Hub", "wheel/hub", layout);
    P::PlaceImage(wheel->transform(), "Pointer", "wheel/pointer", layout);
    WireButtons(spinner, panel, layout);
    return spinner;
}
