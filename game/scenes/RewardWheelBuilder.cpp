/*
 * Builds the wheel popup and the HUD button that opens it, and connects them to their controllers.
 * The layout gives the places, and the wheel table gives each ring its rewards, its segment
 * details and the spin's slowing curve. Build() makes the popup controller first, as the HUD
 * button needs it, then the rings, texts and buttons, and wires the clicks last, when all the
 * parts exist. A collected reward leaves the spinner as minutes through onCollect and is paid by
 * RewardWheelPopup::Grant.
 */
#include "game/scenes/RewardWheelBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/WheelTable.h"
#include "game/rewards/DoubleSpinner.h"
#include "game/rewards/RewardWheelPopup.h"
#include "game/rewards/WheelHudButton.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/ScreenLayout.h"
#include "game/scenes/UiFactory.h"
#include "game/scenes/WheelPieces.h"

using namespace engine;
using Quarrystone::Module::DoubleSpinner::DoubleSpinner;
using Quarrystone::Module::DoubleSpinner::SpinLayer;
using Quarrystone::Module::DoubleSpinner::SpinReward;
using UF = UiFactory;
using K = SceneKit;
using B = RewardWheelBuilder;

namespace {

// Over the level-up and unlock popups, under the idle popup and the toast.
constexpr int kPopupOrder = 11;
constexpr int kHudOrder = 2;
const Color kCaption = Color::Hex(0x4a3b6b);

}  // namespace

// Offsets are relative to the parent an element is built under: InnerRing, Hub and Pointer to the
// wheel, Badge to the HUD button. The pointer's 196 is thus measured from the middle of a wheel
// whose half-height is 200, so a resized wheel needs its pointer moved as well.
const ScreenLayout::Places& RewardWheelBuilder::BuiltInPlaces() {
    static const ScreenLayout::Places places{
        {"WheelButton", {{0, 1}, {48, -150}, {76, 76}}},
        {"Badge", {{1, 1}, {-8, -8}, {32, 32}}},
        {"Panel", {{0.5f, 0.5f}, {0, 0}, {500, 800}}},
        {"Ribbon", {{0.5f, 1}, {0, -4}, {440, 92}}},
        {"Wheel", {{0.5f, 0.5f}, {0, 70}, {400, 400}}},
        {"InnerRing", {{0.5f, 0.5f}, {0, 0}, {250, 250}}},
        {"Hub", {{0.5f, 0.5f}, {0, 0}, {78, 78}}},
        {"Pointer", {{0.5f, 0.5f}, {0, 196}, {56, 68}}},
        {"SpinCounter", {{0.5f, 0.5f}, {0, -150}, {420, 34}}},
        {"NewSpin", {{0.5f, 0.5f}, {0, -182}, {440, 28}}},
        {"Reward", {{0.5f, 0.5f}, {0, -212}, {440, 30}}},
        {"SpinButton", {{0.5f, 0.5f}, {0, -262}, {320, 72}}},
        {"CollectButton", {{0.5f, 0.5f}, {0, -338}, {290, 62}}},
        {"CloseButton", {{1, 1}, {-34, -34}, {52, 52}}},
    };
    return places;
}

