/*
 * Turns a sprite and its transform into one screen rectangle and hands it to the render context in
 * the way the draw mode asks for. Draw multiplies the local size by the transform's scale and the
 * camera's pixels per unit, then places the rectangle so that the pivot lands on the object's
 * position. From there it is drawn whole, nine-sliced, or through DrawTiled as a grid of copies.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Resources.h"

namespace engine {
namespace {
constexpr int kMaxTiles = 4096;  // a mis-sized tiled sprite must not stall the frame
}

void SpriteRenderer::SetSprite(std::string_view name) {
    sprite = Resources::GetSprite(name);
}

Vec2 SpriteRenderer::localSize() const {
    return drawMode == SpriteDrawMode::Simple ? sprite.worldSize() : size;
}

Vec2 SpriteRenderer::boundsSize() const {
    Vec3 s = transform()->lossyScale();
    Vec2 l = localSize();
    return {std::fabs(l.x * s.x), std::fabs(l.y * s.y)};
}

void SpriteRenderer::Draw(RenderContext& context, const Camera& camera) {
    if (!sprite.valid() || color.a <= 0) return;
    const Transform* t = transform();
    Vec3 scale = t->lossyScale();
    Vec2 world = localSize();
    float ppu = PixelsPerUnit(camera);
    float w = std::fabs(world.x * scale.x) * ppu, h = std::fabs(world.y * scale.y) * ppu;
    if (w <= 0 || h <= 0) return;
    Vec2 anchor = camera.WorldToScreenPoint(t->position());
    Vec2 pivot{sprite.pivot.x, 1.0f - sprite.pivot.y};  // y down on screen
    // A negative scale mirrors just as a flip flag does, and the two together cancel out. The
    // pivot is mirrored as well so the anchor stays put: pivot 0.25 on a 100-pixel width at anchor
    // 200 covers 175 to 275, and flipped it covers 125 to 225.
    bool fx = flipX != (scale.x < 0), fy = flipY != (scale.y < 0);
    if (fx) pivot.x = 1.0f - pivot.x;
    if (fy) pivot.y = 1.0f - pivot.y;
    RectF dst{anchor.x - pivot.x * w, anchor.y - pivot.y * h, w, h};
    switch (drawMode) {
        case SpriteDrawMode::Simple:
            context.DrawSprite(sprite, dst, t->eulerAngles().z, pivot, color, fx, fy);
            break;
        case SpriteDrawMode::Sliced:
            context.DrawSpriteSliced(sprite, dst, color, ppu / sprite.ppu * std::fabs(scale.y));
            break;
        case SpriteDrawMode::Tiled:
            DrawTiled(context, dst, ppu / sprite.ppu * std::fabs(scale.x));
            break;
    }
}

void SpriteRenderer::DrawTiled(RenderContext& context, const RectF& dst, float pixelsPerAtlasPixel) {
    float tileW = sprite.w * pixelsPerAtlasPixel, tileH = sprite.h * pixelsPerAtlasPixel;
    if (tileW < 0.5f || tileH < 0.5f) return;
    int cols = static_cast<int>(std::ceil(dst.w / tileW)), rows = static_cast<int>(std::ceil(dst.h / tileH));
    if (cols * rows > kMaxTiles) return;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            float x = dst.x + c * tileW, y = dst.y + r * tileH;
            // The last column and row are cut rather than squeezed: 64-pixel tiles across 150
            // pixels need 3 columns, the third 22 pixels wide and showing 22/64 of the sprite.
            float w = std::min(tileW, dst.x + dst.w - x), h = std::min(tileH, dst.y + dst.h - y);
            context.DrawSpritePart(sprite, {0, 0, w / tileW, h / tileH}, {x, y, w, h}, color);
        }
}

}  // namespace engine
