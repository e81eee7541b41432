#include "engine/physics/Collider2D.h"

#include <cmath>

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
    OnDisable();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // Which body is nearest changes only with the components or parents of the objects above;
    // whether it is enabled is read every time.
    if (bodyVersion_ != GameObject::StructureVersion()) {
        nearestBody_ = gameObject() ? gameObject()->GetComponentInParent<Rigidbody2D>() : nullptr;
        bodyVersion_ = GameObject::StructureVersion();
    }
    return nearestBody_ && nearestBody_->enabled() ? nearestBody_ : nullptr;
}

std::shared_ptr<const Collider2D::TriggerReceivers> Collider2D::Receivers() const {
    const GameObject* go = gameObject();
    if (!go) return nullptr;
    if (receivers_ && receiversVersion_ == go->componentsVersion()) return receivers_;
    auto lists = std::make_shared<TriggerReceivers>();
    lists->all.reserve(go->components().size());
    for (const auto& c : go->components()) {
        lists->all.emplace_back(c.get());
        if (c->hasTriggerStay()) lists->stay.emplace_back(c.get());
    }
    receivers_ = std::move(lists);
    receiversVersion_ = go->componentsVersion();
    return receivers_;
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
