#pragma once
#include "engine/core/Math.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/tween/ColorTweenable.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

// Draws one sprite at its object's world position, z rotation and scale.
class SpriteRenderer : public Renderer, public ColorTweenable {
  public:
    Sprite sprite;  // a copy, so reloading the atlases never leaves it dangling
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    // World size when sliced or tiled; simple sprites use their own world size.
    Vec2 size{1, 1};

    // Sets the sprite by atlas name (a missing name leaves it invalid and warns once).
    void SetSprite(std::string_view name);
    // World size of what is drawn before the transform's scale.
    Vec2 localSize() const;
    // Corners of the drawn area in world units, ignoring rotation (for hit tests and layout).
    Vec2 boundsSize() const;

    void Draw(RenderContext& context, const Camera& camera) override;

    Color tweenColor() const override { return color; }
    void tweenColor(Color c) override { color = c; }

  private:
    void DrawTiled(RenderContext& context, const RectF& dst, float pixelsPerAtlasPixel);
};

}  // namespace engine
