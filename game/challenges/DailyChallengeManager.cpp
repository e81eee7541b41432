/*
 * Keeps the player's challenge slots: fills them from the catalogue, works out their goals and
 * rewards, counts reported statistics against them and saves the record. All state sits in one
 * State, built on first use and reached through S(); outside the cohort, start-up, reports and
 * registration do nothing. Values that goals refer to must be registered before start-up computes
 * them, since a missing one raises ChallengeError. Once InitializeDailyChallengeManager has run,
 * UpdateStat moves the matching slots, marks those that reach their goal, calls the listeners and
 * saves.
 */
#include "game/challenges/DailyChallengeManager.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "game/challenges/ChallengeCustomValue.h"
#include "game/challenges/ChallengeData.h"
#include "game/challenges/RewardCustomValue.h"
#include "game/persistence/DailyChallenges/DataController.h"
#include "game/sdk/PublisherCohorts.h"

namespace DailyChallenges {

namespace {
std::string Num(double value) {
    return ActiveChallenge::FormatNumber(value);
}
std::string Flag(bool value) {
    return value ? "True" : "False";
}
}  // namespace

// The returned reference, and anything taken from inside it, is valid only until Reset().
DailyChallengeManager::State& DailyChallengeManager::S() {
    if (!state_) SetUp();
    return *state_;
}

// The cohort is asked once per run, at the first use.
void DailyChallengeManager::SetUp() {
    state_.emplace(State{});  // not emplace(): clang 14 judges State not default-constructible here
    state_->challengesActive = PublisherCohorts::IsInCohort(kCohort);
}

void DailyChallengeManager::Reset() {
    // Drops the record, the registrations and the listeners without saving. The next use asks for
    // the cohort again, and listener ids restart, so an id from before must not be used to remove
    // a listener afterwards.
    state_.reset();
}

bool DailyChallengeManager::ChallengesActive() {
    return S().challengesActive;
}

bool DailyChallengeManager::Initialized() {
    return S().initialized;
}

// Turns a ChallengeError into a log entry and a false result. Other exceptions pass through, and
// whatever the step changed before it threw stays changed.
bool DailyChallengeManager::Guarded(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const ChallengeError& error) {
        engine::Log::Error(error.what());
        return false;
    }
}

// --- start-up and the file ---------------------------------------------------------------------

void DailyChallengeManager::InitializeDailyChallengeManager() {
    State& s = S();
    // Repeated calls are harmless: only the first one inside the cohort loads or creates a record.
    if (s.initialized || !s.challengesActive) return;
    if (engine::Settings::HasKey(kFirstLaunchKey)) {
        LoadChallenges();
    } else {
        Guarded(&InitChallenges);
    }
    // The key is set even when InitChallenges failed. The next run then goes through
    // LoadChallenges, which starts a fresh record if it finds none to read.
    engine::Settings::SetInt(kFirstLaunchKey, 1);
    engine::Settings::Save();
    // Set last, so UpdateStat ignores reports until the record is in place.
    s.initialized = true;
}

void DailyChallengeManager::InitChallenges() {
    const ChallengeData& data = ChallengeData::Instance();
    ChallengeSaveData record;
    record.mainRewardProgress = 0;
    const int rewardCount = static_cast<int>(data.mainRewards.size());
    if (data.mainRewardRandomOrder && rewardCount > 0)
        record.mainRewardIndex = engine::Random::Range(0, rewardCount);
    engine::Log::Info("InitChallenges! reward index:" + std::to_string(record.mainRewardIndex) +
                      " ChallengeData.Instance.mainRewardRandomOrder:" + Flag(data.mainRewardRandomOrder));
    // A main reward track without rewards would point at nothing: it stays off.
    record.mainRewardActive = data.mainRewardActive && rewardCount > 0;
    if (record.mainRewardActive)
        record.currentReward = data.mainRewards[static_cast<size_t>(record.mainRewardIndex)];
    record.reRollsActive = data.rerollAvailable;
    // The record must be in the state before the next steps, because FillMissingSlots and
    // GetChallengeData dereference the stored one without a check.
    S().challengeSaveData = std::move(record);
    if (data.rerollAvailable) ResetRerolls();
    FillMissingSlots();
    // Needs the slots to exist already. A missing custom value throws here, and the save below is
    // then skipped.
    GetChallengeData();
    DebugPrintActiveChallenges();
    SaveChallenges();
}

