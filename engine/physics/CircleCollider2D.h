#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A circle of `radius` local units centred on the offset. Uneven scale grows
// the circle by the larger of the two axes, so it never shrinks under a stretched sprite.
class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;

    Shape2D worldShape() const override;

  protected:
    Vec2 shapeSize() const override { return {radius, radius}; }
};

}  // namespace engine
