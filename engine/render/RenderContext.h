#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Sprite.h"

namespace engine {

// One frame being drawn into one target: the window, the offscreen picture
// behind a screenshot, or nothing at all. Everything is drawn in logical
// pixels; `pixelScale` tells how many target pixels one logical pixel covers,
// so text can be rasterised at full resolution and stay crisp on high-DPI
// screens. Textures a context makes belong to it and go when it goes.
class RenderContext {
  public:
    RenderContext();
    virtual ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    virtual float pixelScale() const = 0;
    // False for contexts whose drawing nobody sees: callers may skip preparing pictures for them.
    virtual bool producesPixels() const { return true; }
    // Texture pixels per atlas pixel (sprite rectangles are in atlas pixels).
    virtual float AtlasScale(int /*atlas*/) const { return 1.0f; }
    // Uploads an atlas now rather than on first use.
    virtual void PreloadAtlas(int /*atlas*/) {}

    // kNoTexture when the context keeps no textures or the picture is empty.
    virtual TextureId CreateTexture(const PixelImage& image) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    // Fills the whole target (borders of the letterbox included) with `color`.
    virtual void Clear(Color color) = 0;
    // Shows what was drawn since the last Present (windows; others ignore it).
    virtual void Present() {}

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
    virtual void DrawTexture(TextureId texture, const RectF& dst, Color tint, float angleDeg = 0,
                             Vec2 pivot = {0.5f, 0.5f}) = 0;
    // Coloured triangles (ribbons such as trails, radial fills), textured from `sprite`'s atlas
    // when it is valid. Contexts that cannot draw geometry ignore it.
    virtual void DrawGeometry(const Sprite* /*sprite*/, const Vertex* /*vertices*/, int /*vertexCount*/,
                              const int* /*indices*/, int /*indexCount*/) {}
    // Limits what is drawn from now on to `clip` (logical pixels, y down); null draws everywhere
    // again. Scrolling lists use it so rows slide under their frame instead of over it.
    virtual void SetClipRect(const RectF* /*clip*/) {}

    // Caches that keep things per context (labels' textures) hold this number, not the
    // address: a context made where a freed one lived must not inherit its textures.
    uint64_t serial() const { return serial_; }
    // The live context with `serial`, or null once it is gone.
    static RenderContext* Live(uint64_t serial);

  private:
    uint64_t serial_;
};

}  // namespace engine
