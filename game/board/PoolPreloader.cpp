/*
 * Hands each template and its count, paired by index, to the ObjectPoolManager when the scene
 * starts.
 */
#include "game/board/PoolPreloader.h"

#include <algorithm>

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "game/board/ObjectPoolManager.h"

void PoolPreloader::Start() {
    if (objectsToPreload.size() != objectPreloadCounts.size())
        engine::Log::Warning("PoolPreloader: " + std::to_string(objectsToPreload.size()) + " templates but " +
                             std::to_string(objectPreloadCounts.size()) +
                             " counts; the extra entries are ignored");
    ObjectPoolManager* pool = MD_REQUIRE(ObjectPoolManager::Instance(), "a level scene builds it");
    if (!pool) {
        engine::Log::Error("PoolPreloader: the scene has no ObjectPoolManager; nothing is preloaded");
        return;
    }
    // The shorter list decides: five templates with three counts preload the first three, and
    // neither list is read past its end.
    size_t n = std::min(objectsToPreload.size(), objectPreloadCounts.size());
    for (size_t i = 0; i < n; ++i) pool->PreloadObject(objectsToPreload[i], objectPreloadCounts[i], 0);
}
