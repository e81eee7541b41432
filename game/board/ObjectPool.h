#pragma once
#include <deque>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

// Inactive copies of one template, waiting under an empty scene object to be handed out again.
class ObjectPool {
  public:
    // Where a copy made because the queue ran low first appears: off the visible board.
    static constexpr engine::Vec3 kFreshCopyPosition{100, 0, 0};

    ObjectPool(engine::Prefab _poolObject, engine::GameObject* _parentObject, std::string _name);

    engine::Transform* ParentTransform() const;
    void ParentTransform(engine::GameObject* parentObject) { parentObject_ = parentObject; }
    const std::string& Name() const { return name; }
    void Name(std::string value) { name = std::move(value); }
    const engine::Prefab& PoolObject() const { return poolObject; }

    void AddObject(engine::GameObject* _objectToAdd);
    // Always keeps one copy in reserve: with fewer than two queued a fresh copy is made.
    engine::GameObject* GetObject();
    // Queued copies still alive (a copy destroyed by its scene drops out of the queue).
    int QueuedCount();

  private:
    void DropDestroyed();

    engine::Prefab poolObject;
    engine::Ref<engine::GameObject> parentObject_;
    std::string name;
    std::deque<engine::Ref<engine::GameObject>> pooledObjects;
};
