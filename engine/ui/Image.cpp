/*
 * Draws a UI image as a whole sprite, a nine-slice panel, or a bar or ring cut to fillAmount_.
 * Draw checks the rect transform and the tint's alpha, then picks a helper by type; the helpers
 * use the transform unchecked and rely on that. Each takes its shape from the local rect, where y
 * runs up, and brings it to the screen through localToScreen. Without a valid sprite the shape is
 * filled with the plain tint.
 */
#include "engine/ui/Image.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RadialFill.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// At this ppu a sprite pixel counts as one unit. A ppu of 50 gives a unit of 2, so SetNativeSize
// makes a 64 x 32 sprite 128 x 64.
constexpr float kReferencePixelsPerUnit = 100;

RectF FitAspect(const RectF& r, float aspect) {
    if (aspect <= 0 || r.w <= 0 || r.h <= 0) return r;
    // A 200 x 100 rect with aspect 1 is too wide (2 > 1), so the width becomes 100 and x moves by
    // 50 to keep it centred.
    if (r.w / r.h > aspect) {
        float w = r.h * aspect;
        return {r.x + (r.w - w) * 0.5f, r.y, w, r.h};
    }
    float h = r.w / aspect;
    return {r.x, r.y + (r.h - h) * 0.5f, r.w, h};
}

}  // namespace

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    const Sprite& s = activeSprite();
    if (!rt || !s.valid()) return;
    float unit = kReferencePixelsPerUnit / (s.ppu > 0 ? s.ppu : kReferencePixelsPerUnit);
    rt->anchorMax(rt->anchorMin());
    rt->sizeDelta({s.w * unit, s.h * unit});
}

void Image::Draw(RenderContext& ctx, float groupAlpha) {
    if (!rectTransform()) return;
    Color tint = DrawColor(groupAlpha);
    if (tint.a <= 0) return;
    switch (type) {
        case Type::Simple:
            DrawSimple(ctx, tint);
            break;
        case Type::Sliced:
            DrawSliced(ctx, tint);
            break;
        case Type::Filled:
            DrawFilled(ctx, tint);
            break;
    }
}

void Image::DrawSimple(RenderContext& ctx, Color tint) {
    const RectTransform* rt = rectTransform();
    const Sprite& s = activeSprite();
    RectF local = rt->localRect();
    if (preserveAspect && s.valid()) local = FitAspect(local, static_cast<float>(s.w) / s.h);
    UiMatrix::Placed placed = rt->localToScreen().Place(local);
    if (s.valid())
        ctx.DrawSprite(s, placed.dst, placed.angleDeg, {0.5f, 0.5f}, tint, placed.flipX);
    else
        ctx.FillRect(placed.dst, tint);
}

// Nine-slice pictures keep their corners; rotation is not applied to them (panels do not spin).
void Image::DrawSliced(RenderContext& ctx, Color tint) {
    const Sprite& s = activeSprite();
    bool hasBorder = s.border[0] > 0 || s.border[1] > 0 || s.border[2] > 0 || s.border[3] > 0;
    // A sprite with no border has no corners to keep, so it is drawn whole, and on this path
    // rotation and preserveAspect do apply.
    if (!s.valid() || !hasBorder) return DrawSimple(ctx, tint);
    const RectTransform* rt = rectTransform();
    UiMatrix::Placed placed = rt->localToScreen().Place(rt->localRect());
    float unit = kReferencePixelsPerUnit / (s.ppu > 0 ? s.ppu : kReferencePixelsPerUnit);
    ctx.DrawSpriteSliced(s, placed.dst, tint, unit * rt->localToScreen().AxisScale().x);
}

void Image::DrawFilled(RenderContext& ctx, Color tint) {
    if (fillAmount_ <= 0) return;
    if (fillMethod == FillMethod::Radial360)
        DrawRadialFill(ctx, tint);
    else
        DrawLinearFill(ctx, tint);
}

// Bars: the source part and the destination part shrink together, so the picture is cut, not squeezed.
void Image::DrawLinearFill(RenderContext& ctx, Color tint) {
    const RectTransform* rt = rectTransform();
    const Sprite& s = activeSprite();
    RectF r = rt->localRect();
    float f = fillAmount_;
    RectF part = r;
    RectF src{0, 0, 1, 1};  // y down within the sprite
    if (fillMethod == FillMethod::Horizontal) {
        part.w = r.w * f;
        src.w = f;
        // With f = 0.25 and a rect 200 wide from x = 0, origin 1 keeps the right quarter: part
        // starts at 150 and is 50 wide, src starts at 0.75.
        if (fillOrigin == 1) {
            part.x = r.x + r.w * (1 - f);
            src.x = 1 - f;
        }
    } else {
        part.h = r.h * f;
        src.h = f;
        // Local y runs up but src.y runs down, so keeping the top moves only part.y and keeping
        // the bottom moves only src.y.
        if (fillOrigin == 1)
            part.y = r.y + r.h * (1 - f);
        else
            src.y = 1 - f;
    }
    RectF dst = rt->localToScreen().Place(part).dst;
    if (s.valid())
        ctx.DrawSpritePart(s, src, dst, tint);
    else
        ctx.FillRect(dst, tint);
}

// Clocks and cooldown rings: a triangle fan, textured from the atlas when there is a sprite.
void Image::DrawRadialFill(RenderContext& ctx, Color tint) {
    const RectTransform* rt = rectTransform();
    const Sprite& s = activeSprite();
    RectF r = rt->localRect();
    std::vector<Vec2> outline = RadialFill::Outline(r, fillAmount_, fillOrigin, fillClockwise);
    // Fewer than three points make no triangle, and the unsigned size() - 2 below would wrap for 0
    // or 1.
    if (outline.size() < 3) return;

    const Rgba8 colour = ToRgba8(tint);
    const UiMatrix& m = rt->localToScreen();
    auto vertex = [&](Vec2 local) {
        Vec2 p = m.Apply(local);
        // Taken from the local point, before the transform, so the picture stays fixed in the rect
        // as the fill grows.
        float u = (local.x - r.x) / r.w, v = 1 - (local.y - r.y) / r.h;
        return Vertex{{p.x, p.y}, colour, {s.x + u * s.w, s.y + v * s.h}};
    };
    std::vector<Vertex> vertices;
    vertices.reserve((outline.size() - 2) * 3);
    // The triangles all share outline[0]: 6 points give 4 triangles, written out as 12 vertices.
    for (size_t i = 1; i + 1 < outline.size(); ++i) {
        vertices.push_back(vertex(outline[0]));
        vertices.push_back(vertex(outline[i]));
        vertices.push_back(vertex(outline[i + 1]));
    }
    ctx.DrawGeometry(s.valid() ? &s : nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr,
                     0);
}

}  // namespace engine
