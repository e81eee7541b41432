/*
 * Keeps deactivated copies in a first-in, first-out queue. AddObject parks a copy at the back and
 * GetObject wakes the one at the front, or instantiates a new one when fewer than two are waiting.
 * A new copy enters the queue only once it is passed to AddObject.
 */
#include "game/board/ObjectPool.h"

#include <algorithm>

#include "engine/core/World.h"

ObjectPool::ObjectPool(engine::Prefab _poolObject, engine::GameObject* _parentObject, std::string _name)
    : poolObject(std::move(_poolObject)), parentObject_(_parentObject), name(std::move(_name)) {}

engine::Transform* ObjectPool::ParentTransform() const {
    return parentObject_ ? parentObject_->transform() : nullptr;
}

void ObjectPool::AddObject(engine::GameObject* _objectToAdd) {
    if (!_objectToAdd) return;
    _objectToAdd->transform()->SetParent(ParentTransform());
    _objectToAdd->SetActive(false);
    pooledObjects.emplace_back(_objectToAdd);
}

void ObjectPool::DropDestroyed() {
    std::erase_if(pooledObjects, [](const engine::Ref<engine::GameObject>& ref) { return !ref; });
}

int ObjectPool::QueuedCount() {
    DropDestroyed();
    return static_cast<int>(pooledObjects.size());
}

engine::GameObject* ObjectPool::GetObject() {
    if (QueuedCount() < 2) {
        if (!poolObject.valid()) return nullptr;
        return engine::World::Current().Instantiate(poolObject, kFreshCopyPosition);
    }
    // QueuedCount has just removed destroyed copies, so the front entry is alive and can be used
    // unchecked.
    engine::GameObject* object = pooledObjects.front().get();
    pooledObjects.pop_front();
    object->transform()->SetParent(nullptr);
    object->SetActive(true);
    return object;
}
