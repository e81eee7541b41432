/*
 * Builds the parts of a wheel popup in two separate steps: the panel with its shade, ribbon and
 * title, and the segments that ring it. For a segment, a RingLook made from the layout goes into
 * SegmentTemplate, whose prefab creates an empty icon and label. WriteSegment then fills an
 * instance, finding those children by name, so the names "Icon" and "Label" must match in both
 * methods. No state is kept between calls.
 */
#include "game/scenes/WheelPieces.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Resources.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rewards/DoubleSpinner.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UiFactory.h"

using namespace engine;
using UF = UiFactory;

WheelPieces::RingLook WheelPieces::InnerLook(const ScreenLayout& layout) {
    // Only the two radii are asked of the layout; icon size 34 and font size 22 are fixed here.
    return {layout.Number("innerIconRadius", 52), layout.Number("innerLabelRadius", 86), 34, 22};
}

WheelPieces::RingLook WheelPieces::OuterLook(const ScreenLayout& layout) {
    return {layout.Number("outerIconRadius", 140), layout.Number("outerLabelRadius", 166), 30, 19};
}

Prefab WheelPieces::SegmentTemplate(const std::string& ring, const RingLook& look) {
    // The look is captured by value because the prefab can run this after the caller's reference
    // is gone.
    return Prefab{ring + "Segment", [look](Transform* parent) {
                      // The root sits at the ring's centre and its children are offset upward by
                      // their radii, so turning the root carries both around the ring.
                      RectTransform* root = UF::Rect(parent, "Segment", {0.5f, 0.5f}, {0, 0}, {1, 1});
                      UF::MakeImage(root->transform(), "Icon", "wheel/coins", {0.5f, 0.5f},
                                    {0, look.iconRadius}, {look.iconSize, look.iconSize})
                          ->raycastTarget = false;
                      UF::LabelStyle style;
                      style.fontSize = look.fontSize;
                      // The label box follows the font: size 22 gives a height of 30, size 19
                      // gives 27.
                      UF::MakeLabel(root->transform(), "Label", "", {0.5f, 0.5f}, {0, look.labelRadius},
                                    {96, look.fontSize + 8.0f}, style);
                      return root->gameObject();
                  }};
}

void WheelPieces::WriteSegment(GameObject* segment, const WheelTable::SpinReward& reward,
                               const WheelTable::Segment& look) {
    if (Transform* icon = segment->transform()->Find("Icon")) {
        if (auto* image = icon->gameObject()->GetComponent<Image>()) {
            // A segment without an icon name hides the icon object, so the template's placeholder
            // coins don't show.
            if (look.icon.empty())
                icon->gameObject()->SetActive(false);
            else
                image->sprite(Resources::GetSprite(look.icon));
        }
    }
    if (Transform* label = segment->transform()->Find("Label"))
        SceneKit::ShowFormatted(
            label->gameObject()->GetComponent<Text>(), reward.displayName,
            Quarrystone::Module::DoubleSpinner::DoubleSpinner::FormatNumber(reward.value));
}

Transform* WheelPieces::Panel(Transform* popupRoot, const ScreenLayout& layout,
                              const std::string& animationId) {
    // Shade and panel share animationId, so one trigger drives both.
    SceneKit::Shade(popupRoot, "Shade", Color(0.03f, 0.02f, 0.12f, 0), animationId, 0.7f, 0.25f);
    RectTransform* panel = Place(popupRoot, "Panel", layout);
    panel->transform()->localScale({0, 0, 1});
    TweenAnimation* grow =
        SceneKit::AddAnimation(panel->gameObject(), animationId, TweenAnimationType::Scale, 0.3f);
    grow->ease = Ease::OutBack;
    // Centred at the panel's own size, so the backing covers its rect.
    UF::MakeImage(panel->transform(), "PanelBack", "ui/panel", {0.5f, 0.5f}, {0, 0}, layout["Panel"].size);
    PlaceImage(panel->transform(), "Ribbon", "ui/panel_header", layout);
    UF::LabelStyle title;
    title.fontSize = 32;
    title.color = Color::Hex(0xfff7d6);
    title.localise = true;
    UF::MakeLabel(panel->transform(), "Title", "LUCKY WHEEL", {0.5f, 1}, {0, -2}, {360, 50}, title);
    return panel->transform();
}

RectTransform* WheelPieces::Place(Transform* parent, const std::string& name, const ScreenLayout& layout) {
    // The object's name doubles as its layout key, so renaming one means renaming the other.
    const ScreenLayout::Rect& r = layout[name];
    return UF::Rect(parent, name, r.anchor, r.at, r.size);
}

Image* WheelPieces::PlaceImage(Transform* parent, const std::string& name, const std::string& sprite,
                               const ScreenLayout& layout) {
    const ScreenLayout::Rect& r = layout[name];
    Image* image = UF::MakeImage(parent, name, sprite, r.anchor, r.at, r.size);
    image->raycastTarget = false;
    return image;
}
