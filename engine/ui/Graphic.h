#pragma once
#include "engine/core/Component.h"
#include "engine/render/RenderContext.h"
#include "engine/tween/ColorTweenable.h"

namespace engine {

class RectTransform;

// Something a canvas draws inside its RectTransform: an image or a text label.
class Graphic : public Component, public ColorTweenable {
  public:
    Color color = Color::White();
    // Only raycast targets catch the pointer; a click on one goes to the nearest
    // button (or other pointer handler) on it or above it.
    bool raycastTarget = true;
    // Set by a button's colour transition; multiplied with `color` so that a
    // colour tween and a pressed tint never overwrite each other.
    Color stateTint = Color::White();

    Color tweenColor() const override { return color; }
    void tweenColor(Color c) override { color = c; }

    RectTransform* rectTransform() const;

    // `groupAlpha` is the product of the canvas groups above.
    virtual void Draw(RenderContext& ctx, float groupAlpha) = 0;

  protected:
    Color DrawColor(float groupAlpha) const;
};

}  // namespace engine