// Slots are filled in order, so the ones filled first count for the duplicate rule of the next.
void DailyChallengeManager::FillMissingSlots() {
    ChallengeSaveData& record = *S().challengeSaveData;
    const engine::DateTime now = engine::Clock::CorrectedNow();
    // Starts at the current slot count, so existing slots are untouched: with 2 slots and a
    // catalogue asking for 3, only index 2 is added. A smaller catalogue amount removes nothing.
    for (int i = static_cast<int>(record.activeChallenges.size());
         i < ChallengeData::Instance().dailyChallengeAmount; ++i) {
        Challenge picked = GetUnlockedChallenge();
        record.activeChallenges.emplace_back(std::move(picked), false, now, i, false, false);
    }
}

// A missing or unreadable file while the first-launch key is set starts a fresh record
// instead of leaving the manager without one; an unreadable file is kept aside first.
void DailyChallengeManager::LoadChallenges() {
    std::optional<ChallengeSaveData> record = DataController::LoadRecord<ChallengeSaveData>();
    if (!record) {
        engine::Log::Warning("LoadChallenges: no readable challenge record; starting a fresh one");
        Guarded(&InitChallenges);
        return;
    }
    S().challengeSaveData = std::move(record);
    // A catalogue that now asks for more slots than the record has gets them filled.
    const size_t before = S().challengeSaveData->activeChallenges.size();
    // Only the added slots are computed; restored ones keep their saved goals even if the custom
    // values behind them have changed since. Each slot is guarded by itself, so one missing value
    // does not stop the others.
    if (Guarded(&FillMissingSlots))
        for (size_t i = before; i < S().challengeSaveData->activeChallenges.size(); ++i)
            Guarded([i] { ComputeValues(S().challengeSaveData->activeChallenges[i]); });
}

void DailyChallengeManager::SaveChallenges() {
    const ChallengeSaveData* record = GetSaveData();
    if (!record) return;
    const std::string first = record->activeChallenges.empty()
                                  ? std::string()
                                  : record->activeChallenges[0].challenge.challengeName;
    engine::Log::Info("Starting SaveChallenges! first challenge:" + first);
    DataController::Save(*record);
}

void DailyChallengeManager::SaveChallengeData() {
    if (S().challengesActive) SaveChallenges();
}

ChallengeSaveData* DailyChallengeManager::GetSaveData() {
    State& s = S();
    return s.challengeSaveData ? &*s.challengeSaveData : nullptr;
}

// Maps an ID to a position in the list and returns null when it is out of range or no record
// exists. The pointer must not be kept while slots are added, as the vector may move its elements.
ActiveChallenge* DailyChallengeManager::Slot(int challengeID) {
    ChallengeSaveData* record = GetSaveData();
    if (!record || challengeID < 0 || challengeID >= static_cast<int>(record->activeChallenges.size()))
        return nullptr;
    return &record->activeChallenges[static_cast<size_t>(challengeID)];
}

bool DailyChallengeManager::ChallengesCompleted() {
    const ChallengeSaveData* record = S().challengesActive ? GetSaveData() : nullptr;
    if (!record) return false;
    // Looks for a reward still to be claimed: a completed slot that was already collected does not
    // count.
    for (const ActiveChallenge& slot : record->activeChallenges)
        if (slot.completed && !slot.collected) return true;
    return false;
}

// --- values --------------------------------------------------------------------------------------

void DailyChallengeManager::ComputeValues(ActiveChallenge& slot) {
    // Any of these lookups can throw ChallengeError, leaving the later values as they were.
    // Callers therefore run this inside Guarded or a step that is guarded.
    slot.finalChallengeGoal = GetVariableValues(slot.challenge.goalData);
    if (slot.challenge.hasSecondValue)
        slot.finalSecondValue = GetVariableValues(slot.challenge.specificGoalData);
    slot.finalRewardValue = GetVariableValues(slot.challenge.dailyReward.generalRewardData.variableData);
}

void DailyChallengeManager::GetChallengeData() {
    ChallengeSaveData& record = *S().challengeSaveData;
    for (ActiveChallenge& slot : record.activeChallenges) ComputeValues(slot);
    if (record.mainRewardActive)
        record.mainRewardAmount = GetVariableValues(record.currentReward.generalRewardData.variableData);
}

