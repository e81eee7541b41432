#pragma once
#include <string>
#include <vector>

#include "engine/platform/Json.h"
#include "game/challenges/Stat.h"

namespace DailyChallenges {

// The design-time stat list "StatsData" (assets/challenges/StatsData.json): the statistics a
// challenge may watch. The catalogue is checked against it when it loads. A missing or broken
// file is logged and gives an empty list.
class StatsData {
  public:
    static constexpr const char* kAssetPath = "challenges/StatsData.json";

    std::vector<Stat> stats;

    // The statistics' names, in the file's order.
    std::vector<std::string> GetOptions() const;

    // The asset found through the asset roots.
    static StatsData Load();
    // The asset text read as a stat list; an empty one, with `error` set, when it is not one.
    static StatsData FromText(const std::string& text, std::string* error);

    MD_JSON_RECORD(StatsData, stats)
};

}  // namespace DailyChallenges
