#pragma once
#include <string>

#include "engine/core/Prefab.h"

namespace engine {
class World;
}
class RandomRewardController;

// What reaches the board besides bought pieces: the drop controller with the crate's wrapping and
// the gold truck's template, and the wrapped parts of the piece template (the egg that hatches,
// the opening effects, the "GiftAnimation" pop). Art by theme: "<theme>/egg", "<theme>/crate".
class DropsBuilder {
  public:
    static RandomRewardController* Build(engine::World& world, const std::string& theme);
    // `piece` with the egg and the opening effects added to every copy.
    static engine::Prefab WithWrappedParts(engine::Prefab piece, const std::string& theme);
    static engine::Prefab GoldTruckTemplate();
};