namespace {

using RingLook = WheelPieces::RingLook;
using P = WheelPieces;

Button* PlaceButton(Transform* parent, const std::string& name, const std::string& sprite,
                    const std::string& caption, const ScreenLayout& layout, int fontSize) {
    // Layout keys drop the leading "Wheel" of an object name: "WheelSpinButton" finds its place
    // under "SpinButton". The HUD button must not come through here, as "WheelButton" would be cut
    // to "Button", which has no built-in place.
    const ScreenLayout::Rect& r = layout[name.rfind("Wheel", 0) == 0 ? name.substr(5) : name];
    return UF::MakeButton(parent, name, sprite, caption, r.anchor, r.at, r.size, fontSize);
}

// Makes one ring: the image that turns, the template its segments are made from and the rewards
// they stand for. The layer's name comes from the table, while the object's name is the one passed
// in.
SpinLayer Ring(Transform* wheel, const std::string& name, const std::string& sprite, Vec2 size,
               const WheelTable::Ring& table, const RingLook& look) {
    Image* image = UF::MakeImage(wheel, name, sprite, {0.5f, 0.5f}, {0, 0}, size);
    image->raycastTarget = false;
    SpinLayer layer;
    layer.layerName = table.name;
    layer.RingTransform = image->gameObject();
    layer.RingReward = WheelPieces::SegmentTemplate(name, look);
    layer.Rewards = table.Rewards();
    return layer;
}

Text* Caption(Transform* panel, const std::string& name, const ScreenLayout& layout, int fontSize,
              Color color) {
    const ScreenLayout::Rect& r = layout[name];
    UF::LabelStyle style;
    style.fontSize = fontSize;
    style.color = color;
    // The colour also decides the outline: text in kCaption goes without, and another colour, such
    // as the reward line's yellow, gets one.
    style.outline = color != kCaption;
    return UF::MakeLabel(panel, name, "", r.anchor, r.at, r.size, style);
}

void BuildHudButton(Transform* uiSpace, const ScreenLayout& layout, RewardWheelPopup* popup) {
    Canvas* canvas = K::SpaceCanvas(uiSpace, "WheelHud", kHudOrder);
    const ScreenLayout::Rect& r = layout["WheelButton"];
    Button* button =
        UF::MakeButton(canvas->transform(), B::kHudButtonName, "icons/wheel", "", r.anchor, r.at, r.size);
    Image* badge = P::PlaceImage(button->transform(), "Badge", "ui/circle", layout);
    badge->color = Color::Hex(0xff3a4a);
    UF::LabelStyle digits;
    digits.fontSize = 20;
    Text* count = UF::MakeLabel(badge->transform(), "Count", "0", {0.5f, 0.5f}, {0, 0}, {32, 28}, digits);
    // The component sits on the canvas, outside the button and the badge it is given, so switching
    // either of them off leaves it active.
    auto* hud = canvas->gameObject()->AddComponent<WheelHudButton>();
    hud->button = button->gameObject();
    hud->badge = badge->gameObject();
    hud->badgeCount = count;
    Ref<RewardWheelPopup> ref(popup);
    button->onClick.AddListener([ref] {
        if (ref) ref->ShowSpinner();
    });
}

// Connects the three buttons to the spinner and the popup, and the spinner's events to the payout,
// the reward text and the film icon. The handlers hold Refs, so an event that outlives its target
// is ignored.
void WireButtons(DoubleSpinner* wheel, RewardWheelPopup* popup, Button* spin, Button* collect, Button* close,
                 GameObject* videoIcon) {
    Ref<DoubleSpinner> ref(wheel);
    Ref<RewardWheelPopup> popupRef(popup);
    spin->onClick.AddListener([ref] {
        if (ref) ref->OnSpinPress();
    });
    collect->onClick.AddListener([ref] {
        if (ref) ref->OnCollectPress();
    });
    close->onClick.AddListener([popupRef] {
        if (popupRef) popupRef->HideSpinner();
    });
    // The film on the spin button says when a spin costs a video.
    Ref<GameObject> icon(videoIcon);
    // Relies on the button's caption being a child named "Label"; Build() finds the button texts
    // the same way.
    Ref<RectTransform> caption(spin->transform()->Find("Label")->gameObject()->GetComponent<RectTransform>());
    // With a reward open the film appears at the left and the caption moves 22 to the right to
    // make room; otherwise the film is hidden and the caption returns to the middle.
    auto showIcon = [ref, icon, caption] {
        if (!ref || !icon || !caption) return;
        icon->SetActive(ref->RewardOpen());
        caption->anchoredPosition({ref->RewardOpen() ? 22.0f : 0.0f, 0});
    };
    // The icon is refreshed on these events and on collect, not every frame, so a new way of
    // changing RewardOpen() has to call showIcon too.
    wheel->onSpinStart.AddListener(showIcon);
    wheel->onSpinEnd.AddListener(showIcon);
    // Grant is static and pays without needing the wheel, while the reward text needs it alive and
    // so has a listener of its own.
    wheel->onCollect.AddListener([showIcon](float minutes) {
        RewardWheelPopup::Grant(minutes);
        showIcon();
    });
    wheel->onCollect.AddListener([ref](float value) {
        if (ref) ref->ShowRewardText(value);
    });
}

}  // namespace

