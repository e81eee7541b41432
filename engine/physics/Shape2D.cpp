/*
 * Tests boxes and circles against points and against each other. Overlaps chooses one of three
 * pair tests by the two kinds, and Contains handles a single shape. Circle tests compare squared
 * distances, which avoids a square root.
 */
#include "engine/physics/Shape2D.h"

#include <algorithm>

namespace engine {
namespace {

float SquaredDistance(Vec2 a, Vec2 b) {
    Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

bool BoxesOverlap(const Shape2D& a, const Shape2D& b) {
    // The boxes must overlap on both axes. Half widths 1 and 2 with centres 3 apart give 3 < 3,
    // which is false, so they only touch.
    return std::abs(a.center.x - b.center.x) < a.halfExtents.x + b.halfExtents.x &&
           std::abs(a.center.y - b.center.y) < a.halfExtents.y + b.halfExtents.y;
}

bool CirclesOverlap(const Shape2D& a, const Shape2D& b) {
    float reach = a.radius + b.radius;
    return SquaredDistance(a.center, b.center) < reach * reach;
}

bool BoxOverlapsCircle(const Shape2D& box, const Shape2D& circle) {
    Vec2 lo = box.center - box.halfExtents;
    Vec2 hi = box.center + box.halfExtents;
    // Clamping gives the box point nearest the circle's centre; a centre inside the box gives
    // itself, at distance 0. Half extents must not be negative, as std::clamp needs lo <= hi.
    Vec2 nearest{std::clamp(circle.center.x, lo.x, hi.x), std::clamp(circle.center.y, lo.y, hi.y)};
    return SquaredDistance(nearest, circle.center) < circle.radius * circle.radius;
}

}  // namespace

Shape2D Shape2D::Box(Vec2 center, Vec2 halfExtents) {
    Shape2D s;
    s.kind = Kind::Box;
    s.center = center;
    s.halfExtents = halfExtents;
    return s;
}

Shape2D Shape2D::Circle(Vec2 center, float radius) {
    Shape2D s;
    s.kind = Kind::Circle;
    s.center = center;
    s.radius = radius;
    return s;
}

bool Shape2D::Contains(Vec2 point) const {
    if (kind == Kind::Circle) return SquaredDistance(point, center) <= radius * radius;
    return std::abs(point.x - center.x) <= halfExtents.x && std::abs(point.y - center.y) <= halfExtents.y;
}

bool Shape2D::Overlaps(const Shape2D& other) const {
    if (kind == Kind::Box && other.kind == Kind::Box) return BoxesOverlap(*this, other);
    if (kind == Kind::Circle && other.kind == Kind::Circle) return CirclesOverlap(*this, other);
    // The kinds differ here, so the box is passed first whichever side it is on.
    return kind == Kind::Box ? BoxOverlapsCircle(*this, other) : BoxOverlapsCircle(other, *this);
}

}  // namespace engine
