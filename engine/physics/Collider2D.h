#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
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
    // The same as worldShape(), bit for bit, kept while neither the placements it was worked out
    // from nor the collider's own offset and size changed: most colliders of a board stand still.
    Shape2D KeptWorldShape() const;
    bool OverlapPoint(Vec2 world) const { return worldShape().Contains(world); }
    // The enabled body on this object or the nearest parent that has one, or null.
    Rigidbody2D* attachedRigidbody() const;

    // Whom the physics tells of this collider's contacts: every component of its object, in order,
    // as weak references (a callback may add or destroy components), and those of them that still
    // take OnTriggerStay2D. Kept until the object's components change; a handle on the lists
    // keeps them as they were while callbacks run.
    struct TriggerReceivers {
        std::vector<Ref<Component>> all;
        std::vector<Ref<Component>> stay;
    };
    std::shared_ptr<const TriggerReceivers> Receivers() const;
    // Whether Receivers() lists anyone for stays, without taking a handle on the lists.
    bool HearsStays() const {
        const TriggerReceivers* lists = CurrentReceivers();
        return lists && !lists->stay.empty();
    }
    // Some listed for stays turned out to have no handler: the lists are rebuilt when next asked for.
    void ForgetReceivers() const { receivers_.reset(); }

  protected:
    // The subclass's own dimensions that the footprint is worked out from (a box's size, a circle's
    // radius), so that a kept footprint can tell when they changed.
    virtual Vec2 shapeSize() const = 0;
    Vec2 worldCenter() const;
    // Absolute world scale in the plane (a mirrored object keeps its size).
    Vec2 worldScale() const;
    // World rotation about z, in degrees.
    float worldRotation() const;

  private:
    // The lists as of the object's components now, rebuilt if they changed; null without an object.
    const TriggerReceivers* CurrentReceivers() const;

    struct KeptShape {
        bool valid = false;
        uint64_t placementVersion = 0;
        Vec2 offset, size;
        Shape2D shape;
    };
    mutable KeptShape kept_;
    mutable std::shared_ptr<const TriggerReceivers> receivers_;
    mutable uint64_t receiversVersion_ = 0;  // the object's componentsVersion they were listed at
    mutable Rigidbody2D* nearestBody_ = nullptr;
    mutable uint64_t bodyVersion_ = 0;  // GameObject::StructureVersion() it was looked up at
};

}  // namespace engine
