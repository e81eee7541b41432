#pragma once
// The catalogue's plain records. Keys are written in declaration order and read by
// name; a missing key keeps the default.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Json.h"
#include "game/persistence/DailyChallenges/ChallengeEnums.h"

namespace DailyChallenges {

// A number that is fixed (Set: statValue) or taken from a live game value (Variable: the
// custom value component named variableGoalType, modified).
struct VariableData {
    GoalType goalType = GoalType::Set;
    double statValue = 0;
    std::string variableGoalType;
    ModifierType variableGoalModifierType = ModifierType::None;
    float variableModifier = 0;

    bool operator==(const VariableData&) const = default;
    MD_JSON_RECORD(VariableData, goalType, statValue, variableGoalType, variableGoalModifierType,
                   variableModifier)
};

struct UnlockCondition {
    std::string conditionType;
    ConditionType condition = ConditionType::GreaterThan;
    float conditionValue = 0;

    bool operator==(const UnlockCondition&) const = default;
    MD_JSON_RECORD(UnlockCondition, conditionType, condition, conditionValue)
};

struct GeneralRewardData {
    VariableData variableData;
    std::string rewardType;  // the class name of a reward component

    const std::string& GetRewardType() const { return rewardType; }
    bool operator==(const GeneralRewardData&) const = default;
    MD_JSON_RECORD(GeneralRewardData, variableData, rewardType)
};

struct DailyRewardData {
    GeneralRewardData generalRewardData;

    bool operator==(const DailyRewardData&) const = default;
    MD_JSON_RECORD(DailyRewardData, generalRewardData)
};

struct MainRewardData {
    int32_t goal = 0;
    std::string rewardTitle;
    std::string rewardDecription;
    GeneralRewardData generalRewardData;

    bool operator==(const MainRewardData&) const = default;
    MD_JSON_RECORD(MainRewardData, goal, rewardTitle, rewardDecription, generalRewardData)
};

// One catalogue entry. Texts may hold "{X}" (the goal) and "{Y}" (the second value).
struct Challenge {
    std::string challengeName;
    std::string challengeDescription;
    std::string statType;  // a StatOptions member by name
    ChallengeTypes challengeType = ChallengeTypes::Fill;
    VariableData goalData;
    bool hasSecondValue = false;
    VariableData specificGoalData;
    DailyRewardData dailyReward;
    int32_t mainRewardProgress = 0;
    bool hasUnlockConditions = false;
    std::vector<UnlockCondition> unlockConditions;

    bool operator==(const Challenge&) const = default;
    MD_JSON_RECORD(Challenge, challengeName, challengeDescription, statType, challengeType, goalData,
                   hasSecondValue, specificGoalData, dailyReward, mainRewardProgress, hasUnlockConditions,
                   unlockConditions)
};

}  // namespace DailyChallenges
