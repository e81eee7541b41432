#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle of `size` local units centred on the offset. A rotated box is
// treated as the axis-aligned box around it, which is tight enough for pieces
// and spots that turn only slightly.
class BoxCollider2D : public Collider2D {
  public:
    Vec2 size{1, 1};

    Shape2D worldShape() const override;
};

}  // namespace engine
