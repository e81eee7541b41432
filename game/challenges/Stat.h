#pragma once
#include <string>

#include "engine/platform/Json.h"

namespace DailyChallenges {

// One entry of the stat list: the name of a statistic a challenge may watch.
struct Stat {
    std::string statType;

    MD_JSON_RECORD(Stat, statType)
};

}  // namespace DailyChallenges
