/*
 * Joins colliders to the current world's physics and answers what its passes ask: the nearest
 * body, the footprint and the components to tell. Each of these answers is kept in mutable members
 * beside the version or inputs it came from, and is worked out again when those differ. The const
 * methods therefore write to the object, so calls on one collider from several threads would race.
 */
#include "engine/physics/Collider2D.h"

#include <bit>
#include <cmath>

#include "engine/core/Check.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void Collider2D::OnEnable() {
    World::Current().Get<Physics2D>().Register(this);
}

void Collider2D::OnDisable() {
    // The world may be tearing down; never create the subsystem just to leave it.
    if (World* world = World::CurrentOrNull())
        if (Physics2D* physics = world->TryGet<Physics2D>()) physics->Unregister(this);
}

void Collider2D::OnDestroy() {
    // After an earlier OnDisable this ends nothing twice: Unregister then finds neither the
    // collider nor its contacts.
    OnDisable();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // Which body is nearest changes only with the components or parents of the objects above;
    // whether it is enabled is read every time.
    if (bodyVersion_ != GameObject::StructureVersion()) {
        nearestBody_ = gameObject() ? gameObject()->GetComponentInParent<Rigidbody2D>() : nullptr;
        bodyVersion_ = GameObject::StructureVersion();
    }
    // A disabled nearest body gives null; the search does not go on to one further up.
    return nearestBody_ && nearestBody_->enabled() ? nearestBody_ : nullptr;
}

std::shared_ptr<const Collider2D::TriggerReceivers> Collider2D::Receivers() const {
    return CurrentReceivers() ? receivers_ : nullptr;
}

const Collider2D::TriggerReceivers* Collider2D::CurrentReceivers() const {
    const GameObject* go = gameObject();
    if (!go) return nullptr;
    // ForgetReceivers empties receivers_, which forces a rebuild here even when the version is
    // unchanged.
    if (receivers_ && receiversVersion_ == go->componentsVersion()) return receivers_.get();
    auto lists = std::make_shared<TriggerReceivers>();
    lists->all.reserve(go->components().size());
    for (const auto& c : go->components()) {
        lists->all.emplace_back(c.get());
        if (c->hasTriggerStay()) lists->stay.emplace_back(c.get());
    }
    receivers_ = std::move(lists);
    receiversVersion_ = go->componentsVersion();
    return receivers_.get();
}

namespace {

// By bits, 0.0 and -0.0 differ, while a NaN matches the same NaN, which == would never do.
bool SameBits(Vec2 a, Vec2 b) {
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

bool SameBits(const Shape2D& a, const Shape2D& b) {
    return a.kind == b.kind && SameBits(a.center, b.center) && SameBits(a.halfExtents, b.halfExtents) &&
           std::bit_cast<uint32_t>(a.radius) == std::bit_cast<uint32_t>(b.radius);
}

}  // namespace

Shape2D Collider2D::KeptWorldShape() const {
    const Transform* t = transform();
    const Vec2 size = shapeSize();
    if (kept_.valid && kept_.placementVersion == t->placementVersion() && SameBits(kept_.offset, offset) &&
        SameBits(kept_.size, size)) {
        // Checking builds work it out again every time and hold the two to be the same.
        if constexpr (kCheckMode == CheckMode::Abort)
            MD_CHECK(SameBits(kept_.shape, worldShape()), "a kept collider footprint matches a fresh one");
        return kept_.shape;
    }
    kept_ = {true, t->placementVersion(), offset, size, worldShape()};
    t->WatchPlacement();
    return kept_.shape;
}

Vec2 Collider2D::worldCenter() const {
    return transform()->TransformPoint(Vec3(offset)).xy();
}

Vec2 Collider2D::worldScale() const {
    Vec3 s = transform()->lossyScale();
    // A scale of (-2, 3) gives (2, 3), so mirroring never turns a half extent negative.
    return {std::abs(s.x), std::abs(s.y)};
}

float Collider2D::worldRotation() const {
    return transform()->eulerAngles().z;
}

}  // namespace engine
