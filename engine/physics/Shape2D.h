#pragma once
#include "engine/core/Math.h"

namespace engine {

// A collider's footprint in world space for one frame: an axis-aligned box or a circle.
struct Shape2D {
    enum class Kind { Box, Circle };

    Kind kind = Kind::Box;
    Vec2 center{};
    Vec2 halfExtents{};  // boxes
    float radius = 0;    // circles

    static Shape2D Box(Vec2 center, Vec2 halfExtents);
    static Shape2D Circle(Vec2 center, float radius);

    // Points on the edge count as inside, so a press on a border still hits.
    bool Contains(Vec2 point) const;
    // Shapes that merely touch do not overlap: a piece resting against a spot's edge is not on it.
    bool Overlaps(const Shape2D& other) const;
};

}  // namespace engine
