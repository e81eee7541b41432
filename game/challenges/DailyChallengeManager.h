#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Object.h"
#include "game/persistence/DailyChallenges/ChallengeSaveData.h"

namespace DailyChallenges {

class ChallengeCustomValue;
class RewardCustomValue;

// A broken catalogue or a component missing from the scene; the message is the fixed text
// the log shows.
class ChallengeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The daily challenges of the whole run (it outlives the level scenes): creates or restores
// the record, picks challenges, turns reported statistics into progress, grants slot and main
// rewards through the registered reward components, runs the waiting slots and the daily
// rerolls, and writes the challenge file. Only for players in the cohort "TimelyChallenges";
// outside it every operation does nothing and no file is read or written.
//
// The operations a player or play triggers never throw: a ChallengeError from a broken
// catalogue is logged and leaves the record as it was.
class DailyChallengeManager {
  public:
    static constexpr const char* kCohort = "TimelyChallenges";
    static constexpr const char* kFirstLaunchKey = "DailyChallengeFirstLaunchKey";
    static constexpr const char* kNoChallengeError =
        "No challenge available to unlock, make sure the challenge data settings are valid.";
    static constexpr const char* kNoMainRewardError =
        "No new reward could be found in 2000 tries, please check your challenge settings.";
    static constexpr int kMainRewardTries = 2000;

    static void InitializeDailyChallengeManager();
    static ChallengeSaveData* GetSaveData();
    static void SaveChallengeData();
    static bool ChallengesCompleted();
    static void UpdateStat(StatOptions statName, double value, int32_t secondValue);
    static void CollectDailyChallenge(int challengeID);
    static void ReRollChallenge(int challengeID);
    static void UpdateDailyChallenges();
    static int32_t GetAvailableRerolls();
    // Seconds until the last of the waiting slots unlocks; 0 when none waits.
    static float GetEarliestChallengeTime();

    static void RegisterChallenge(ChallengeCustomValue* value);
    static void ReleaseChallenge(ChallengeCustomValue* value);
    static void RegisterReward(RewardCustomValue* reward);
    static void ReleaseReward(RewardCustomValue* reward);
    static RewardCustomValue* GetRewardValueByName(const std::string& name);
    static ChallengeCustomValue* GetChallengeValueObjectByName(const std::string& name);
    // Throw ChallengeError when the component is not registered.
    static float GetChallengeValueByName(const std::string& valueType);
    static double GetVariableValues(const VariableData& variableData);
    static void GrantReward(const std::string& customRewardType, double rewardAmount);

    static int AddOnChallengeCompleteListener(std::function<void()> call);
    static void RemoveOnChallengeCompleteListener(int id);
    static void DebugPrintActiveChallenges();

    static bool ChallengesActive();
    static bool Initialized();
    // Back to the state before the first use, so the next use asks the cohort again (tests).
    static void Reset();

    // Internal steps, public for the tests of their rules.
    static Challenge GetUnlockedChallenge();
    static void SetNextMainReward();
    static void CheckMainRewardProgress();

  private:
    static void SetUp();
    static void InitChallenges();
    static void LoadChallenges();
    static void SaveChallenges();
    static void GetChallengeData();
    static void ComputeValues(ActiveChallenge& slot);
    static void GetNewChallenge(ActiveChallenge& slot);
    static void ResetRerolls();
    static void SetChallengeTimeout(ActiveChallenge& slot);
    static void GrantMainRewardProgress(ActiveChallenge& slot);
    static void CompleteIfReached(ActiveChallenge& slot);
    static ActiveChallenge* Slot(int challengeID);
    static void FillMissingSlots();
    // Runs `step`, logging a ChallengeError instead of passing it on; false when it failed.
    static bool Guarded(const std::function<void()>& step);

    struct State {
        std::optional<ChallengeSaveData> challengeSaveData;
        std::map<std::string, engine::Ref<ChallengeCustomValue>> customValues;
        std::map<std::string, engine::Ref<RewardCustomValue>> customRewards;
        std::map<int, std::function<void()>> challengeCompletedEvent;
        int nextListener = 1;
        bool initialized = false;
        bool challengesActive = false;
    };
    static State& S();
    inline static std::optional<State> state_;
};

}  // namespace DailyChallenges
