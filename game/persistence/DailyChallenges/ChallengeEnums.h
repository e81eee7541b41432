#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace DailyChallenges {

// Written as numbers in the records.
enum class ChallengeTypes : int32_t { Fill = 0, Toggle = 1 };
enum class GoalType : int32_t { Set = 0, Variable = 1 };
enum class ModifierType : int32_t { Percentage = 0, Add = 1, Subtract = 2, None = 3 };
enum class ConditionType : int32_t { GreaterThan = 0, LesserThan = 1, Equals = 2 };
enum class RewardAmountType : int32_t { Percentage = 0, Integer = 1, Float = 2 };

// What play reports to the manager; a challenge names a member in its statType.
enum class StatOptions : int32_t {
    CarMerged = 0,
    CarBought = 1,
    LapDriven = 2,
    CarSpedUp = 3,
    CrateOpened = 4,
    CarUnlockedOfLevel = 5,
    CarMergedOfLevel = 6,
};

std::string_view StatName(StatOptions stat);
// None for a name that is no member.
std::optional<StatOptions> StatByName(std::string_view name);

}  // namespace DailyChallenges
