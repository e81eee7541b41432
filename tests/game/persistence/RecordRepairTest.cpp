/*
 * Checks how damaged save records are brought back into range, from the test for a single packed
 * time up to whole files. Two of the tests parse hand-written JSON through Read, call Repair,
 * compare the returned lines and the fields left behind, then repair again and expect no lines.
 * The last test goes through the file functions in a fresh data folder, where a record that fails
 * its checks is refused on saving and mended on loading.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "game/persistence/DailyChallenges/ChallengeSaveData.h"
#include "game/persistence/DailyChallenges/DataController.h"
#include "game/persistence/LevelData.h"
#include "game/persistence/PackedDateTime.h"
#include "game/persistence/SaveDataUtility.h"
#include "tests/support/FreshDataFolder.h"

namespace {

using DailyChallenges::ChallengeSaveData;

// Adding 2^63 takes off the kind bit and leaves 639342871203961452 ticks, so a negative packed
// value can still be a valid time.
constexpr int64_t kPacked2026 = -8584029165650814356;  // a focus change the game wrote on 2026-12-31
// The local kind bit and tick bits 10^17 beyond 9999-12-31: a wrapped negative of 1.4e18 ticks.
constexpr int64_t kPackedOffTheCalendar = -5967993060854775809;

// The text must be well-formed JSON, as the parsed value is dereferenced unchecked. A record that
// does not convert fails the test but yields a default T, because gtest's ASSERT macros cannot be
// used in a function that returns a value.
template <class T>
T Read(const char* json) {
    auto record = engine::Json::To<T>(*engine::Json::Parse(json).value);
    EXPECT_TRUE(record) << json;
    return record.value_or(T{});
}

TEST(PackedDateTimeSpan, HoldsTheCalendarAndNothingBeyondIt) {
    EXPECT_TRUE(PackedDateTime::InSpan(kPacked2026));
    EXPECT_TRUE(PackedDateTime::InSpan(0));
    // The calendar's first tick in the local kind: the kind must not count as part of the time.
    EXPECT_TRUE(
        PackedDateTime::InSpan(PackedDateTime::Pack(engine::DateTime{0, engine::DateTimeKind::Local})));
    EXPECT_TRUE(PackedDateTime::InSpan(std::numeric_limits<int64_t>::max()));  // one tick before year 1
    EXPECT_FALSE(
        PackedDateTime::InSpan(PackedDateTime::kMaxTicks + 1));  // a wrapped negative of 1.4e18 ticks
    EXPECT_FALSE(PackedDateTime::InSpan(kPackedOffTheCalendar));
}

// The huge 1e300 does not fit a float and is read as the largest one, so the line reports
// 3.40282347e+38 before the clamp to 86400. Lines come in key order, and within Main the clamp is
// reported ahead of the dropped record.
TEST(LevelDataRepair, HypermodeLeftIsClampedAndRecordsOffTheCalendarAreDropped) {
    auto record = Read<LevelSaveData>(R"({"levelData": {"keys": ["Main", "A2_Main"], "values": [
        {"list": [{"dateTimeString": -8584029165650814356, "focus": false},
                  {"dateTimeString": -5967993060854775809, "focus": true}], "hyperModeLeft": -3},
        {"list": [], "hyperModeLeft": 1e300}]}})");
    const auto lines = record.Repair();
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{
            "Record check: Main hyperModeLeft -3 is outside 0..86400, repaired to 0",
            "Record check: 1 records of Main with a time off the calendar, dropped",
            "Record check: A2_Main hyperModeLeft 3.40282347e+38 is outside 0..86400, repaired to 86400"}));
    ASSERT_EQ(record.levelData.Find("Main")->list.size(), 1u);
    EXPECT_EQ(record.levelData.Find("Main")->list[0].dateTimeString, kPacked2026);
    // Repaired values must pass the same checks, or every load would report them again.
    EXPECT_TRUE(record.Repair().empty());
}

TEST(ChallengeRecordRepair, CountsAmountsIdsEnumsAndTimesComeBackInRange) {
    auto damaged = Read<ChallengeSaveData>(R"({
        "activeChallenges": [
            {"challengeID": 7, "challengeProgress": -2, "finalRewardValue": 25, "resetTime": -5967993060854775809,
             "challenge": {"challengeType": 9, "goalData": {"goalType": -1, "variableGoalModifierType": 40}}},
            {"challengeID": 1, "challengeProgress": 3, "finalChallengeGoal": 10}
        ],
        "mainRewardProgress": -5, "mainRewardAmount": -1, "mainRewardIndex": -2, "reRollsRemaining": -1e20,
        "previousReRollResetTime": -8584029165650814356})");
    const auto lines = damaged.Repair();
    // Six lines come from the first slot (id, progress, reset time and three enums) and four from
    // the main reward and re-roll fields. The second slot and previousReRollResetTime are in range
    // and add none.
    EXPECT_EQ(lines.size(), 10u);
    const auto& slot = damaged.activeChallenges[0];
    // With two slots an id of 7 is out of range, while the second slot's id of 1 raises no line.
    EXPECT_EQ(slot.challengeID, 0);
    EXPECT_EQ(slot.challengeProgress, 0);
    EXPECT_EQ(slot.finalRewardValue, 25);
    // Only the span is checked here, not which time replaces the bad one.
    EXPECT_TRUE(PackedDateTime::InSpan(slot.PackedResetTime()));
    EXPECT_EQ(slot.challenge.challengeType, DailyChallenges::ChallengeTypes::Fill);
    EXPECT_EQ(slot.challenge.goalData.goalType, DailyChallenges::GoalType::Set);
    EXPECT_EQ(slot.challenge.goalData.variableGoalModifierType, DailyChallenges::ModifierType::None);
    EXPECT_EQ(damaged.activeChallenges[1].challengeProgress, 3);
    EXPECT_EQ(damaged.mainRewardProgress, 0);
    EXPECT_EQ(damaged.mainRewardAmount, 0);
    EXPECT_EQ(damaged.mainRewardIndex, 0);
    EXPECT_EQ(damaged.reRollsRemaining, 0);
    EXPECT_TRUE(damaged.Repair().empty());
}

TEST(ChallengeRecordRepair, SlotsBeyondAHundredAreDropped) {
    ChallengeSaveData record;
    // Each slot gets its own index as its id, so the ids give no lines of their own and the single
    // line for 5000 - 100 = 4900 dropped slots stands alone.
    record.activeChallenges.resize(5000);
    for (size_t i = 0; i < record.activeChallenges.size(); ++i)
        record.activeChallenges[i].challengeID = static_cast<int32_t>(i);
    const auto lines = record.Repair();
    EXPECT_EQ(record.activeChallenges.size(), ChallengeSaveData::kMaxSlots);
    EXPECT_EQ(lines, std::vector<std::string>{"Record check: 4900 challenge slots beyond 100, dropped"});
}

// Both files' writers refuse a record their loaders would repair, and their loaders repair it.
TEST(RecordFiles, AnUnsoundRecordIsNotWrittenAndALoadedOneIsRepaired) {
    FreshDataFolder dir;
    LevelSaveData sound;
    sound.levelData.Set("Main", {{{kPacked2026, false}}, 12.5f});
    SaveDataUtility::Save("/LevelData", sound);
    const std::string good = TempFolder::Read(dir / "LevelData");

    // NaN compares false with both 0 and 86400, so a check that only asks whether a value is below
    // or above the range would let it through.
    LevelSaveData unsound = sound;
    unsound.levelData.Find("Main")->hyperModeLeft = std::numeric_limits<float>::quiet_NaN();
    engine::LogCapture log;
    SaveDataUtility::Save("/LevelData", unsound);
    // Comparing the raw file text shows that the refused save left the earlier file untouched.
    EXPECT_EQ(TempFolder::Read(dir / "LevelData"), good);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "/LevelData fails its checks and is not written"));

    ChallengeSaveData challenges;
    challenges.mainRewardAmount = 40;
    DailyChallenges::DataController::Save(challenges);
    challenges.mainRewardAmount = -1;
    DailyChallenges::DataController::Save(challenges);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "fails its checks and is not written"));
    auto back = DailyChallenges::DataController::LoadRecord<ChallengeSaveData>();
    ASSERT_TRUE(back);
    // The 40 of the first save is still there, so the refused -1 did not replace it.
    EXPECT_EQ(back->mainRewardAmount, 40);

    // A damaged file written by hand is repaired as it is read.
    DailyChallenges::DataController::SaveJson(R"({"reRollsRemaining": -3})");
    back = DailyChallenges::DataController::LoadRecord<ChallengeSaveData>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->reRollsRemaining, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Record check: reRollsRemaining -3 is outside"));
}

}  // namespace
