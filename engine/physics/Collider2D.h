#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Shape2D.h"

namespace engine {

class Rigidbody2D;

// Base of the 2D colliders. A collider takes part in trigger contacts and
// pointer picking while it is active and enabled: it joins the world's
// Physics2D in OnEnable and leaves it in OnDisable (which ends its contacts
// with OnTriggerExit2D on both sides). Subclasses that override OnEnable,
// OnDisable or OnDestroy must call these versions.
//
// Contacts: a pair of colliders on different objects produces trigger calls
// when at least one of them is a trigger and at least one belongs to a
// Rigidbody2D (on its object or a parent). Non-trigger pairs never report:
// there is no solid collision in this engine.
class Collider2D : public Component {
  public:
    bool isTrigger = false;
    // Local offset of the shape's centre from the object's pivot.
    Vec2 offset{};

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The footprint in world space now, following the transform's position and lossy scale.
    virtual Shape2D worldShape() const = 0;
    bool OverlapPoint(Vec2 world) const { return worldShape().Contains(world); }
    // The enabled body on this object or the nearest parent that has one, or null.
    Rigidbody2D* attachedRigidbody() const;

  protected:
    Vec2 worldCenter() const;
    // Absolute world scale in the plane (a mirrored object keeps its size).
    Vec2 worldScale() const;
    // World rotation about z, in degrees.
    float worldRotation() const;
};

}  // namespace engine
