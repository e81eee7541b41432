#pragma once
#include <cstdint>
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

    bool operator==(const ChallengeSaveData&) const = default;
    MD_JSON_RECORD(ChallengeSaveData, activeChallenges, mainRewardActive, currentReward, mainRewardProgress,
                   mainRewardAmount, mainRewardIndex, reRollsActive, reRollsRemaining,
                   previousReRollResetTime)

  private:
    int64_t previousReRollResetTime = 0;  // packed date-time
};

}  // namespace DailyChallenges
