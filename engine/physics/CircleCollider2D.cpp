/*
 * Scales the radius into world space: 0.5 at scale (2, 3) gives 1.5.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

Shape2D CircleCollider2D::worldShape() const {
    Vec2 scale = worldScale();
    return Shape2D::Circle(worldCenter(), std::abs(radius) * std::max(scale.x, scale.y));
}

}  // namespace engine
