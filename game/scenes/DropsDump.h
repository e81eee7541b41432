#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

// The drops side of the automation driver's dump and its "GoldTruck" target: wrapped pieces on
// the board, the drop controller's timers and the gold truck. Null in a scene without them.
class DropsDump {
  public:
    using Json = nlohmann::ordered_json;
    using Section = std::function<Json()>;
    using Resolver = std::function<std::optional<engine::Vec2>(const std::string& argument)>;

    // Every wrapped piece, or one being opened: spot, kind ("gift", "crate", "egg"), opening,
    // landed (on its spot, not still dropping in);
    // and whether the board is filling with eggs.
    static Json Wrapped();
    // canCreate, fixedTimer, delayTimer, crateSpawnFrequency and the gold truck (present,
    // tapsLeft, earningsPerTap, secondsLeft, leaving, alpha).
    static Json Drops();

    // ("wrapped", Wrapped), ("drops", Drops).
    static std::vector<std::pair<std::string, Section>> Sections();
    // "GoldTruck": the truck while it can be tapped (not tapped out, gone or under a button).
    static std::vector<std::pair<std::string, Resolver>> Targets();

    static std::optional<engine::Vec2> GoldTruckPoint();
};
