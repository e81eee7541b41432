/*
 * Turns stat members into their text names and back with one table, whose order has to follow the
 * numbers of StatOptions.
 */
#include "game/persistence/DailyChallenges/ChallengeEnums.h"

#include <array>

namespace DailyChallenges {

namespace {
constexpr std::array<std::string_view, 7> kStatNames = {
    "CarMerged",   "CarBought",          "LapDriven",       "CarSpedUp",
    "CrateOpened", "CarUnlockedOfLevel", "CarMergedOfLevel"};
}

std::string_view StatName(StatOptions stat) {
    const auto index = static_cast<size_t>(stat);
    // A negative number wraps to a huge index in the cast, so this one bound turns it away as
    // well.
    return index < kStatNames.size() ? kStatNames[index] : std::string_view{};
}

std::optional<StatOptions> StatByName(std::string_view name) {
    for (size_t i = 0; i < kStatNames.size(); ++i)
        if (kStatNames[i] == name) return static_cast<StatOptions>(i);
    return std::nullopt;
}

}  // namespace DailyChallenges