// A Set value is used as it stands; a Variable one reads a live game value and adjusts it. With a
// live value of 240 and a modifier of 50, Percentage gives about 120, Add gives 290 and Subtract
// gives 190.
double DailyChallengeManager::GetVariableValues(const VariableData& variableData) {
    switch (variableData.goalType) {
        case GoalType::Set:
            return variableData.statValue;
        case GoalType::Variable: {
            const double v = GetChallengeValueByName(variableData.variableGoalType);
            switch (variableData.variableGoalModifierType) {
                case ModifierType::Percentage:
                    return v * static_cast<double>(variableData.variableModifier * 0.01f);
                case ModifierType::Add:
                    return v + variableData.variableModifier;
                case ModifierType::Subtract:
                    return v - variableData.variableModifier;
                default:
                    return v;
            }
        }
    }
    return 0;
}

// --- progress ------------------------------------------------------------------------------------

void DailyChallengeManager::UpdateStat(StatOptions statName, double value, int32_t secondValue) {
    State& s = S();
    if (!s.challengesActive || !s.initialized || !s.challengeSaveData) return;
    // Runs before the loop takes references to the slots.
    UpdateDailyChallenges();
    const std::string_view name = StatName(statName);
    bool completedOne = false;
    for (ActiveChallenge& slot : s.challengeSaveData->activeChallenges) {
        // Completed and cooling slots are skipped, so a finished challenge gathers no further
        // progress and its listeners are not called again by later reports.
        if (slot.completed || slot.coolDownActive || slot.challenge.statType != name) continue;
        // A challenge with a second value counts only reports that carry exactly that number.
        if (slot.challenge.hasSecondValue && slot.finalSecondValue != secondValue) continue;
        // Fill adds reports up while Toggle keeps only the latest. With a goal of 5, reports of 3
        // and then 4 complete a Fill challenge at 7, but leave a Toggle one at 4, still open.
        if (slot.challenge.challengeType == ChallengeTypes::Fill) {
            slot.challengeProgress += value;
        } else if (slot.challenge.challengeType == ChallengeTypes::Toggle) {
            slot.challengeProgress = value;
        }
        CompleteIfReached(slot);
        // Slots completed earlier never get this far, so a true value here means this report
        // completed one.
        completedOne = completedOne || slot.completed;
    }
    // Counting progress is not written on every report; a completion is, so a kill cannot
    // take back a challenge the player saw complete.
    if (completedOne) SaveChallenges();
}

void DailyChallengeManager::CompleteIfReached(ActiveChallenge& slot) {
    // The fraction of the goal is cut off before comparing: a goal of 7.9 is met at 7, and the
    // stored progress then becomes 7, even if the report overshot it.
    const double goal = static_cast<double>(static_cast<int64_t>(slot.finalChallengeGoal));
    if (slot.challengeProgress < goal) return;
    slot.completed = true;
    slot.challengeProgress = goal;
    // Listeners may come and go while the event runs.
    const auto listeners = S().challengeCompletedEvent;
    for (const auto& [id, call] : listeners)
        if (call) call();
    engine::Log::Info("Challenge " + slot.challenge.challengeName +
                      " Completed! Waiting till reward is claimed on reward screen!");
}

int DailyChallengeManager::AddOnChallengeCompleteListener(std::function<void()> call) {
    State& s = S();
    // The caller must keep this id, as it is the only handle for removing the listener.
    const int id = s.nextListener++;
    s.challengeCompletedEvent[id] = std::move(call);
    return id;
}

void DailyChallengeManager::RemoveOnChallengeCompleteListener(int id) {
    S().challengeCompletedEvent.erase(id);
}

// --- registration --------------------------------------------------------------------------------