DoubleSpinner* RewardWheelBuilder::Build(Transform* uiSpace) {
    const ScreenLayout layout = ScreenLayout::Load(kLayoutFile, BuiltInPlaces());
    const WheelTable table = WheelTable::FromFile(Resources::FindAsset(WheelTable::kFile));
    Canvas* canvas = K::SpaceCanvas(uiSpace, "RewardWheel", kPopupOrder);
    RectTransform* popupRoot = UF::Fill(canvas->transform(), kPopupName);
    auto* popup = popupRoot->gameObject()->AddComponent<RewardWheelPopup>();
    popup->bgAnim = popupRoot->gameObject();
    BuildHudButton(uiSpace, layout, popup);
    Transform* panel = P::Panel(popupRoot->transform(), layout, RewardWheelPopup::kAnimationId);

    RectTransform* wheelRect = P::Place(panel, "Wheel", layout);
    // The spinner goes on the canvas object and not on the popup's root, which is the object
    // handed to the popup for its animation.
    auto* wheel = canvas->gameObject()->AddComponent<DoubleSpinner>();
    const RingLook outer = WheelPieces::OuterLook(layout);
    const RingLook inner = WheelPieces::InnerLook(layout);
    // The order is fixed: layer 0 is the inner ring and layer 1 the outer, matching table.rings.
    // The segment writer below indexes the table by ring number, so swapping the pushes would
    // write one ring's details on the other.
    wheel->layers.push_back(Ring(wheelRect->transform(), "InnerRing", "wheel/ring_inner",
                                 layout["InnerRing"].size, table.rings[0], inner));
    wheel->layers.push_back(Ring(wheelRect->transform(), "OuterRing", "wheel/ring_outer",
                                 layout["Wheel"].size, table.rings[1], outer));
    // The outer ring is drawn under the inner one.
    wheelRect->transform()->Find("OuterRing")->SetSiblingIndex(0);
    // Hub and pointer are children of the wheel's frame and not of a ring, so they stay still
    // while the rings turn, and being added last they lie on top.
    P::PlaceImage(wheelRect->transform(), "Hub", "wheel/hub", layout);
    P::PlaceImage(wheelRect->transform(), "Pointer", "wheel/pointer", layout);
    wheel->spin.SpinSpeedFallCurve = table.fallCurve;
    // The table is captured by copy, because the local one is gone once Build() returns and the
    // writer can be called later. Ring 1 with index 3 reads the outer ring's fourth segment, so
    // both numbers must stay within the table.
    wheel->segmentWriter = [table](GameObject* segment, const SpinReward& reward, int ring, int index) {
        WheelPieces::WriteSegment(
            segment, reward, table.rings[static_cast<size_t>(ring)].segments[static_cast<size_t>(index)]);
    };
    wheel->labelWriter = [](Text* label, const std::string& format, const std::string& value) {
        K::ShowFormatted(label, format, value);
    };
    // Rewards are counted in minutes of earnings, and the player is shown the coins those minutes
    // are worth at the time of the call.
    wheel->rewardFormatter = [](float minutes) { return RewardWheelPopup::CoinsFor(minutes).ValueString(); };

    wheel->spinCounterText = Caption(panel, "SpinCounter", layout, 26, kCaption);
    wheel->newSpinText = Caption(panel, "NewSpin", layout, 19, kCaption);
    wheel->rewardText = Caption(panel, "Reward", layout, 22, Color::Hex(0xffc928));
    Button* spin = PlaceButton(panel, kSpinButtonName, "ui/button_green", "Spin inner!", layout, 24);
    Button* collect = PlaceButton(panel, kCollectButtonName, "ui/button_blue", "Collect {0}!", layout, 24);
    Button* close = PlaceButton(panel, kCloseButtonName, "icons/close", "", layout, 20);
    // The film starts hidden and takes no taps itself, so a tap on it still reaches the spin
    // button.
    Image* film = UF::MakeImage(spin->transform(), "VideoIcon", "icons/video", {0, 0.5f}, {34, 0}, {46, 46});
    film->raycastTarget = false;
    film->gameObject()->SetActive(false);
    wheel->spinButton = spin;
    wheel->spinButtonText = spin->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    wheel->collectButton = collect;
    wheel->collectButtonText = collect->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    WireButtons(wheel, popup, spin, collect, close, film->gameObject());
    return wheel;
}
