/*
 * Builds the outline of a pie slice cut from a rectangle. The two ends of the sweep are found by
 * casting rays from the centre to the border; corners that lie between them are added, and
 * everything is sorted by its angle from the start. Angles are in degrees, counter-clockwise from
 * the right, with y up.
 */
#include "engine/ui/RadialFill.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float StartAngleDeg(int origin) {
    switch (origin) {
        case RadialFill::Right:
            return 0;
        case RadialFill::Top:
            return 90;
        case RadialFill::Left:
            return 180;
        default:
            return 270;
    }
}

// Where a ray from the centre at `deg` (counter-clockwise, y up) leaves the rectangle.
Vec2 BorderPoint(Vec2 centre, Vec2 half, float deg) {
    float dx = std::cos(deg * kDeg2Rad), dy = std::sin(deg * kDeg2Rad);
    // The nearer of the two sides is where the ray leaves. A ray almost parallel to a side gets a
    // huge distance there, so the other side wins and nothing is divided by zero.
    float tx = std::fabs(dx) > 1e-6f ? half.x / std::fabs(dx) : 1e30f;
    float ty = std::fabs(dy) > 1e-6f ? half.y / std::fabs(dy) : 1e30f;
    float t = std::min(tx, ty);
    return {centre.x + dx * t, centre.y + dy * t};
}

}  // namespace

std::vector<Vec2> RadialFill::Outline(const RectF& r, float amount, int origin, bool clockwise) {
    amount = Clamp01(amount);
    if (amount <= 0 || r.w <= 0 || r.h <= 0) return {};
    Vec2 half{r.w * 0.5f, r.h * 0.5f};
    Vec2 centre{r.x + half.x, r.y + half.y};
    float start = StartAngleDeg(origin);
    float sweep = amount * 360.0f;
    float dir = clockwise ? -1.0f : 1.0f;

    struct Stop {
        float offset;
        Vec2 point;
    };
    std::vector<Stop> stops{{0, BorderPoint(centre, half, start)},
                            {sweep, BorderPoint(centre, half, start + dir * sweep)}};
    Vec2 corners[4] = {{r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}, {r.x, r.y}, {r.x + r.w, r.y}};
    for (Vec2 corner : corners) {
        float deg = std::atan2(corner.y - centre.y, corner.x - centre.x) * kRad2Deg;
        // Angle from the start in the sweep direction; adding 720 keeps the fmod argument
        // positive. From the top (90) clockwise, a square's top-right corner at 45 gives 765, so
        // 45.
        float offset = std::fmod(dir * (deg - start) + 720.0f, 360.0f);
        // Strict bounds leave out a corner that coincides with an end of the sweep, which is
        // already a stop.
        if (offset > 0 && offset < sweep) stops.push_back({offset, corner});
    }
    // The corners were tested in a fixed order; the fan needs them in sweep order or its triangles
    // would overlap.
    std::sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) { return a.offset < b.offset; });
    std::vector<Vec2> out{centre};
    for (const Stop& s : stops) out.push_back(s.point);
    return out;
}

}  // namespace engine
