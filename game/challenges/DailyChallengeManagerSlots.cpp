// The slot side of the daily challenges: picking, collecting, the main reward, rerolls and
// the refresh of waiting slots.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "game/challenges/ChallengeData.h"
#include "game/challenges/DailyChallengeManager.h"

namespace DailyChallenges {

namespace {

// Reads the live value from the registered component, so an unregistered conditionType throws
// ChallengeError out of here and ends the whole pick, not just this entry. The comparisons are
// strict: a value of 5 against a GreaterThan 5 condition fails, and Equals needs an exact float
// match.
bool ConditionHolds(const UnlockCondition& condition) {
    const float value = DailyChallengeManager::GetChallengeValueByName(condition.conditionType);
    switch (condition.condition) {
        case ConditionType::GreaterThan:
            return value > condition.conditionValue;
        case ConditionType::LesserThan:
            return value < condition.conditionValue;
        case ConditionType::Equals:
            return value == condition.conditionValue;
    }
    // Reached only for a condition outside the three cases above, which then does not block the
    // challenge.
    return true;
}

// Matches by name over every slot, waiting and collected ones included. Without a record nothing
// counts as taken.
bool InASlot(const ChallengeSaveData* record, const std::string& name) {
    if (!record) return false;
    for (const ActiveChallenge& slot : record->activeChallenges)
        if (slot.challenge.challengeName == name) return true;
    return false;
}

// Each position swaps with a random one from itself to the end, so the upper bound of Range has to
// be exclusive for the index to stay in the list. With four entries i runs from 0 to 2; an empty
// or single-entry list is left alone.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (int i = 0; i + 1 < static_cast<int>(list.size()); ++i)
        std::swap(list[static_cast<size_t>(i)],
                  list[static_cast<size_t>(engine::Random::Range(i, static_cast<int>(list.size())))]);
}

// Cuts the time of day off the tick count: 1.5 days' worth of ticks becomes exactly 1 day.
engine::DateTime LocalMidnight(const engine::DateTime& local) {
    engine::DateTime midnight = local;
    midnight.ticks -= midnight.ticks % engine::DateTime::kTicksPerDay;
    return midnight;
}

// All three flags are needed: a completed slot that has not been claimed is not waiting, so the
// refresh never replaces a reward the player can still collect.
bool Waiting(const ActiveChallenge& slot) {
    return slot.coolDownActive && slot.completed && slot.collected;
}

}  // namespace

// --- picking -------------------------------------------------------------------------------------

Challenge DailyChallengeManager::GetUnlockedChallenge() {
    const ChallengeData& data = ChallengeData::Instance();
    // A copy of the catalogue, which is why the entries can be shuffled and moved out below
    // without touching the shared data.
    std::vector<Challenge> list = data.GetAllChallenges();
    Shuffle(list);
    const ChallengeSaveData* record = GetSaveData();
    // The first entry of the shuffled list that passes wins. With preventActiveDuplicates on, a
    // slot being replaced still holds its old challenge here, so a reroll cannot return the one it
    // discards.
    for (Challenge& entry : list) {
        if (data.preventActiveDuplicates && InASlot(record, entry.challengeName)) continue;
        if (!entry.hasUnlockConditions) return std::move(entry);
        bool unlocked = true;
        for (const UnlockCondition& condition : entry.unlockConditions) {
            if (!ConditionHolds(condition)) {
                unlocked = false;
                break;
            }
        }
        if (unlocked) return std::move(entry);
    }
    throw ChallengeError(kNoChallengeError);
}

// resetTime stays: a waiting slot's is already past, a rerolled one's does not matter.
void DailyChallengeManager::GetNewChallenge(ActiveChallenge& slot) {
    // The pick comes before any write to the slot: when it throws, the old challenge and its
    // progress are still whole.
    Challenge picked = GetUnlockedChallenge();
    slot.completed = false;
    slot.collected = false;
    slot.coolDownActive = false;
    slot.challengeProgress = 0;
    slot.challenge = std::move(picked);
    ComputeValues(slot);
}

// --- collecting ----------------------------------------------------------------------------------

