#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Json.h"
#include "game/persistence/DailyChallenges/Challenge.h"

namespace DailyChallenges {

// The design-time catalogue "ChallengeData" (assets/challenges/ChallengeData.json), loaded on
// the first use of Instance() and kept for the run. A missing or broken file is logged and
// gives an empty catalogue with no slots, so the panel shows nothing rather than failing.
class ChallengeData {
  public:
    static constexpr const char* kAssetPath = "challenges/ChallengeData.json";

    std::vector<Challenge> challenges;
    int32_t challengeResetTime = 0;
    int32_t dailyChallengeAmount = 0;
    bool preventActiveDuplicates = false;
    bool rerollAvailable = false;
    int32_t dailyRerolls = 1;
    bool mainRewardActive = false;
    bool mainRewardRandomOrder = false;
    bool mainRewardRepeatPossible = false;
    std::vector<MainRewardData> mainRewards;
    std::vector<std::string> challengeTypes;
    std::vector<std::string> rewardTypes;

    static const ChallengeData& Instance();
    // Replaces the loaded catalogue (tests, tools); Reload() reads the asset again.
    static void SetInstance(ChallengeData data);
    static void Reload();
    // The asset text read as a catalogue; an empty one, with `error` set, when it is not one.
    static ChallengeData FromText(const std::string& text, std::string* error);

    int32_t AmountOfDailyChallenges() const { return dailyChallengeAmount; }
    int32_t ChallengeResetTime() const { return challengeResetTime; }
    bool DailyRerollsAvailbe() const { return rerollAvailable; }
    int32_t RerollsPerDay() const { return dailyRerolls; }
    bool PreventActiveDuplicates() const { return preventActiveDuplicates; }
    bool MainRewardActive() const { return mainRewardActive; }
    bool ShowRepeatsSetting() const { return mainRewardActive && mainRewardRandomOrder; }
    const std::vector<Challenge>& GetAllChallenges() const { return challenges; }

    MD_JSON_RECORD(ChallengeData, challenges, challengeResetTime, dailyChallengeAmount,
                   preventActiveDuplicates, rerollAvailable, dailyRerolls, mainRewardActive,
                   mainRewardRandomOrder, mainRewardRepeatPossible, mainRewards, challengeTypes, rewardTypes)
};

}  // namespace DailyChallenges
