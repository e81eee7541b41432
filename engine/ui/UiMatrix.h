#pragma once
#include <cmath>

#include "engine/core/Math.h"
#include "engine/render/RenderContext.h"

namespace engine {

// A 2D affine map from a UI element's local space (logical pixels, origin at
// its pivot, y up) to the screen (logical pixels, origin top-left, y down).
// Parents compose into children, so a popup's scale tween scales everything in it.
struct UiMatrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // screen = (a*x + c*y + tx, b*x + d*y + ty)

    static UiMatrix ScreenRoot(float screenHeight) { return {1, 0, 0, -1, 0, screenHeight}; }
    static UiMatrix Local(Vec2 position, float rotationDeg, Vec2 scale) {
        float r = rotationDeg * kDeg2Rad;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
    }

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    UiMatrix operator*(const UiMatrix& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float Determinant() const { return a * d - b * c; }
    // Screen back to local; a collapsed (zero-scale) element maps nothing and reports false.
    bool Invert(Vec2 screen, Vec2& local) const {
        float det = Determinant();
        if (std::fabs(det) < 1e-9f) return false;
        float x = screen.x - tx, y = screen.y - ty;
        local = {(d * x - c * y) / det, (-b * x + a * y) / det};
        return true;
    }
    // How the local x axis looks on screen: counter-clockwise degrees, as the renderer takes them.
    float VisualAngleDeg() const { return std::atan2(-b, a) * kRad2Deg; }
    Vec2 AxisScale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
    // The y flip of the screen makes an unmirrored element's determinant negative.
    bool Mirrored() const { return Determinant() > 0; }

    // An axis-aligned local rectangle as the renderer takes it: unrotated screen
    // rectangle around the mapped centre, plus the rotation to apply about that centre.
    struct Placed {
        RectF dst;
        float angleDeg = 0;
        bool flipX = false;
    };
    Placed Place(const RectF& local) const {
        Vec2 centre = Apply({local.x + local.w * 0.5f, local.y + local.h * 0.5f});
        Vec2 s = AxisScale();
        float w = local.w * s.x, h = local.h * s.y;
        return {{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h}, VisualAngleDeg(), Mirrored()};
    }
};

}  // namespace engine
