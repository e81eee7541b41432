#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"
#include "engine/platform/Json.h"
#include "game/persistence/DailyChallenges/ActiveChallenge.h"
#include "game/persistence/DailyChallenges/Challenge.h"

namespace DailyChallenges {

// The whole challenge file: the slots, the main reward being worked towards (stored
// whole) and the reroll day.
class ChallengeSaveData {
  public:
    std::vector<ActiveChallenge> activeChallenges;  // index = challengeID
    bool mainRewardActive = false;
    MainRewardData currentReward;
    int32_t mainRewardProgress = 0;
    double mainRewardAmount = 0;
    int32_t mainRewardIndex = 0;
    bool reRollsActive = false;
    int32_t reRollsRemaining = 0;

    // The local midnight that started the current reroll day.
    engine::DateTime GetPreviousRerollTime() const;
    void SetLastRerollTime(const engine::DateTime& local);

    // Counts, progress and amounts are finite and not negative, each slot's id is its index,
    // enums are named values and times are on the calendar; at most kMaxSlots slots are kept.
    // One line per repair; the file's loader and writer call it (DataController).
    std::vector<std::string> Repair();
    static constexpr size_t kMaxSlots = 100;

    bool operator==(const ChallengeSaveData&) const = default;
    MD_JSON_RECORD(ChallengeSaveData, activeChallenges, mainRewardActive, currentReward, mainRewardProgress,
                   mainRewardAmount, mainRewardIndex, reRollsActive, reRollsRemaining,
                   previousReRollResetTime)

  private:
    int64_t previousReRollResetTime = 0;  // packed date-time
};

}  // namespace DailyChallenges
