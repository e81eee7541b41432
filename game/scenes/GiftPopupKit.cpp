/*
 * Supplies what the gift popups have in common: default places, the shaded and animated frame, and
 * helpers for video buttons, pictures and captions. A builder calls Build first, fills the offer
 * and reward halves of the returned Frame, adds its popup component to the root and then calls
 * Wire to connect the two. The kit keeps no state, and binding the buttons' clicks is left to the
 * builder.
 */
#include "game/scenes/GiftPopupKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rewards/GiftPopup.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UiFactory.h"

using namespace engine;
using UF = UiFactory;
using K = SceneKit;

namespace {

const Color kCaption = Color::Hex(0x4a3b6b);

RectTransform* Place(Transform* parent, const std::string& name, const PopupLayout::Rect& r) {
    return UF::Rect(parent, name, r.anchor, r.at, r.size);
}

}  // namespace

// Builders copy this map and then add or overwrite entries by name. Glow shares Picture's centre
// and is larger, 300 against 190, so it shows 55 beyond each side; a builder that moves one should
// move the other.
PopupLayout::Places GiftPopupKit::CommonPlaces() {
    return {
        {"Panel", {{0.5f, 0.5f}, {0, 10}, {460, 540}}},   {"Ribbon", {{0.5f, 1}, {0, -4}, {420, 92}}},
        {"Title", {{0.5f, 1}, {0, -2}, {360, 50}}},       {"CloseButton", {{1, 1}, {-30, -30}, {48, 48}}},
        {"Picture", {{0.5f, 0.5f}, {0, 70}, {190, 190}}}, {"Glow", {{0.5f, 0.5f}, {0, 70}, {300, 300}}},
        {"Caption", {{0.5f, 0.5f}, {0, -70}, {400, 60}}}, {"VideoButton", {{0.5f, 0}, {0, 70}, {260, 88}}},
        {"VideoBadge", {{0, 0.5f}, {46, 0}, {56, 56}}},
    };
}

// The creation order sets what draws on top: backing, ribbon and title first, then the two halves,
// and the close button last. Both halves fill the panel, so a close button made before them would
// lie underneath.
GiftPopupKit::Frame GiftPopupKit::Build(Transform* uiSpace, const std::string& name, const std::string& title,
                                        const PopupLayout& layout) {
    Canvas* canvas = K::SpaceCanvas(uiSpace, name, kSortingOrder);
    Transform* root = canvas->transform();
    // The shade carries the same animation id as the panel's opening, so that playing that id can
    // run both together. It starts fully transparent.
    K::Shade(root, "Shade", Color(0.03f, 0.02f, 0.12f, 0), Popup::kAnimationId.data(), 0.7f, 0.25f);
    const PopupLayout::Rect& box = layout["Panel"];
    RectTransform* panel = Place(root, "Panel", box);
    // The panel starts at zero width and height and is invisible until the animation below brings
    // it to full size. OutBack overshoots 1 slightly before it settles.
    panel->transform()->localScale({0, 0, 1});
    TweenAnimation* open = K::AddAnimation(panel->gameObject(), std::string(Popup::kAnimationId),
                                           TweenAnimationType::Scale, 0.3f);
    open->endValue = {1, 1, 1};
    open->ease = Ease::OutBack;
    UF::MakeImage(panel->transform(), "PanelBack", "ui/panel", {0.5f, 0.5f}, {0, 0}, box.size);
    const PopupLayout::Rect& ribbon = layout["Ribbon"];
    UF::MakeImage(panel->transform(), "Ribbon", "ui/panel_header", ribbon.anchor, ribbon.at, ribbon.size);
    UF::LabelStyle header;
    header.fontSize = 32;
    header.color = Color::Hex(0xfff7d6);
    header.localise = true;
    const PopupLayout::Rect& t = layout["Title"];
    Text* titleLabel = UF::MakeLabel(panel->transform(), "Title", title, t.anchor, t.at, t.size, header);
    Transform* before = UF::Fill(panel->transform(), "Offer")->transform();
    Transform* after = UF::Fill(panel->transform(), "Reward")->transform();
    // The popup starts on its offer; the reward half stays hidden until the component shows it.
    after->gameObject()->SetActive(false);
    const PopupLayout::Rect& c = layout["CloseButton"];
    Button* close =
        UF::MakeButton(panel->transform(), "CloseButton", "icons/close", "", c.anchor, c.at, c.size);
    // The values are matched to Frame's members by position. Offer and Reward have the same type,
    // so swapping them would still compile.
    return {canvas->gameObject(), panel->transform(), before, after, close, titleLabel};
}

Button* GiftPopupKit::VideoButton(Transform* parent, const std::string& name, const std::string& caption,
                                  const PopupLayout::Rect& place, const PopupLayout::Rect& badge) {
    Button* button =
        UF::MakeButton(parent, name, "ui/button_green", caption, place.anchor, place.at, place.size, 30);
    Image* icon =
        UF::MakeImage(button->transform(), "VideoBadge", "icons/video", badge.anchor, badge.at, badge.size);
    icon->raycastTarget = false;
    // Moved to the front of the child list, the badge draws beneath the caption if the two
    // overlap.
    icon->transform()->SetSiblingIndex(0);
    // Shifts the caption right by half the badge's width, so a 56-wide badge moves it by 28 and
    // the text is centred in the space that remains. A button without a label is left as it is.
    if (Transform* label = button->transform()->Find("Label"))
        label->gameObject()->GetComponent<RectTransform>()->anchoredPosition({badge.size.x * 0.5f, 0});
    return button;
}

Image* GiftPopupKit::Picture(Transform* parent, const std::string& name, const std::string& sprite,
                             const PopupLayout::Rect& place) {
    Image* image = UF::MakeImage(parent, name, sprite, place.anchor, place.at, place.size);
    // Pictures are decoration and must not catch clicks meant for the controls around them.
    image->raycastTarget = false;
    return image;
}

// Captions differ from the titles in going without an outline, and like them they are marked for
// localisation.
Text* GiftPopupKit::Caption(Transform* parent, const std::string& name, const std::string& text,
                            const PopupLayout::Rect& place, int fontSize) {
    UF::LabelStyle style;
    style.fontSize = fontSize;
    style.color = kCaption;
    style.outline = false;
    style.localise = true;
    return UF::MakeLabel(parent, name, text, place.anchor, place.at, place.size, style);
}

// Call this after the component is on the root and both halves exist. The close button is not
// connected here, as its handler differs per popup.
void GiftPopupKit::Wire(GiftPopup& popup, const Frame& frame, GameObject* videoButton) {
    popup.bgAnim = frame.root;
    popup.rewardVidBtn = videoButton;
    popup.upgrade = frame.before->gameObject();
    popup.upgradeComplete = frame.after->gameObject();
    // The burst is a child of the reward half, so it stays inactive along with it until the reward
    // is shown.
    popup.upgradeCompleteParticles =
        K::Burst(frame.after, "RewardParticles", "particles/star", Color::Hex(0xffe27a), 28, 3.5f, 0.25f);
}
