/*
 * Keeps one pool per template name and moves copies out of it and back. Spawning looks the pool up
 * by the template's name plus "_Pool" and makes it on first use. Returning a copy strips "(Clone)"
 * from its own name and builds the same key, so a copy renamed while in use no longer finds its
 * pool. Preloading makes the pool at once but fills it from a coroutine, and a delayed removal
 * also waits in a coroutine on this component.
 */
#include "game/board/ObjectPoolManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

ObjectPoolManager* ObjectPoolManager::Instance() {
    if (!_instance) {
        engine::GameObject* holder = engine::CreateGameObject("ObjectPoolManager");
        ObjectPoolManager* manager = holder->AddComponent<ObjectPoolManager>();
        // A manager made inside a template build wakes late; be usable at once.
        _instance = manager;
    }
    return _instance.get();
}

void ObjectPoolManager::Awake() {
    _instance = this;
}

std::string ObjectPoolManager::GetObjectPoolName(std::string_view _objectName) {
    return std::string(_objectName) + "_Pool";
}

// Repeated markers go too, so a copy of a copy named "Fish(Clone)(Clone)" still gives "Fish".
std::string ObjectPoolManager::GetCleanObjectName(std::string_view _objectName) {
    static constexpr std::string_view kClone = "(Clone)";
    std::string clean(_objectName);
    for (size_t at = clean.find(kClone); at != std::string::npos; at = clean.find(kClone, at))
        clean.erase(at, kClone.size());
    return clean;
}

ObjectPool* ObjectPoolManager::FindPool(std::string_view poolName) const {
    auto it = activeObjectPools.find(poolName);
    return it == activeObjectPools.end() ? nullptr : it->second.get();
}

// Storing under a name already in the map would destroy the earlier pool, so callers ask FindPool
// first. The raw pointer stays good after the move because the map then owns the same pool.
ObjectPool* ObjectPoolManager::CreateNewObjectPool(const engine::Prefab& _object) {
    std::string poolName = GetObjectPoolName(_object.name);
    engine::GameObject* parent = engine::CreateGameObject(poolName);
    auto pool = std::make_unique<ObjectPool>(_object, parent, poolName);
    ObjectPool* raw = pool.get();
    activeObjectPools[poolName] = std::move(pool);
    return raw;
}

engine::GameObject* ObjectPoolManager::SpawnObject(const engine::Prefab& _objectToSpawn) {
    ObjectPool* pool = FindPool(GetObjectPoolName(_objectToSpawn.name));
    if (!pool) pool = CreateNewObjectPool(_objectToSpawn);
    return pool->GetObject();
}

// Returns false for null or when no pool matches the name; the object is then left as it is, and
// the caller still has to deal with it.
bool ObjectPoolManager::RemoveObject(engine::GameObject* _objectToRemove) {
    if (!_objectToRemove) return false;
    std::string clean = GetCleanObjectName(_objectToRemove->name());
    ObjectPool* pool = FindPool(GetObjectPoolName(clean));
    if (!pool) {
        engine::Log::Info(
            "<color=red>Object Pool Error</color>: Failed to remove object, no object pool exists for object "
            "<color=red>" +
            clean + "</color>");
        return false;
    }
    pool->AddObject(_objectToRemove);
    return true;
}

void ObjectPoolManager::RemoveObject(engine::GameObject* _objectToRemove, float _time) {
    StartCoroutine(RemoveLater(_objectToRemove, _time));
}

engine::Routine ObjectPoolManager::RemoveLater(engine::Ref<engine::GameObject> object, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // Tested after the wait, because the object may have been destroyed in the meantime.
    if (object) RemoveObject(object.get());
}

void ObjectPoolManager::PreloadObject(const engine::Prefab& _objectToPreload, int _preloadAmount,
                                      float _spawnTime) {
    std::string poolName = GetObjectPoolName(_objectToPreload.name);
    // An existing pool, whether made by a spawn or an earlier preload, turns this call into a
    // no-op, so its amount is not added on top.
    if (FindPool(poolName)) return;
    CreateNewObjectPool(_objectToPreload);
    StartCoroutine(PreloadRoutine(poolName, _objectToPreload, _preloadAmount, _spawnTime));
}

// The name and template are taken by value because the routine runs on after the caller's
// references may have ended. Ten copies over 2 seconds gives 0.2 seconds between them; an amount
// of 0 avoids the division and skips the loop.
engine::Routine ObjectPoolManager::PreloadRoutine(std::string poolName, engine::Prefab prefab, int amount,
                                                  float spawnTime) {
    float interval = amount > 0 ? spawnTime / static_cast<float>(amount) : 0.0f;
    for (int i = 0; i < amount; ++i) {
        // Looked up anew for each copy, so no pool pointer is held across a wait.
        if (ObjectPool* pool = FindPool(poolName)) {
            engine::GameObject* copy = engine::World::Current().Instantiate(prefab, pool->ParentTransform());
            if (copy) {
                copy->SetActive(false);
                pool->AddObject(copy);
            }
        }
        co_await engine::WaitForSeconds(interval);
    }
}
