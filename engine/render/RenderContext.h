#pragma once
#include <SDL.h>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;  // logical pixels, origin top-left, y down
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
};

// One frame being drawn into one SDL renderer: the window's, or the software
// renderer behind a screenshot. Everything is drawn in logical pixels; the
// renderer scales to the target (SDL_RenderSetLogicalSize), and `pixelScale`
// tells how many target pixels one logical pixel covers, so text can be
// rasterised at full resolution and stay crisp on high-DPI screens.
class RenderContext {
  public:
    virtual ~RenderContext() = default;

    virtual SDL_Renderer* renderer() const = 0;
    virtual float pixelScale() const = 0;

    // The atlas texture a sprite lives in, uploaded to this renderer on first use.
    virtual SDL_Texture* AtlasTexture(int atlas) = 0;
    // Texture pixels per atlas pixel (sprite rectangles are in atlas pixels).
    virtual float AtlasScale(int /*atlas*/) const { return 1.0f; }

    // Draws `sprite` into `dst`, rotated by `angleDeg` (counter-clockwise, as in
    // the world) about `pivot` (0..1 of dst, y down), tinted by `tint`.
    virtual void DrawSprite(const Sprite& sprite, const RectF& dst, float angleDeg, Vec2 pivot, Color tint,
                            bool flipX = false, bool flipY = false) = 0;
    // Nine-slice: corners keep their size (scaled by `borderScale`), edges and centre stretch.
    virtual void DrawSpriteSliced(const Sprite& sprite, const RectF& dst, Color tint,
                                  float borderScale = 1) = 0;
    // Draws only a part of the sprite (source rectangle in 0..1 of the sprite, y down).
    virtual void DrawSpritePart(const Sprite& sprite, const RectF& srcFraction, const RectF& dst,
                                Color tint) = 0;
    virtual void FillRect(const RectF& dst, Color color) = 0;
    virtual void DrawTexture(SDL_Texture* texture, const RectF& dst, Color tint, float angleDeg = 0,
                             Vec2 pivot = {0.5f, 0.5f}) = 0;
    // Coloured triangles (ribbons such as trails); positions in logical pixels, textured by
    // `sprite` when it is valid. Contexts that cannot draw geometry ignore it.
    virtual void DrawGeometry(const Sprite* /*sprite*/, const SDL_Vertex* /*vertices*/, int /*vertexCount*/,
                              const int* /*indices*/, int /*indexCount*/) {}
};

}  // namespace engine