namespace {

template <class T>
void Register(std::map<std::string, engine::Ref<T>>& map, T* component, const std::string& name,
              const char* what, const char* sizeName) {
    auto it = map.find(name);
    // A live entry wins over a newcomer, while an entry whose component is gone is simply
    // replaced.
    if (it != map.end() && it->second) {
        engine::Log::Error(std::string("Registering ") + what + " type:" + name +
                           " failed: it is already registered; the first one stays");
        return;
    }
    map[name] = engine::Ref<T>(component);
    engine::Log::Info(std::string("Registering ") + what + " type:" + name + " " + sizeName +
                      " size:" + std::to_string(map.size()));
}

// Only the component that registered a name withdraws it: a second one refused at its
// start must not take the first one's registration with it when it goes.
template <class T>
void Release(std::map<std::string, engine::Ref<T>>& map, T* component, const std::string& name,
             const char* what, const char* sizeName) {
    auto it = map.find(name);
    // An entry whose component is already gone may be cleared by any component with that name.
    if (it == map.end() || (it->second && it->second.get() != component)) return;
    map.erase(it);
    engine::Log::Info(std::string("Released ") + what + " type:" + name + " " + sizeName +
                      " size:" + std::to_string(map.size()));
}

template <class T>
T* Lookup(std::map<std::string, engine::Ref<T>>& map, const std::string& name) {
    // Dead entries are dropped when they are looked up. The result is a raw pointer to a scene
    // component, so use it at once and do not store it.
    auto it = map.find(name);
    if (it == map.end()) return nullptr;
    if (!it->second) {  // its scene is gone
        map.erase(it);
        return nullptr;
    }
    return it->second.get();
}

}  // namespace

void DailyChallengeManager::RegisterChallenge(ChallengeCustomValue* value) {
    if (!value || !S().challengesActive) return;
    Register(S().customValues, value, value->ValueName(), "challenge", "customValueTypes");
}

void DailyChallengeManager::ReleaseChallenge(ChallengeCustomValue* value) {
    if (!value || !S().challengesActive) return;
    // The name comes from a virtual call, so this has to run while the derived component is still
    // whole, as in OnDestroy, and not from a base destructor.
    Release(S().customValues, value, value->ValueName(), "challenge", "customValueTypes");
}

void DailyChallengeManager::RegisterReward(RewardCustomValue* reward) {
    if (!reward || !S().challengesActive) return;
    Register(S().customRewards, reward, reward->RewardName(), "reward", "customRewardTypes");
}

void DailyChallengeManager::ReleaseReward(RewardCustomValue* reward) {
    if (!reward || !S().challengesActive) return;
    Release(S().customRewards, reward, reward->RewardName(), "reward", "customRewardTypes");
}

RewardCustomValue* DailyChallengeManager::GetRewardValueByName(const std::string& name) {
    // Null stands both for an inactive feature and for an unregistered name, so callers have to
    // check it.
    if (!S().challengesActive) return nullptr;
    return Lookup(S().customRewards, name);
}

ChallengeCustomValue* DailyChallengeManager::GetChallengeValueObjectByName(const std::string& name) {
    engine::Log::Info("Getting challenge custom value: " + name);
    return Lookup(S().customValues, name);
}

float DailyChallengeManager::GetChallengeValueByName(const std::string& valueType) {
    ChallengeCustomValue* value = GetChallengeValueObjectByName(valueType);
    // Throws instead of returning 0, because a goal of 0 would be reached by a report of 0.
    if (!value)
        throw ChallengeError("Custom challenge value type :" + valueType +
                             " could not be found, must be active in the scene");
    return value->GetValue();
}

void DailyChallengeManager::GrantReward(const std::string& customRewardType, double rewardAmount) {
    RewardCustomValue* reward = GetRewardValueByName(customRewardType);
    // Nothing is paid when the reward component is absent; the caller learns of it through the
    // exception.
    if (!reward)
        throw ChallengeError("Custom reward type :" + customRewardType +
                             " could not be found, must be active in the scene");
    reward->GrantReward(rewardAmount);
}

// InitChallenges calls this after GetChallengeData, so the logged goals and rewards are the
// computed ones.
void DailyChallengeManager::DebugPrintActiveChallenges() {
    const ChallengeSaveData* record = GetSaveData();
    if (!record) return;
    for (const ActiveChallenge& slot : record->activeChallenges)
        engine::Log::Info("Challenge running!:" + slot.challenge.challengeName +
                          " Progress:" + Num(slot.challengeProgress) +
                          " Goal:" + Num(slot.finalChallengeGoal) + " reward:" + Num(slot.finalRewardValue) +
                          " completed:" + Flag(slot.completed) + " collected:" + Flag(slot.collected) +
                          " Waiting for timing:" + Flag(slot.coolDownActive) +
                          " unlockTime:" + slot.GetResetTime().ToIsoString());
}

}  // namespace DailyChallenges
