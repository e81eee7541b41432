#pragma once
#include <cstdint>

#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle of `size` local units centred on the offset. A rotated box is
// treated as the axis-aligned box around it, which is tight enough for pieces
// and spots that turn only slightly.
class BoxCollider2D : public Collider2D {
  public:
    Vec2 size{1, 1};

    Shape2D worldShape() const override;

  protected:
    Vec2 shapeSize() const override { return size; }

  private:
    // |cos| and |sin| of the world rotation, kept for the angle (by its bits) they were taken of.
    struct Turn {
        uint32_t angleBits = 0;  // 0.0f
        float cos = 1, sin = 0;
    };
    mutable Turn turn_;
};

}  // namespace engine
