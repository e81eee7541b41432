#pragma once
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (or, without one, a flat rectangle of `color`) filling its RectTransform.
class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    // Radial360 0 bottom, 1 right, 2 top, 3 left.

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    const Sprite& sprite() const { return sprite_; }
    void sprite(const Sprite& s) { sprite_ = s; }
    // Shown instead of `sprite` while set (a button's sprite swap); an invalid sprite clears it.
    void overrideSprite(const Sprite& s) { override_ = s; }
    const Sprite& activeSprite() const { return override_.valid() ? override_ : sprite_; }

    float fillAmount() const { return fillAmount_; }
    void fillAmount(float amount) { fillAmount_ = Clamp01(amount); }

    // Point anchors at the current anchorMin and the sprite's size in logical
    // pixels (100 pixels per unit is one logical pixel per atlas pixel).
    void SetNativeSize();

    void Draw(RenderContext& ctx, float groupAlpha) override;

  private:
    void DrawSimple(RenderContext& ctx, Color tint);
    void DrawSliced(RenderContext& ctx, Color tint);
    void DrawFilled(RenderContext& ctx, Color tint);
    void DrawLinearFill(RenderContext& ctx, Color tint);
    void DrawRadialFill(RenderContext& ctx, Color tint);

    Sprite sprite_;
    Sprite override_;
    float fillAmount_ = 1;
};

}  // namespace engine