// The slot's timeout is set before the main reward is counted, so a main reward that cannot
// be granted leaves a waiting slot (and the points, to be granted with the next claim)
// rather than a collected slot that never comes back. The record is written at once: a
// claim lost to a kill would hand out the same reward twice.
void DailyChallengeManager::CollectDailyChallenge(int challengeID) {
    if (!S().challengesActive) return;
    ActiveChallenge* slot = Slot(challengeID);
    // Marking the slot collected below makes a second claim stop here.
    if (!slot || !slot->completed || slot->collected) return;
    engine::Log::Info("Collecting reward for challenge:" + slot->challenge.challengeName);
    // A failed grant returns before the slot is marked, so the reward can be claimed again later.
    if (!Guarded([slot] {
            GrantReward(slot->challenge.dailyReward.generalRewardData.GetRewardType(),
                        slot->finalRewardValue);
        }))
        return;
    slot->collected = true;
    SetChallengeTimeout(*slot);
    // Guarded on its own, so that a failure in the main reward still reaches the save below with
    // the slot's claim recorded.
    if (ChallengeData::Instance().mainRewardActive) Guarded([slot] { GrantMainRewardProgress(*slot); });
    SaveChallenges();
}

// challengeResetTime is in minutes: a setting of 90 puts the reset time 5400 seconds ahead. With
// completed and collected already set by the claim, coolDownActive makes the slot count as
// waiting.
void DailyChallengeManager::SetChallengeTimeout(ActiveChallenge& slot) {
    const engine::DateTime now = engine::Clock::CorrectedNow();
    slot.coolDownActive = true;
    slot.SetResetTime(now.AddSeconds(ChallengeData::Instance().challengeResetTime * 60.0));
    engine::Log::Info("Challenge timeout set:" + slot.GetResetTime().ToIsoString() +
                      " currentTime:" + now.ToIsoString());
}

// --- the main reward -----------------------------------------------------------------------------

void DailyChallengeManager::GrantMainRewardProgress(ActiveChallenge& slot) {
    ChallengeSaveData* record = GetSaveData();
    if (!record || !record->mainRewardActive) return;
    record->mainRewardProgress += slot.challenge.mainRewardProgress;
    CheckMainRewardProgress();
}

// Pays out at most one main reward per call and carries the surplus over: 13 points against a goal
// of 10 leave 3 for the next one. The grant runs before the subtraction, so a grant that throws
// keeps the points. The goal must be subtracted before SetNextMainReward replaces currentReward,
// and the new amount is worked out after it, from the new reward's data.
void DailyChallengeManager::CheckMainRewardProgress() {
    ChallengeSaveData* record = GetSaveData();
    if (!record || record->mainRewardProgress < record->currentReward.goal) return;
    engine::Log::Info(
        "Main reward is completed! Granting reward! Progress:" + std::to_string(record->mainRewardProgress) +
        " goal:" + std::to_string(record->currentReward.goal));
    GrantReward(record->currentReward.generalRewardData.GetRewardType(), record->mainRewardAmount);
    record->mainRewardProgress -= record->currentReward.goal;
    SetNextMainReward();
    record->mainRewardAmount = GetVariableValues(record->currentReward.generalRewardData.variableData);
}

// Moves to the next entry either at random or in catalogue order. In order, the last entry repeats
// once reached: with three entries the index goes 0, 1, 2, 2. An empty catalogue leaves the
// current reward in place.
void DailyChallengeManager::SetNextMainReward() {
    ChallengeSaveData* record = GetSaveData();
    const ChallengeData& data = ChallengeData::Instance();
    const int count = static_cast<int>(data.mainRewards.size());
    if (!record || count == 0) return;
    if (data.mainRewardRandomOrder) {
        int index = engine::Random::Range(0, count);
        // Redraws while the same index comes up and repeats are not allowed. The limit ends the
        // loop when no other index exists, as with a single entry whose index is already current.
        for (int redraws = 0; index == record->mainRewardIndex && !data.mainRewardRepeatPossible; ++redraws) {
            if (redraws == kMainRewardTries) throw ChallengeError(kNoMainRewardError);
            index = engine::Random::Range(0, count);
        }
        record->mainRewardIndex = index;
    } else if (record->mainRewardIndex + 1 < count) {
        ++record->mainRewardIndex;
    }
    // Covers a stored index beyond the end of the catalogue: 5 with three entries becomes 2.
    if (record->mainRewardIndex >= count) record->mainRewardIndex = count - 1;
    record->currentReward = data.mainRewards[static_cast<size_t>(record->mainRewardIndex)];
}

