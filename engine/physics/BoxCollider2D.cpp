/*
 * Computes the axis-aligned world box that encloses a scaled, rotated rectangle.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

Shape2D BoxCollider2D::worldShape() const {
    Vec2 scale = worldScale();
    float hx = std::abs(size.x) * 0.5f * scale.x;
    float hy = std::abs(size.y) * 0.5f * scale.y;
    float rad = worldRotation() * kDeg2Rad;
    float c = std::abs(std::cos(rad)), s = std::abs(std::sin(rad));
    // At scale 1, size (2, 1) turned 90 degrees gives half extents (0.5, 1).
    return Shape2D::Box(worldCenter(), {c * hx + s * hy, s * hx + c * hy});
}

}  // namespace engine
