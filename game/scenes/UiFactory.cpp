/*
 * Creates UI objects in the current world, so the world being built must be current before any
 * call. Rect and Fill make the bare placed object; the other element builders put an image or a
 * label on one, and the button, bar and slider are assembled from those pieces. Each returns the
 * component a caller is likely to change later, not always the outermost object.
 */
#include "game/scenes/UiFactory.h"

#include "engine/core/World.h"
#include "engine/render/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

using namespace engine;

Canvas* UiFactory::MakeCanvas(const std::string& name, int sortingOrder) {
    return Canvas::Create(name, sortingOrder);
}

RectTransform* UiFactory::Rect(Transform* parent, const std::string& name, Vec2 anchor, Vec2 position,
                               Vec2 size) {
    GameObject* go = World::Current().Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetPointAnchor(anchor, position, size);
    return rt;
}

// The size follows the parent: an inset of 4 in a 200 by 20 parent leaves 192 by 12.
RectTransform* UiFactory::Fill(Transform* parent, const std::string& name, float inset) {
    GameObject* go = World::Current().Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetStretch(inset, inset, inset, inset);
    return rt;
}

Image* UiFactory::MakeImage(Transform* parent, const std::string& name, const std::string& sprite,
                            Vec2 anchor, Vec2 position, Vec2 size, Color color) {
    RectTransform* rt = Rect(parent, name, anchor, position, size);
    auto* img = rt->gameObject()->AddComponent<Image>();
    // An empty name skips the lookup and leaves the sprite unset, for callers that assign a
    // picture later.
    if (!sprite.empty()) img->sprite(Resources::GetSprite(sprite));
    img->color = color;
    return img;
}

Text* UiFactory::MakeLabel(Transform* parent, const std::string& name, const std::string& text, Vec2 anchor,
                           Vec2 position, Vec2 size, const LabelStyle& style) {
    RectTransform* rt = Rect(parent, name, anchor, position, size);
    auto* label = rt->gameObject()->AddComponent<Text>();
    label->text = text;
    label->localise = style.localise;
    label->fontSize = style.fontSize;
    label->color = style.color;
    label->alignment = style.alignment;
    label->bold = style.bold;
    // A label often lies on a button, and must let the press through to the image below it.
    label->raycastTarget = false;
    if (style.outline) {
        label->effect = Text::Effect::Outline;
        label->effectColor = Color(0.1f, 0.12f, 0.2f, 0.8f);
        label->effectDistance = {1.5f, -1.5f};
    }
    label->bestFit = true;
    return label;
}

// Everything but the font size keeps the LabelStyle defaults, so localise is off and the text is
// not treated as a term.
Text* UiFactory::MakeLabel(Transform* parent, const std::string& name, const std::string& text, Vec2 anchor,
                           Vec2 position, Vec2 size, int fontSize) {
    LabelStyle style;
    style.fontSize = fontSize;
    return MakeLabel(parent, name, text, anchor, position, size, style);
}

Button* UiFactory::MakeButton(Transform* parent, const std::string& name, const std::string& sprite,
                              const std::string& caption, Vec2 anchor, Vec2 position, Vec2 size, int fontSize,
                              bool localiseCaption) {
    Image* img = MakeImage(parent, name, sprite, anchor, position, size);
    auto* button = img->gameObject()->AddComponent<Button>();
    // Without a caption there is no "Label" child, so code that looks it up must allow for that.
    if (!caption.empty()) {
        LabelStyle style;
        style.fontSize = fontSize;
        style.localise = localiseCaption;
        // The anchor at 0.55 lifts the caption slightly: on a button 80 high its centre is at 44,
        // 4 above the middle.
        MakeLabel(img->transform(), "Label", caption, {0.5f, 0.55f}, {0, 0}, {size.x - 16, size.y - 10},
                  style);
    }
    return button;
}

// Returns the fill, so callers can go on setting its amount; moving the whole bar means moving the
// fill's parent.
Image* UiFactory::MakeFillBar(Transform* parent, const std::string& name, Vec2 anchor, Vec2 position,
                              Vec2 size, float amount, Color fillColor) {
    Image* bg = MakeImage(parent, name, "ui/bar_bg", anchor, position, size);
    bg->raycastTarget = false;
    // Leaves a 4 pixel border on each side, so both dimensions must be over 8. A 200 wide bar has
    // a 192 wide fill, and an amount of 0.25 shows 48 of it.
    Image* fill = MakeImage(bg->transform(), "Fill", "ui/bar_fill", {0.5f, 0.5f}, {0, 0},
                            {size.x - 8, size.y - 8}, fillColor);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount(amount);
    fill->raycastTarget = false;
    return fill;
}

Slider* UiFactory::MakeSlider(Transform* parent, const std::string& name, Vec2 anchor, Vec2 position,
                              Vec2 size, float value) {
    Image* bg = MakeImage(parent, name, "ui/slider_bg", anchor, position, size);
    auto* slider = bg->gameObject()->AddComponent<Slider>();
    RectTransform* area = Fill(bg->transform(), "Fill Area", 4);
    GameObject* fillGo = World::Current().Create("Fill", area->transform());
    auto* fillRect = fillGo->AddComponent<RectTransform>();
    fillRect->SetStretch();  // the slider drives its right anchor
    fillGo->AddComponent<Image>()->sprite(Resources::GetSprite("ui/slider_fill"));
    Image* knob =
        MakeImage(bg->transform(), "Handle", "ui/slider_knob", {0, 0.5f}, {0, 0}, {size.y + 12, size.y + 12});
    slider->fillRect(fillRect);
    auto* knobRect = knob->gameObject()->GetComponent<RectTransform>();
    // Replaces the size given to MakeImage, since on a stretched axis sizeDelta is added to the
    // parent's size. For a bar 20 high the knob is 32 wide and 20 + 12 = 32 high, still square.
    knobRect->sizeDelta({size.y + 12, 12});  // anchors stretch it over the bar's height
    slider->handleRect(knobRect);
    slider->draggable = true;
    // Set after both rects are attached, so the slider already has the parts that show the value.
    slider->value(value);
    return slider;
}
