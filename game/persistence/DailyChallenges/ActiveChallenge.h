#pragma once
#include <cstdint>
#include <string>

#include "engine/platform/DateTime.h"
#include "engine/platform/Json.h"
#include "game/persistence/DailyChallenges/Challenge.h"

namespace DailyChallenges {

// The live state of one slot. The challenge is stored whole, so a slot keeps the
// definition it was picked with when the catalogue changes.
class ActiveChallenge {
  public:
    bool coolDownActive = false;
    Challenge challenge;
    int32_t challengeID = 0;
    bool completed = false;
    bool collected = false;
    double challengeProgress = 0;
    double finalChallengeGoal = 0;
    double finalRewardValue = 0;
    double finalSecondValue = 0;

    ActiveChallenge() = default;
    ActiveChallenge(Challenge challenge, bool coolDownActive, const engine::DateTime& resetTime,
                    int32_t challengeID, bool completed, bool collected);

    void SetResetTime(const engine::DateTime& local);
    engine::DateTime GetResetTime() const;
    int64_t PackedResetTime() const { return resetTime; }

    // The texts with "{X}" replaced by the goal and, only with a second value, "{Y}" by it.
    std::string GetChallengeName() const;
    std::string GetChallengeDescription() const;

    // The general number format: up to 15 significant digits, no trailing zeros (25, 2.5).
    static std::string FormatNumber(double value);
    static std::string FillPlaceholders(std::string text, double goal, bool hasSecondValue, double second);

    bool operator==(const ActiveChallenge&) const = default;
    MD_JSON_RECORD(ActiveChallenge, coolDownActive, challenge, resetTime, challengeID, completed, collected,
                   challengeProgress, finalChallengeGoal, finalRewardValue, finalSecondValue)

  private:
    int64_t resetTime = 0;  // packed date-time
};

}  // namespace DailyChallenges
