/*
 * Works out the axis-aligned box around a turned rectangle, redoing the trigonometry only when the
 * angle changes.
 */
#include "engine/physics/BoxCollider2D.h"

#include <bit>
#include <cmath>

namespace engine {

Shape2D BoxCollider2D::worldShape() const {
    Vec2 scale = worldScale();
    float hx = std::abs(size.x) * 0.5f * scale.x;
    float hy = std::abs(size.y) * 0.5f * scale.y;
    const float rotation = worldRotation();
    const uint32_t bits = std::bit_cast<uint32_t>(rotation);
    if (bits != turn_.angleBits) {
        float rad = rotation * kDeg2Rad;
        turn_ = {bits, std::abs(std::cos(rad)), std::abs(std::sin(rad))};
    }
    const float c = turn_.cos, s = turn_.sin;
    // At 90 degrees a 4 by 2 box, hx 2 and hy 1, comes out about 1 by 2.
    return Shape2D::Box(worldCenter(), {c * hx + s * hy, s * hx + c * hy});
}

}  // namespace engine
