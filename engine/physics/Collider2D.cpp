/*
 * Ties a collider's enabled time to its registration in Physics2D, and converts its offset, scale
 * and rotation to world values for the subclasses' shapes.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void Collider2D::OnEnable() {
    // Get creates Physics2D when the first collider needs it.
    World::Current().Get<Physics2D>().Register(this);
}

void Collider2D::OnDisable() {
    // The world may be tearing down; never create the subsystem just to leave it.
    if (World* world = World::CurrentOrNull())
        if (Physics2D* physics = world->TryGet<Physics2D>()) physics->Unregister(this);
}

void Collider2D::OnDestroy() {
    OnDisable();
}

// Looked up afresh on each call, so reparenting or switching the body on or off takes effect at
// once.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    Rigidbody2D* body = gameObject() ? gameObject()->GetComponentInParent<Rigidbody2D>() : nullptr;
    return body && body->enabled() ? body : nullptr;
}

Vec2 Collider2D::worldCenter() const {
    return transform()->TransformPoint(Vec3(offset)).xy();
}

Vec2 Collider2D::worldScale() const {
    Vec3 s = transform()->lossyScale();
    return {std::abs(s.x), std::abs(s.y)};
}

float Collider2D::worldRotation() const {
    return transform()->eulerAngles().z;
}

}  // namespace engine
