/*
 * Checks the parts of the challenge feature that need no running manager: the texts on a card, the
 * crate count of a reward, the stored form of the record and the catalogue that ships with the
 * game. Tables of cases feed the text functions. The record is turned into JSON and back, and the
 * catalogue tests parse their text directly through FromText, so no installed catalogue plays a
 * part.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Resources.h"
#include "game/challenges/ChallengeData.h"
#include "game/challenges/DailyChallengeLayout.h"
#include "game/challenges/MassCrateDropReward.h"
#include "game/persistence/DailyChallenges/ChallengeSaveData.h"
#include "tests/support/CaseNames.h"

namespace {

using namespace DailyChallenges;

struct TextCase {
    const char* name;
    double goal;
    // The flag decides whether the second value is filled in; a case can set a second value and
    // still expect {Y} to stay.
    bool hasSecondValue;
    double second;
    const char* expected;
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

class Placeholders : public ::testing::TestWithParam<TextCase> {};

TEST_P(Placeholders, GoalAlwaysSecondValueOnlyWhenTheChallengeHasOne) {
    const TextCase& c = GetParam();
    ActiveChallenge slot;
    slot.challenge.challengeDescription = "Merge {X} of level {Y}";
    slot.challenge.hasSecondValue = c.hasSecondValue;
    // The text is filled from the goals worked out for the slot, not from the challenge's own goal
    // data.
    slot.finalChallengeGoal = c.goal;
    slot.finalSecondValue = c.second;
    EXPECT_EQ(slot.GetChallengeDescription(), c.expected);
}

// Whole goals print without a decimal point and 2.5 keeps its fraction.
INSTANTIATE_TEST_SUITE_P(Cases, Placeholders,
                         ::testing::Values(TextCase{"Both", 10, true, 5, "Merge 10 of level 5"},
                                           TextCase{"NoSecondValueKeepsY", 10, false, 5,
                                                    "Merge 10 of level {Y}"},
                                           TextCase{"TwoAndAHalf", 2.5, false, 0, "Merge 2.5 of level {Y}"},
                                           TextCase{"TwentyFive", 25, false, 0, "Merge 25 of level {Y}"}),
                         CaseNames::ByField(&TextCase::name));

struct TimerCase {
    const char* name;
    double seconds;
    const char* expected;
};

void PrintTo(const TimerCase& c, std::ostream* out) {
    *out << c.name;
}

class WaitingTimer : public ::testing::TestWithParam<TimerCase> {};

TEST_P(WaitingTimer, ShowsHoursAndMinutesRoundedUp) {
    EXPECT_EQ(DailyChallengeLayout::TimerText(GetParam().seconds), GetParam().expected);
}

// 3910 seconds are 1 hour, 5 minutes and 10 seconds, and the started minute counts in full. 3570
// seconds are 59.5 minutes, which round up to 60 and carry into the hour. A time already past
// shows as zero, not as a negative number.
INSTANTIATE_TEST_SUITE_P(Cases, WaitingTimer,
                         ::testing::Values(TimerCase{"OneHourFiveTen", 3910, "01:06"},
                                           TimerCase{"FiftyNineAndAHalfIsAnHour", 3570, "01:00"},
                                           TimerCase{"Due", -5, "00:00"}),
                         CaseNames::ByField(&TimerCase::name));

TEST(MassCrateDrop, ThreePointNineAsksForThreeCrates) {
    // The fraction is dropped, not rounded, and a negative amount asks for no crates.
    EXPECT_EQ(MassCrateDropReward::CrateCount(3.9), 3);
    EXPECT_EQ(MassCrateDropReward::CrateCount(-1), 0);
}

// The file's keys, in order, as stored challenge files have them; a record written before a
// catalogue change keeps its own challenge text.
TEST(ChallengeRecord, WritesItsKeysInOrderAndReadsBackWhole) {
    ChallengeSaveData record;
    ActiveChallenge slot({}, true,
                         engine::DateTime::FromCalendar({2026, 1, 2, 3, 4, 5}, engine::DateTimeKind::Local),
                         0, true, true);
    slot.challenge.challengeDescription = "Old text {X}";
    slot.finalChallengeGoal = 7;
    record.activeChallenges.push_back(slot);
    record.SetLastRerollTime(engine::DateTime::FromCalendar({2026, 1, 2}));
    // The ordered form keeps the keys in the order they were written, which the comparison below
    // depends on.
    const engine::OrderedJson json = engine::Json::From(record);
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"activeChallenges", "mainRewardActive", "currentReward",
                                        "mainRewardProgress", "mainRewardAmount", "mainRewardIndex",
                                        "reRollsActive", "reRollsRemaining", "previousReRollResetTime"}));
    EXPECT_LT(json["previousReRollResetTime"].get<int64_t>(), 0) << "a packed local time is negative";
    EXPECT_TRUE(json["activeChallenges"][0].contains("resetTime"));
    // The spelling is part of the stored format, so the key has to match letter for letter.
    EXPECT_TRUE(json["currentReward"].contains("rewardDecription"));
    std::optional<ChallengeSaveData> back = engine::Json::To<ChallengeSaveData>(json);
    ASSERT_TRUE(back);
    // Compares the whole record, so a field that is written but not read back shows up here.
    EXPECT_EQ(*back, record);
    // The description comes out of the record itself; no catalogue is consulted, and the stored
    // goal of 7 fills {X}.
    EXPECT_EQ(back->activeChallenges[0].GetChallengeDescription(), "Old text 7");
}

// The shipped catalogue is worth playing and names only statistics and components the game has.
TEST(ShippedCatalogue, ReportedStatisticsKnownComponentsAndAMainRewardTrack) {
    // The two literals join at compile time, so the path does not depend on the folder the test is
    // run from.
    const std::string path = MD_SOURCE_DIR "/assets/challenges/ChallengeData.json";
    std::string error;
    // An unreadable file becomes empty text, which cannot meet the size checks below.
    ChallengeData data = ChallengeData::FromText(engine::FileSystem::ReadAllText(path).value_or(""), &error);
    ASSERT_EQ(error, "");
    EXPECT_GE(data.challenges.size(), 12u);
    EXPECT_GE(data.mainRewards.size(), 3u);
    EXPECT_GT(data.dailyChallengeAmount, 0);
    // A catalogue that uses a new reward component needs its name added to this set.
    const std::set<std::string> rewards{"CurrencyReward", "FreeHypermodeReward", "MassCrateDropReward"};
    std::set<std::string> stats;
    int withLevel = 0;
    for (const Challenge& c : data.challenges) {
        EXPECT_TRUE(StatByName(c.statType)) << c.challengeName;
        EXPECT_TRUE(rewards.count(c.dailyReward.generalRewardData.rewardType)) << c.challengeName;
        stats.insert(c.statType);
        // The flag adds 1 for each challenge with a second value.
        withLevel += c.hasSecondValue;
    }
    // An exact count: when the game reports one more statistic, both this number and the catalogue
    // have to change.
    EXPECT_EQ(stats.size(), 7u) << "every reported statistic has a challenge";
    EXPECT_GE(withLevel, 2);
    EXPECT_GT(static_cast<int>(data.challenges.size()), data.dailyChallengeAmount)
        << "rerolls need more challenges than slots";
}

// A mass drop places one crate while it lies unopened, so a crate reward that promised more would pay less
// than its card shows.
TEST(ShippedCatalogue, EveryCrateRewardPromisesTheOneCrateADropPlaces) {
    const std::string path = MD_SOURCE_DIR "/assets/challenges/ChallengeData.json";
    std::string error;
    ChallengeData data = ChallengeData::FromText(engine::FileSystem::ReadAllText(path).value_or(""), &error);
    ASSERT_EQ(error, "");
    // Shared by daily and main rewards; rewards of another type pass unchecked.
    auto check = [](const auto& reward, const std::string& name) {
        if (reward.rewardType == "MassCrateDropReward") {
            // Reads the fixed amount, which CrateCount would turn into the number of crates.
            EXPECT_EQ(reward.variableData.statValue, 1) << name;
        }
    };
    for (const Challenge& c : data.challenges) check(c.dailyReward.generalRewardData, c.challengeName);
    for (const auto& main : data.mainRewards) check(main.generalRewardData, main.rewardTitle);
}

TEST(ShippedCatalogue, BrokenTextIsAnEmptyCatalogueWithAnError) {
    std::string error;
    // Well-formed JSON with a number where the list belongs, so the type is what fails. The result
    // has no challenges and no slots.
    ChallengeData data = ChallengeData::FromText("{\"challenges\": 3}", &error);
    EXPECT_NE(error, "");
    EXPECT_TRUE(data.challenges.empty());
    EXPECT_EQ(data.dailyChallengeAmount, 0);
}

}  // namespace
