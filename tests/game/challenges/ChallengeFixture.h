/*
 * Gives the challenge tests a manager whose catalogue, clock, files and components are under the
 * test's control. SetUp prepares all of these but does not start the manager; a test calls Start,
 * with a catalogue of its own or with the small one, and then reads the record through Slot,
 * Record and SlotOf. Manager, catalogue and clock are shared static state that outlives a test, so
 * TearDown puts each of them back.
 */
#pragma once
// A manager on a small catalogue of the test's own, in a fresh data folder, on a virtual clock
// that starts at noon, with a reward and a value component that record what reaches them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"
#include "game/challenges/ChallengeCustomValue.h"
#include "game/challenges/ChallengeData.h"
#include "game/challenges/DailyChallengeManager.h"
#include "game/challenges/RewardCustomValue.h"
#include "tests/support/FreshDataFolder.h"

namespace challenge_test {

using namespace DailyChallenges;

class RecordingReward : public RewardCustomValue {
  public:
    // Keeps each grant in order, so a reward paid twice shows as two entries.
    std::vector<double> granted;
    void GrantReward(double amount) override { granted.push_back(amount); }
    // Must match the rewardType set in MakeChallenge and MainReward, since the manager finds a
    // reward by this name.
    std::string RewardName() const override { return "CurrencyReward"; }
};

class FixedValue : public ChallengeCustomValue {
  public:
    // Public so that a test can change it after the start and see a condition stop holding.
    float value = 4;
    float GetValue() const override { return value; }
    std::string ValueName() const override { return "HighestUnlockedCar"; }
};

inline VariableData Fixed(double value) {
    VariableData v;
    v.statValue = value;
    return v;
}

inline Challenge MakeChallenge(const std::string& name, const std::string& stat, double goal,
                               ChallengeTypes type = ChallengeTypes::Fill) {
    Challenge c;
    c.challengeName = name;
    c.challengeDescription = name + " {X}";
    c.statType = stat;
    c.challengeType = type;
    c.goalData = Fixed(goal);
    c.dailyReward.generalRewardData.variableData = Fixed(100);
    c.dailyReward.generalRewardData.rewardType = "CurrencyReward";
    // Below the first main reward's goal of 10, so collecting one challenge pays its own 100 and
    // nothing more.
    c.mainRewardProgress = 4;
    return c;
}

inline MainRewardData MainReward(int goal, double amount) {
    MainRewardData reward;
    reward.goal = goal;
    reward.rewardTitle = "Chest " + std::to_string(goal);
    reward.generalRewardData.variableData = Fixed(amount);
    reward.generalRewardData.rewardType = "CurrencyReward";
    return reward;
}

// Two slots over three merge and purchase challenges, one reroll a day, an hour's wait.
inline ChallengeData SmallCatalogue() {
    ChallengeData data;
    data.challenges = {MakeChallenge("A", "CarMerged", 3), MakeChallenge("B", "CarBought", 3),
                       MakeChallenge("C", "LapDriven", 3)};
    // Two slots over three challenges leave one spare, which is what a reroll swaps in.
    data.dailyChallengeAmount = 2;
    // Counted in minutes: a collected slot waits 3600 seconds.
    data.challengeResetTime = 60;
    data.preventActiveDuplicates = true;
    data.rerollAvailable = true;
    data.dailyRerolls = 1;
    data.mainRewardActive = true;
    data.mainRewards = {MainReward(10, 500), MainReward(20, 900)};
    return data;
}

class ChallengeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // From noon, an hour's wait stays within the day and an advance of 13 hours crosses
        // midnight.
        engine::Clock::UseVirtualClock(engine::DateTime::FromCalendar({2026, 3, 10, 12, 0, 0}));
        // The hook captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        hook_ = engine::Log::AddHook([this](const engine::LogLine& line) {
            if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
        });
        DailyChallengeManager::Reset();
        ChallengeData::SetInstance(SmallCatalogue());
        reward = world.Create("Reward")->AddComponent<RecordingReward>();
        value = world.Create("Value")->AddComponent<FixedValue>();
    }
    void TearDown() override {
        engine::Log::RemoveHook(hook_);
        DailyChallengeManager::Reset();
        ChallengeData::Reload();
        engine::Clock::UseRealClock();
    }
    // The manager started on `data` with its components registered.
    void Start(ChallengeData data) {
        ChallengeData::SetInstance(std::move(data));
        Start();
    }
    void Start() {
        // Components are registered before the manager starts, because filling the slots can
        // already read a value component for a goal.
        DailyChallengeManager::RegisterReward(reward);
        DailyChallengeManager::RegisterChallenge(value);
        DailyChallengeManager::InitializeDailyChallengeManager();
    }
    // Needs a started manager inside the cohort, as the record is null otherwise; at() throws on
    // an index past the last slot.
    ActiveChallenge& Slot(size_t i) { return DailyChallengeManager::GetSaveData()->activeChallenges.at(i); }
    ChallengeSaveData& Record() { return *DailyChallengeManager::GetSaveData(); }
    // The slot holding the challenge of that name.
    int SlotOf(const std::string& name) {
        // Returns the slot's challengeID, which the tests use as its index, or -1 when no slot
        // holds the name.
        for (const ActiveChallenge& slot : Record().activeChallenges)
            if (slot.challenge.challengeName == name) return slot.challengeID;
        return -1;
    }
    // A catalogue of one challenge per slot, so the slots hold known challenges.
    static ChallengeData OnlyThese(std::vector<Challenge> challenges) {
        ChallengeData data = SmallCatalogue();
        // The size is read before the move below empties the list. As many slots as challenges,
        // without duplicates, puts each challenge in play, though in no promised slot.
        data.dailyChallengeAmount = static_cast<int32_t>(challenges.size());
        data.challenges = std::move(challenges);
        return data;
    }

    // Declared before the world, so the folder exists before the world is built and is destroyed
    // after it.
    FreshDataFolder dir;
    engine::World world;
    RecordingReward* reward = nullptr;
    FixedValue* value = nullptr;
    std::vector<std::string> errors;
    int hook_ = 0;
};

}  // namespace challenge_test
