/*
 * Brings the numbers, enums and times of a challenge record into range, and converts its reroll
 * time between the packed and the calendar form. Repair() cuts the slot list first, then walks the
 * slots and the main reward through helpers that each take a dotted field path, so a repair line
 * names the exact place it changed. One RepairLog travels through all the helpers, and its lines
 * become the result.
 */
#include "game/persistence/DailyChallenges/ChallengeSaveData.h"

#include <limits>
#include <string>

#include "game/persistence/PackedDateTime.h"
#include "game/persistence/RepairLog.h"

namespace DailyChallenges {

namespace {

constexpr double kMaxNumber = std::numeric_limits<double>::max();
constexpr int32_t kMaxCount = std::numeric_limits<int32_t>::max();

// Enums are stored as numbers; one that names no value reads as `fallback`.
template <class Enum>
void RepairEnum(RepairLog& repairs, const std::string& field, Enum& value, Enum last, Enum fallback) {
    using Number = std::underlying_type_t<Enum>;
    const auto number = static_cast<Number>(value);
    // This range test holds only while the enum runs from 0 to `last` without gaps, and a member
    // added at the end needs the `last` of its callers moved too. A goalType of 7 is noted as
    // outside "0..1" and becomes Set.
    if (number >= 0 && number <= static_cast<Number>(last)) return;
    repairs.Note(field, std::to_string(number), "0.." + std::to_string(static_cast<Number>(last)),
                 std::to_string(static_cast<Number>(fallback)));
    value = fallback;
}

void RepairVariable(RepairLog& repairs, const std::string& field, VariableData& data) {
    RepairEnum(repairs, field + ".goalType", data.goalType, GoalType::Variable, GoalType::Set);
    // The fallback here is the last member, None, and not number 0, which would be Percentage and
    // would change the goal.
    RepairEnum(repairs, field + ".variableGoalModifierType", data.variableGoalModifierType,
               ModifierType::None, ModifierType::None);
    repairs.ClampFinite(field + ".statValue", data.statValue, 0.0, kMaxNumber, 0.0);
    // A modifier may be negative, so the whole finite float range is allowed and only a value that
    // is not finite falls back to 0.
    repairs.ClampFinite(field + ".variableModifier", data.variableModifier,
                        -std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), 0.0f);
}

void RepairChallenge(RepairLog& repairs, const std::string& field, Challenge& challenge) {
    RepairEnum(repairs, field + ".challengeType", challenge.challengeType, ChallengeTypes::Toggle,
               ChallengeTypes::Fill);
    RepairVariable(repairs, field + ".goalData", challenge.goalData);
    RepairVariable(repairs, field + ".specificGoalData", challenge.specificGoalData);
    RepairVariable(repairs, field + ".dailyReward", challenge.dailyReward.generalRewardData.variableData);
    repairs.Clamp(field + ".mainRewardProgress", challenge.mainRewardProgress, 0, kMaxCount);
    for (size_t i = 0; i < challenge.unlockConditions.size(); ++i) {
        UnlockCondition& condition = challenge.unlockConditions[i];
        const std::string name = field + ".unlockConditions[" + std::to_string(i) + "]";
        RepairEnum(repairs, name + ".condition", condition.condition, ConditionType::Equals,
                   ConditionType::GreaterThan);
        repairs.ClampFinite(name + ".conditionValue", condition.conditionValue,
                            -std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), 0.0f);
    }
}

// A time off the calendar reads as the calendar's start: a cooldown from then is long over.
void RepairTime(RepairLog& repairs, const std::string& field, int64_t& packed) {
    if (PackedDateTime::InSpan(packed)) return;
    repairs.Note(field, std::to_string(packed), "the calendar", "0001-01-01");
    // The kind bit alone means zero ticks, marked as local time, which is the date named in the
    // note.
    packed = static_cast<int64_t>(PackedDateTime::kLocalKindBit);
}

}  // namespace

std::vector<std::string> ChallengeSaveData::Repair() {
    RepairLog repairs;
    if (activeChallenges.size() > kMaxSlots) {
        // The surplus has to be counted before the resize: 103 slots are noted as 3 dropped.
        // Cutting first also keeps the loop below from repairing slots that are about to go.
        repairs.Dropped(std::to_string(activeChallenges.size() - kMaxSlots) + " challenge slots beyond " +
                        std::to_string(kMaxSlots));
        activeChallenges.resize(kMaxSlots);
    }
    for (size_t i = 0; i < activeChallenges.size(); ++i) {
        ActiveChallenge& slot = activeChallenges[i];
        const std::string name = "activeChallenges[" + std::to_string(i) + "]";
        const int32_t index = static_cast<int32_t>(i);
        // Both bounds are the index, so the clamp forces the id: a slot at position 2 with id 7
        // gets id 2.
        repairs.Clamp(name + ".challengeID", slot.challengeID, index, index);
        RepairChallenge(repairs, name + ".challenge", slot.challenge);
        repairs.ClampFinite(name + ".challengeProgress", slot.challengeProgress, 0.0, kMaxNumber, 0.0);
        repairs.ClampFinite(name + ".finalChallengeGoal", slot.finalChallengeGoal, 0.0, kMaxNumber, 0.0);
        repairs.ClampFinite(name + ".finalRewardValue", slot.finalRewardValue, 0.0, kMaxNumber, 0.0);
        repairs.ClampFinite(name + ".finalSecondValue", slot.finalSecondValue, 0.0, kMaxNumber, 0.0);
        int64_t resetTime = slot.PackedResetTime();
        RepairTime(repairs, name + ".resetTime", resetTime);
        // RepairTime worked on a local copy, so a changed time has to be written back; an
        // unchanged one skips the trip through Unpack.
        if (resetTime != slot.PackedResetTime()) slot.SetResetTime(PackedDateTime::Unpack(resetTime));
    }
    RepairVariable(repairs, "currentReward", currentReward.generalRewardData.variableData);
    repairs.Clamp("currentReward.goal", currentReward.goal, 0, kMaxCount);
    repairs.Clamp("mainRewardProgress", mainRewardProgress, 0, kMaxCount);
    repairs.ClampFinite("mainRewardAmount", mainRewardAmount, 0.0, kMaxNumber, 0.0);
    repairs.Clamp("mainRewardIndex", mainRewardIndex, 0, kMaxCount);
    repairs.Clamp("reRollsRemaining", reRollsRemaining, 0, kMaxCount);
    RepairTime(repairs, "previousReRollResetTime", previousReRollResetTime);
    // `lines` is a member of a local object, not a local itself, so without the move the vector
    // would be copied.
    return std::move(repairs.lines);
}

engine::DateTime ChallengeSaveData::GetPreviousRerollTime() const {
    return PackedDateTime::Unpack(previousReRollResetTime);
}

void ChallengeSaveData::SetLastRerollTime(const engine::DateTime& local) {
    previousReRollResetTime = PackedDateTime::Pack(local);
}

}  // namespace DailyChallenges
