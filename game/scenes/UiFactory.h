#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Transform;
}  // namespace engine

// Small builders for the screens the scene builders make. Anchors are 0..1 of
// the parent (0, 0 bottom-left); positions and sizes are logical pixels, y up,
// from the anchor to the element's centre.
class UiFactory {
  public:
    static engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder);

    static engine::RectTransform* Rect(engine::Transform* parent, const std::string& name,
                                       engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
    // Stretched over the whole parent, less `inset` pixels on every side.
    static engine::RectTransform* Fill(engine::Transform* parent, const std::string& name, float inset = 0);

    static engine::Image* MakeImage(engine::Transform* parent, const std::string& name,
                                    const std::string& sprite, engine::Vec2 anchor, engine::Vec2 position,
                                    engine::Vec2 size, engine::Color color = engine::Color::White());

    struct LabelStyle {
        int fontSize = 24;
        engine::Color color = engine::Color::White();
        engine::Text::Alignment alignment = engine::Text::Alignment::MiddleCenter;
        bool bold = true;
        bool outline = true;
        // The text is a localisation term: the label shows its translation and follows
        // language changes by itself.
        bool localise = false;
    };
    static engine::Text* MakeLabel(engine::Transform* parent, const std::string& name,
                                   const std::string& text, engine::Vec2 anchor, engine::Vec2 position,
                                   engine::Vec2 size, const LabelStyle& style);
    static engine::Text* MakeLabel(engine::Transform* parent, const std::string& name,
                                   const std::string& text, engine::Vec2 anchor, engine::Vec2 position,
                                   engine::Vec2 size, int fontSize);

    // A sprite button with a caption label as child "Label". The caption is a localisation
    // term unless told otherwise; one with no translation shows as written.
    static engine::Button* MakeButton(engine::Transform* parent, const std::string& name,
                                      const std::string& sprite, const std::string& caption,
                                      engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                                      int fontSize = 26, bool localiseCaption = true);

    // A progress bar: background image, a fill image (child "Fill") with a horizontal fill amount.
    static engine::Image* MakeFillBar(engine::Transform* parent, const std::string& name, engine::Vec2 anchor,
                                      engine::Vec2 position, engine::Vec2 size, float amount,
                                      engine::Color fillColor = engine::Color::White());

    // A slider with background, fill and knob.
    static engine::Slider* MakeSlider(engine::Transform* parent, const std::string& name, engine::Vec2 anchor,
                                      engine::Vec2 position, engine::Vec2 size, float value);
};