// --- rerolls and the refresh ---------------------------------------------------------------------

void DailyChallengeManager::ReRollChallenge(int challengeID) {
    ChallengeSaveData* record = S().challengesActive ? GetSaveData() : nullptr;
    if (!record) return;
    engine::Log::Info("Attempting to reroll challenge " + std::to_string(challengeID) +
                      " rerolls available:" + std::to_string(record->reRollsRemaining));
    ActiveChallenge* slot = Slot(challengeID);
    // Only a challenge still in progress can be rerolled; a completed one has to be claimed.
    if (!slot || slot->completed || slot->collected || record->reRollsRemaining <= 0) return;
    // A catalogue with nothing else to offer keeps the slot and the reroll.
    if (!Guarded([slot] { GetNewChallenge(*slot); })) return;
    // Charged only after the new challenge is in the slot.
    --record->reRollsRemaining;
    engine::Log::Info("Challenge slot:" + std::to_string(challengeID) +
                      " rerolled, new Challenge:" + slot->challenge.challengeName +
                      " rerolls remaining:" + std::to_string(record->reRollsRemaining));
    SaveChallenges();
}

// Sets the count rather than adding to it, so unused rerolls do not pile up. Storing midnight
// instead of the current time ties the next reset to the calendar day.
void DailyChallengeManager::ResetRerolls() {
    ChallengeSaveData* record = GetSaveData();
    if (!record) return;
    record->reRollsRemaining = ChallengeData::Instance().dailyRerolls;
    record->SetLastRerollTime(LocalMidnight(engine::Clock::CorrectedNow()));
}

void DailyChallengeManager::UpdateDailyChallenges() {
    ChallengeSaveData* record = S().challengesActive ? GetSaveData() : nullptr;
    if (!record) return;
    const engine::DateTime now = engine::Clock::CorrectedNow();
    for (ActiveChallenge& slot : record->activeChallenges) {
        // A reset time equal to now already counts as due. When the pick fails, the slot keeps
        // waiting and the next call tries again. Slots are filled one after another, so a
        // challenge just given to one is seen as taken when the next is picked.
        if (!Waiting(slot) || slot.GetResetTime() > now) continue;
        if (Guarded([&slot] { GetNewChallenge(slot); }))
            engine::Log::Info("Challenge slot:" + std::to_string(slot.challengeID) +
                              " updated new Challenge:" + slot.challenge.challengeName);
    }
    const engine::DateTime today = LocalMidnight(now);
    // Compares calendar days, not elapsed hours: from 23:59 to 00:01 is a full day between
    // midnights and resets the rerolls, while 00:01 to 23:59 gives 0. A clock set back gives a
    // negative difference and resets nothing.
    if (today.ticks - LocalMidnight(record->GetPreviousRerollTime()).ticks >= engine::DateTime::kTicksPerDay)
        ResetRerolls();
}

int32_t DailyChallengeManager::GetAvailableRerolls() {
    const ChallengeSaveData* record = S().challengesActive ? GetSaveData() : nullptr;
    return record ? record->reRollsRemaining : 0;
}

// The time the last waiting slot unlocks, despite the name: the reminder it sets tells of
// the slots once every one of them is back.
float DailyChallengeManager::GetEarliestChallengeTime() {
    const ChallengeSaveData* record = S().challengesActive ? GetSaveData() : nullptr;
    if (!record) return 0;
    const engine::DateTime now = engine::Clock::CorrectedNow();
    // Starting at 0 drops waits that have already run out, whose seconds are negative. Waits of
    // 300 and 7200 seconds give 7200.
    double latest = 0;
    for (const ActiveChallenge& slot : record->activeChallenges) {
        if (!Waiting(slot)) continue;
        const double seconds = slot.GetResetTime().SecondsSince(now);
        if (seconds > latest) latest = seconds;
    }
    return static_cast<float>(latest);
}

}  // namespace DailyChallenges
