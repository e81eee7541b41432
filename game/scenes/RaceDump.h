#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

// The race side of the automation driver's dump and its "recall:N" target. Sections read the
// scene's live singletons and are null in a scene without that part.
class RaceDump {
  public:
    using Json = nlohmann::ordered_json;
    using Section = std::function<Json()>;
    using Resolver = std::function<std::optional<engine::Vec2>(const std::string& argument)>;

    // maxCarsOnTrack, currCarsOnTrack, activeRacers (spot id, CarLevel, currRacePoint, boosted),
    // FullTrack, filled and shown arrows, the limit label.
    static Json Track();
    // CurrentRaceEnergy, RaceEnergyPot, hypermode running and seconds left, HypermodeTimescale,
    // HypermodeTrailTime, the engine time scale, the button picture.
    static Json Energy();
    // The ad controller's flags and cooldowns and the video guard's state.
    static Json Ads();

    // ("track", Track), ("energy", Energy), ("ads", Ads).
    static std::vector<std::pair<std::string, Section>> Sections();
    // "recall" (recall:N, the recall control of spot N while its piece races).
    static std::vector<std::pair<std::string, Resolver>> Targets();

    static std::optional<engine::Vec2> RecallPoint(const std::string& argument);
};
