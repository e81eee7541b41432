#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

// Fills pools when its scene starts, so the first merges and laps find copies waiting.
class PoolPreloader : public engine::Component {
  public:
    std::vector<engine::Prefab> objectsToPreload;
    std::vector<int> objectPreloadCounts;

    void Start() override;
};
