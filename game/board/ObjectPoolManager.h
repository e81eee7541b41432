#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/routine/Routine.h"
#include "game/board/ObjectPool.h"

// Owns the pools of short-lived objects (lap labels, pick-ups, merge particles), found by the
// template's name. A copy returns to its template's pool by its own name minus "(Clone)".
class ObjectPoolManager : public engine::Component {
  public:
    std::map<std::string, std::unique_ptr<ObjectPool>, std::less<>> activeObjectPools;

    // The manager in use; made on demand (an object "ObjectPoolManager") when there is none.
    static ObjectPoolManager* Instance();

    void Awake() override;

    void PreloadObject(const engine::Prefab& _objectToPreload, int _preloadAmount, float _spawnTime);
    engine::GameObject* SpawnObject(const engine::Prefab& _objectToSpawn);
    bool RemoveObject(engine::GameObject* _objectToRemove);
    void RemoveObject(engine::GameObject* _objectToRemove, float _time);
    ObjectPool* CreateNewObjectPool(const engine::Prefab& _object);
    ObjectPool* FindPool(std::string_view poolName) const;

    static std::string GetObjectPoolName(std::string_view _objectName);
    static std::string GetCleanObjectName(std::string_view _objectName);

  private:
    engine::Routine PreloadRoutine(std::string poolName, engine::Prefab prefab, int amount, float spawnTime);
    engine::Routine RemoveLater(engine::Ref<engine::GameObject> object, float seconds);
    inline static engine::Ref<ObjectPoolManager> _instance;
};
