/*
 * Tests the save record from end to end: what a return after time away pays, how timers, counters
 * and the board are restored, and how the live game is captured and turned into JSON and back. The
 * tests fill a record, pass it with a fake host to one of the load methods, and read the outcome
 * from the host's fields. Time is never read from a real clock: the host has a fixed "now", and a
 * record is dated relative to it. LoadGeneralData restores timers and balance, LoadParkingSpotData
 * fills the list of racers, and LoadOnlyTime uses that list when it pays idle earnings.
 */
#include "game/persistence/GameData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "tests/game/persistence/FakeGameDataHost.h"
#include "tests/support/CaseNames.h"

namespace {

using Quarrystone::Ferrowind::Value;

// Writes an instant in the same JSON form that the record keeps in timeString, so the loader
// parses it as it would a real save.
std::string TimeStringAt(const engine::DateTime& instant) {
    return engine::Json::Compact(engine::OrderedJson(GameData::JsonDateTime::FromDateTime(instant)));
}

// Turns a mantissa and a power of ten into a plain number, so 1.75 with exponent 3 and 1750 with
// exponent 0 compare as equal.
double Amount(Value value) {
    return value.value() * std::pow(10.0, static_cast<double>(value.coreExponent));
}

// A record saved `secondsAway` before the fake host's "now".
GameData SavedAgo(const FakeGameDataHost& host, double secondsAway) {
    GameData data;
    // A negative secondsAway dates the save after "now": -3600 gives a record from one hour ahead,
    // which stands for a clock that was turned back.
    data.timeString = TimeStringAt(host.now.AddSeconds(-secondsAway));
    return data;
}

// An expected amount of 0 has a special meaning in the test: no popup may appear and the balance
// must stay as it was.
struct IdleCase {
    const char* name;
    double secondsAway;
    double expectedEarnings;
};

void PrintTo(const IdleCase& c, std::ostream* out) {
    *out << c.name;
}

class IdleEarnings : public testing::TestWithParam<IdleCase> {};

// 100 per second, a cap of 480 minutes and a multiplier of 0.01.
TEST_P(IdleEarnings, PaysTheDecayedRateForWholeMinutesUpToTheCap) {
    FakeGameDataHost host;
    host.ratePerSecond = Value(100);
    host.currCurrency = Value(1000);
    // The list of racers stays empty here, so the rate comes from the host's ratePerSecond.
    GameData data = SavedAgo(host, GetParam().secondsAway);
    std::vector<int32_t> racerIDs;
    data.LoadOnlyTime(host, racerIDs);

    const double expected = GetParam().expectedEarnings;
    if (expected == 0) {
        EXPECT_TRUE(host.popups.empty());
        EXPECT_DOUBLE_EQ(Amount(host.currCurrency), 1000);
        return;
    }
    ASSERT_EQ(host.popups.size(), 1u);
    EXPECT_NEAR(Amount(host.popups[0]), expected, 0.01);
    EXPECT_NEAR(Amount(host.currCurrency), 1000 + expected, 0.01);
    // Idle pay must reach both the balance and the lifetime total, while the popup shows the
    // earnings without the 1000 that was already there.
    EXPECT_NEAR(Amount(host.lifetimeEarnings), expected, 0.01);
}

// The rate falls in a straight line over the 480 minutes, and the average of its start and end is
// paid. After 30 minutes it stands at 1 - 30/480 = 0.9375, the average is 0.96875, and 100 * 60 *
// 0.96875 * 0.01 * 30 = 1743.75. Ten hours count as 480 minutes with an average of 0.5, which
// gives 30 a minute, or 14,400.
INSTANTIATE_TEST_SUITE_P(GameData, IdleEarnings,
                         testing::Values(IdleCase{"ThirtyMinutes", 30 * 60,
                                                  100 * 60 * ((1 - 30.0 / 480 + 1) * 0.5 * 0.01) * 30},
                                         IdleCase{"TenHoursStopsAtTheCap", 10 * 3600, 14400},
                                         IdleCase{"FiftyNineSecondsIsNoWholeMinute", 59, 0},
                                         IdleCase{"ClockTurnedBackPaysNothing", -3600, 0}),
                         CaseNames::ByField(&IdleCase::name));

// Without the decay, 30 minutes would pay exactly 100 * 60 * 0.01 * 30 = 1800. The bounds catch a
// decay that is missing or far too strong without repeating the formula.
TEST(GameData, ThirtyMinutesIsALittleBelowEighteenHundred) {
    const double earnings = Amount(GameData::IdleEarnings(30, Value(100), 480, 0.01f));
    EXPECT_LT(earnings, 1800);
    EXPECT_GT(earnings, 1700);
}

// At 179 seconds two whole minutes have passed, which would normally pay. The missing popup is
// therefore due to the ad flag and not to the rounding down to minutes.
TEST(GameData, ReturnWithinThreeMinutesOfAnAdPaysNothingAndClearsTheFlag) {
    FakeGameDataHost host;
    host.ratePerSecond = Value(100);
    host.justShownAd = true;
    GameData data = SavedAgo(host, 2 * 60 + 59);
    std::vector<int32_t> racerIDs;
    data.LoadOnlyTime(host, racerIDs);
    EXPECT_FALSE(host.justShownAd);
    EXPECT_TRUE(host.popups.empty());
}

// Exactly 180 seconds already counts as a normal return, so the limit itself is on the paying
// side. The flag is cleared here too, so it affects one return at most.
TEST(GameData, ReturnAfterThreeMinutesOfAnAdPaysNormally) {
    FakeGameDataHost host;
    host.ratePerSecond = Value(100);
    host.justShownAd = true;
    GameData data = SavedAgo(host, 3 * 60);
    std::vector<int32_t> racerIDs;
    data.LoadOnlyTime(host, racerIDs);
    EXPECT_FALSE(host.justShownAd);
    ASSERT_EQ(host.popups.size(), 1u);
    EXPECT_NEAR(Amount(host.popups[0]), Amount(GameData::IdleEarnings(3, Value(100), 480, 0.01f)), 1e-9);
}

TEST(GameData, RightAfterALoadTheRateComesFromTheRestoredRacers) {
    FakeGameDataHost host;
    host.ratePerSecond = Value(1);  // the board without its racers
    // The two rates add up to 100 and replace the host's rate of 1. Ten hours then pay the capped
    // 14,400; at a rate of 1 it would be 144, and at 101 it would be 14,544.
    host.pieceRate = {{3, Value(40)}, {5, Value(60)}};
    GameData data = SavedAgo(host, 10 * 3600);
    std::vector<int32_t> racerIDs{3, 5};
    data.LoadOnlyTime(host, racerIDs);
    ASSERT_EQ(host.popups.size(), 1u);
    EXPECT_NEAR(Amount(host.popups[0]), 14400, 0.01);
    // The list is used up by the call. With an empty list the rate comes from the host again, as
    // in the tests above.
    EXPECT_TRUE(racerIDs.empty());
}

// On the extra levels the seconds come from the host's earnings and not from the save time, which
// is why the record is dated zero seconds ago. The total is 100 * 600 = 60,000 for active time,
// 100 for hypermode and 1743.75 for 30 idle minutes.
TEST(GameData, ExtraLevelsPayActiveSecondsHypermodeAndIdleMinutes) {
    FakeGameDataHost host;
    host.extraLevels = true;
    host.rateIgnoringHyper = Value(100);
    host.earnings = Earnings(/*idle*/ 1800, /*active*/ 600, /*hypermode*/ 100);
    GameData data = SavedAgo(host, 0);
    std::vector<int32_t> racerIDs;
    data.LoadOnlyTime(host, racerIDs);

    EXPECT_EQ(host.focusGainedCalls, 1);
    const double active = 100 * 600, hyper = 100;
    const double idle = Amount(GameData::IdleEarnings(30, Value(100), 480, 0.01f));
    EXPECT_NEAR(Amount(host.currCurrency), active + hyper + idle, 0.01);
    ASSERT_EQ(host.popups.size(), 1u);  // only the idle part is shown
    EXPECT_NEAR(Amount(host.popups[0]), idle, 0.01);
}

TEST(GameData, ExtraLevelsPayNothingBelowARateOfOne) {
    FakeGameDataHost host;
    host.extraLevels = true;
    // Half a unit per second over 600 active and 1800 idle seconds would add up to something, so a
    // zero balance shows that the low rate stops the payment altogether.
    host.rateIgnoringHyper = Value(0.5);
    host.earnings = Earnings(1800, 600, 0);
    GameData data;
    data.PrestigeEarningsCheck(host);
    EXPECT_DOUBLE_EQ(Amount(host.currCurrency), 0);
}

TEST(GameData, ActiveSecondsAreCappedAndHypermodeIsCappedByTheSecondsAway) {
    // Ten hours are 36,000 seconds, but the cap of 480 minutes allows 28,800, so a rate of 2 pays
    // 57,600. Unlike idle pay, active time has neither decay nor the 0.01 multiplier.
    EXPECT_DOUBLE_EQ(Amount(GameData::ActiveEarnings(10 * 3600, Value(2), 480)), 2 * 480 * 60);
    // The bonus is the smaller of the two arguments, so the order in which they are passed does
    // not show in the result; one case for each side covers both outcomes.
    EXPECT_DOUBLE_EQ(GameData::HypermodeBonus(300, 120), 120);
    EXPECT_DOUBLE_EQ(GameData::HypermodeBonus(50, 120), 50);
}

struct TimeAwayCase {
    const char* name;
    float left;
    double secondsAway;
    float hypermode;
};

void PrintTo(const TimeAwayCase& c, std::ostream* out) {
    *out << c.name;
}

class RestoredTimers : public ::testing::TestWithParam<TimeAwayCase> {};

// Time away runs the hypermode and the free-spin cooldown down; a clock set back (a negative time
// away) runs nothing down and adds nothing.
TEST_P(RestoredTimers, RunDownByTheTimeAwayAndNeverUpByAClockSetBack) {
    // One expected value serves both functions because the saved amounts lie below both upper
    // limits, 300 seconds for hypermode and 14,400 for the spin cooldown. A case above 300 would
    // need two separate values.
    const TimeAwayCase& c = GetParam();
    EXPECT_FLOAT_EQ(GameData::RestoredHypermode(c.left, c.secondsAway), c.hypermode);
    EXPECT_FLOAT_EQ(GameData::RestoredSpinCooldown(c.left, c.secondsAway), c.hypermode);
}

// With the clock 50 seconds back, 120 must stay 120; plain subtraction would give 120 - (-50) =
// 170. After 500 seconds away the result stops at 0 and does not become -380.
INSTANTIATE_TEST_SUITE_P(GameData, RestoredTimers,
                         ::testing::Values(TimeAwayCase{"NoneLeftClockBack", 0, -400, 0},
                                           TimeAwayCase{"SomeLeftClockBack", 120, -50, 120},
                                           TimeAwayCase{"SomeLeftShortAway", 120, 50, 70},
                                           TimeAwayCase{"SomeLeftLongAway", 120, 500, 0},
                                           TimeAwayCase{"SaveFromFarFuture", 10, -1e9, 10}),
                         CaseNames::ByField(&TimeAwayCase::name));

// Expected results of one return: the idle pay added to the balance and what is left of both
// timers.
struct ReturnCase {
    const char* name;
    int64_t savedAt;  // the stored time, in ticks since 1601
    double idlePaid;
    float hypermode, spinCooldown;  // restored from 120 s and 3,600 s left
};

void PrintTo(const ReturnCase& c, std::ostream* out) {
    *out << c.name;
}

// The cases below are offsets from this value, so it must match the "now" of the new host that
// each case creates. A fake host whose start time varied would break them.
const int64_t kNowFrom1601 = GameData::JsonDateTime::FromDateTime(FakeGameDataHost{}.now).value;
constexpr int64_t kHour = 3600 * engine::DateTime::kTicksPerSecond;

class ReturnAfterTimeAway : public ::testing::TestWithParam<ReturnCase> {};

// Whatever the save's time says, a return pays idle earnings and runs the timers down only for
// time that ran: a save from the future (or a clock set back) pays and grants nothing, and so
// does a stored time past either end of the calendar, which only a damaged file holds.
TEST_P(ReturnAfterTimeAway, PaysAndRunsDownOnlyForTimeThatRan) {
    const ReturnCase& c = GetParam();
    FakeGameDataHost host;
    host.ratePerSecond = Value(100);
    GameData data;
    // The tick count is written directly, without going through a DateTime, because two of the
    // cases hold times that lie outside the calendar.
    data.timeString = engine::Json::Compact(engine::OrderedJson(GameData::JsonDateTime{c.savedAt}));
    data.hypermodeDurationLeft = 120;
    data.freeSpinCooldown = 3600;
    data.LoadGeneralData(host);
    EXPECT_FLOAT_EQ(host.hypermode, c.hypermode);
    EXPECT_FLOAT_EQ(host.freeSpinCooldown, c.spinCooldown);

    std::vector<int32_t> racerIDs;
    // Read after LoadGeneralData, because that call puts the record's own balance into the host.
    // Taken earlier, the difference would include that balance as well as the idle pay.
    const double balanceBefore = Amount(host.currCurrency);
    data.LoadOnlyTime(host, racerIDs);
    EXPECT_NEAR(Amount(host.currCurrency) - balanceBefore, c.idlePaid, 0.01);
    EXPECT_EQ(host.popups.size(), c.idlePaid > 0 ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    GameData, ReturnAfterTimeAway,
    ::testing::Values(ReturnCase{"AnHourAgo", kNowFrom1601 - kHour,
                                 100 * 60 * 60 * 0.5 * (2 - 60.0 / 480) * 0.01, 0, 0},
                      ReturnCase{"AMinuteAgo", kNowFrom1601 - kHour / 60,
                                 100 * 60 * 0.5 * (2 - 1.0 / 480) * 0.01, 60, 3540},
                      ReturnCase{"AnHourAhead", kNowFrom1601 + kHour, 0, 120, 3600},
                      ReturnCase{"LastPossibleTick", std::numeric_limits<int64_t>::max(), 0, 120, 3600},
                      ReturnCase{"BeforeYearOne", std::numeric_limits<int64_t>::min(), 0, 120, 3600}),
    CaseNames::ByField(&ReturnCase::name));

// ---- Restoring the general state ---------------------------------------------------

TEST(GameData, OldSaveBalanceIsReadFromTheIntegerField) {
    FakeGameDataHost host;
    // The newer balance field has to be written as 0 here. A missing key keeps the default of
    // 1000, and the integer field would then not be used.
    auto data =
        GameData::FromJson(R"({"currentCurrency": 500, "currentCurrencyVal": 0, "currentCurrencyExp": 0,
                                      "lifetimeEarnings": 900})");
    ASSERT_TRUE(data);
    data->LoadGeneralData(host);
    EXPECT_DOUBLE_EQ(Amount(host.currCurrency), 500);
    EXPECT_DOUBLE_EQ(Amount(host.lifetimeEarnings), 900);
}

// The saved list of counts with the two values the repair draws on, and the list the host should
// end up with.
struct CarsBoughtCase {
    const char* name;
    std::vector<int32_t> saved;
    int32_t highestCarLevel;
    int32_t carsOwned;
    std::vector<int32_t> expected;
};

void PrintTo(const CarsBoughtCase& c, std::ostream* out) {
    *out << c.name;
}

class CarsBoughtRepair : public testing::TestWithParam<CarsBoughtCase> {};

TEST_P(CarsBoughtRepair, LoadsTheRepairedCounts) {
    const auto& c = GetParam();
    FakeGameDataHost host;  // eight piece levels
    GameData data;
    data.carsBought = c.saved;
    data.highestCarLevel = c.highestCarLevel;
    data.currentCarsOwned = c.carsOwned;
    data.LoadGeneralData(host);
    EXPECT_EQ(host.carsBoughtList, c.expected);
}

// A list without any counts is filled from the other two values: with highest level 3 and 10
// pieces owned, all 10 go to level zero, while highest level 7 puts 2 on each of the four lowest
// levels. A list that has counts, such as {5, 1}, keeps them and is padded with zeros to the
// host's eight levels. A list of ten entries is not cut.
INSTANTIATE_TEST_SUITE_P(
    GameData, CarsBoughtRepair,
    testing::Values(
        CarsBoughtCase{
            "SpreadOverTheLowestLevels", {0, 0, 0, 0, 0, 0, 0, 0}, 7, 10, {2, 2, 2, 2, 0, 0, 0, 0}},
        CarsBoughtCase{"AllOnLevelZero", {0, 0, 0, 0, 0, 0, 0, 0}, 3, 10, {10, 0, 0, 0, 0, 0, 0, 0}},
        CarsBoughtCase{
            "NewerSaveWithFourFreePieces", {0, 0, 0, 0, 0, 0, 0, 0}, 0, 4, {4, 0, 0, 0, 0, 0, 0, 0}},
        CarsBoughtCase{"MissingListIsPaddedThenRepaired", {}, 3, 6, {6, 0, 0, 0, 0, 0, 0, 0}},
        CarsBoughtCase{"ShortListIsPadded", {5, 1}, 9, 6, {5, 1, 0, 0, 0, 0, 0, 0}},
        CarsBoughtCase{
            "LongerListStays", {5, 1, 1, 1, 1, 1, 1, 1, 9, 9}, 9, 6, {5, 1, 1, 1, 1, 1, 1, 1, 9, 9}}),
    CaseNames::ByField(&CarsBoughtCase::name));

TEST(GameData, DiscountListIsPaddedToTheControllersLength) {
    FakeGameDataHost host;
    GameData data;
    data.discountCars = {3};
    // This list already has eight entries and a count in it, so the discount list is the one that
    // needs padding.
    data.carsBought = {1, 0, 0, 0, 0, 0, 0, 0};
    data.LoadGeneralData(host);
    EXPECT_EQ(host.discountList, (std::vector<int32_t>{3, 0, 0, 0, 0, 0, 0, 0}));
}

// Shared by the hypermode and the spin cooldown suites, which differ in the field they fill and in
// their upper limit.
struct ClampCase {
    float saved;
    double secondsAway;
    float expected;
};

void PrintTo(const ClampCase& c, std::ostream* out) {
    *out << c.saved << " s saved, " << c.secondsAway << " s away";
}

// "Saved200Away500": what the save held and how long the player was away, in seconds.
std::string ClampCaseName(const testing::TestParamInfo<ClampCase>& info) {
    // GoogleTest accepts letters, digits and underscores in a case name, and names within a suite
    // must differ. The seconds are cut to whole numbers for that reason, so two cases that differ
    // by a fraction would clash, and a negative value would put a minus sign in the name.
    return "Saved" + std::to_string(static_cast<int>(info.param.saved)) + "Away" +
           std::to_string(static_cast<int>(info.param.secondsAway));
}

class HypermodeClamp : public testing::TestWithParam<ClampCase> {};

TEST_P(HypermodeClamp, RestoresWhatWasLeftMinusTheTimeAway) {
    FakeGameDataHost host;
    GameData data = SavedAgo(host, GetParam().secondsAway);
    data.hypermodeDurationLeft = GetParam().saved;
    data.LoadGeneralData(host);
    EXPECT_FLOAT_EQ(host.hypermode, GetParam().expected);
}

// Time away is subtracted and the result stays between 0 and 300 seconds: 200 - 500 ends at 0, 200
// - 50 leaves 150, and 900 saved with no time away comes back as 300.
INSTANTIATE_TEST_SUITE_P(GameData, HypermodeClamp,
                         testing::Values(ClampCase{200, 500, 0}, ClampCase{200, 50, 150},
                                         ClampCase{900, 0, 300}),
                         ClampCaseName);

class SpinClamp : public testing::TestWithParam<ClampCase> {};

TEST_P(SpinClamp, RestoresTheCooldownMinusTheTimeAway) {
    FakeGameDataHost host;
    GameData data = SavedAgo(host, GetParam().secondsAway);
    data.freeSpinCooldown = GetParam().saved;
    data.freeCarAdCooldown = 77;
    data.LoadGeneralData(host);
    EXPECT_FLOAT_EQ(host.freeSpinCooldown, GetParam().expected);
    EXPECT_FLOAT_EQ(host.freeCarCooldown, 77);  // the free piece offer gets no credit for time away
}

// Same rule as for hypermode with a higher limit of 14,400 seconds, or four hours: 3600 - 600
// leaves 3000, 3600 - 7200 ends at 0, and 20,000 is cut to 14,400.
INSTANTIATE_TEST_SUITE_P(GameData, SpinClamp,
                         testing::Values(ClampCase{3600, 600, 3000}, ClampCase{3600, 7200, 0},
                                         ClampCase{20000, 0, 14400}),
                         ClampCaseName);

TEST(GameData, TimeStringWithoutValueCountsFromTheYear1601) {
    FakeGameDataHost host;
    GameData data;
    // A time object without its value reads as tick 0, the start of 1601. The player then seems to
    // have been away for centuries, so both timers run out and idle pay reaches its cap of 14,400.
    data.timeString = "{}";
    data.hypermodeDurationLeft = 200;
    data.freeSpinCooldown = 3600;
    data.LoadGeneralData(host);
    EXPECT_FLOAT_EQ(host.hypermode, 0);
    EXPECT_FLOAT_EQ(host.freeSpinCooldown, 0);
    EXPECT_EQ(host.prevTime.ToCalendar().year, 1601);

    host.ratePerSecond = Value(100);
    std::vector<int32_t> racerIDs;
    data.LoadOnlyTime(host, racerIDs);
    ASSERT_EQ(host.popups.size(), 1u);
    EXPECT_NEAR(Amount(host.popups[0]), 14400, 0.01);
}

TEST(GameData, MissingTimeStringMeansNoTimeAway) {
    FakeGameDataHost host;
    GameData data;
    data.hypermodeDurationLeft = 120;
    data.LoadGeneralData(host);
    EXPECT_FLOAT_EQ(host.hypermode, 120);
    // Without a time string the previous time is set to the host's "now", so the time away is zero
    // and the timers come back in full. This differs from the "{}" above, which is read as a date.
    EXPECT_EQ(host.prevTime, host.now);
}

TEST(GameData, UnlocksEveryLevelUpToTheHighestAndRestoresCounters) {
    FakeGameDataHost host;
    GameData data;
    data.highestCarLevel = 3;
    data.currentLevel = 7;
    data.upgradesShown = 2;
    data.maxCarsOnTrack = 4;
    data.areaUnlocked = true;
    data.LoadGeneralData(host);
    // The highest level is itself unlocked, so a highest level of 3 opens four levels, counted
    // from 0.
    EXPECT_EQ(host.unlockedCars, (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(host.currLevel, 7);
    EXPECT_EQ(host.upgradesShown, 2);
    EXPECT_EQ(host.maxCarsOnTrack, 4);
    EXPECT_TRUE(host.areaUnlockedFlag);
    EXPECT_EQ(host.initArrowsCalls, 1);
}

// ---- Restoring the board -----------------------------------------------------------

GameData::ParkingSpotData Spot(int32_t id, bool active, bool hasCar = false, bool racing = false,
                               bool wrapped = false) {
    GameData::ParkingSpotData spot;
    spot.spotId = id;
    spot.isActive = active;
    spot.hasCar = hasCar;
    // Piece data is filled in only for a spot with a piece, so other spots keep the defaults. The
    // level id % 5 stays within 0 to 4, which fits the host's eight levels for any id that is not
    // negative.
    if (hasCar) spot.carData = {id % 5, racing, wrapped, engine::Vec3(20, 180, 0)};
    return spot;
}

struct UnlockCase {
    int32_t spotId;
    int expectedUnlocks;
};

void PrintTo(const UnlockCase& c, std::ostream* out) {
    *out << "spot " << c.spotId;
}

class SpotUnlock : public testing::TestWithParam<UnlockCase> {};

// Opening a saved spot unlocks a further one in the host only from id 4 up, so id 2 must leave the
// counter at 0 and id 6 must raise it to 1.
TEST_P(SpotUnlock, OnlySavedOpenSpotsFromIdFourOpenAnotherSpot) {
    FakeGameDataHost host;
    GameData data;
    data.parkingSpotsData = {Spot(GetParam().spotId, true)};
    std::vector<int32_t> racerIDs;
    data.LoadParkingSpotData(host, racerIDs);
    EXPECT_EQ(host.spotsUnlocked, GetParam().expectedUnlocks);
}

INSTANTIATE_TEST_SUITE_P(GameData, SpotUnlock, testing::Values(UnlockCase{2, 0}, UnlockCase{6, 1}),
                         [](const auto& info) { return "Spot" + std::to_string(info.param.spotId); });

TEST(GameData, InactiveSpotsAreSkippedEvenWithAPiece) {
    FakeGameDataHost host;
    GameData data;
    // Spot 6 would both unlock a spot and spawn a piece if it were active, so it shows that the
    // flag is tested first. Spot 1 has too low an id to unlock anything and is wrapped, which
    // accounts for the single crate.
    data.parkingSpotsData = {Spot(6, false, true), Spot(1, true, true, false, true)};
    std::vector<int32_t> racerIDs;
    data.LoadParkingSpotData(host, racerIDs);
    EXPECT_EQ(host.spotsUnlocked, 0);
    ASSERT_EQ(host.spawned.size(), 1u);
    EXPECT_EQ(host.spawned[0].spotId, 1);
    EXPECT_EQ(host.spawned[0].rotation, engine::Vec3(20, 180, 0));
    EXPECT_EQ(host.crates, (std::vector<int32_t>{1}));
}

TEST(GameData, TwelveRacersTenRestartAfterAPauseTwoStayParked) {
    engine::World world;
    auto* owner = world.Create("Board")->AddComponent<engine::Component>();
    // A fixed seed makes the random start waypoints the same on every run.
    engine::Random::Seed(7);
    FakeGameDataHost host;
    // The delayed race starts belong to this component, so they advance when the world is stepped
    // further down.
    host.taskOwner = owner;
    host.racePointCount = 3;
    GameData data;
    for (int32_t id = 0; id < 12; ++id) data.parkingSpotsData.push_back(Spot(id, true, true, true));
    std::vector<int32_t> racerIDs;
    data.LoadParkingSpotData(host, racerIDs);

    // The first ten in board order get a place, and the list names just those. The two that stay
    // parked are missing from it, and no timed task is started for them.
    EXPECT_EQ(racerIDs, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(host.racingOnLoad.size(), 12u);  // the two parked ones keep the flag
    EXPECT_EQ(host.timedTasksStarted, 10);
    EXPECT_EQ(host.waypoints.size(), 10u);
    // With three race points the indices are 0 to 2, and 2 is left out, so a start has to be 0 or
    // 1.
    for (auto [spot, waypoint] : host.waypoints) {
        EXPECT_GE(waypoint, 0);
        EXPECT_LE(waypoint, 1) << "the last race point is never a start";
    }
    EXPECT_TRUE(host.raceStarts.empty());

    // Nothing may start after 0.1 seconds, and all ten must have started at 0.15, so the pause
    // ends between these two steps. Longer steps would no longer show that there is a pause.
    world.Step(0.1f);
    EXPECT_TRUE(host.raceStarts.empty());
    world.Step(0.05f);
    EXPECT_EQ(host.raceStarts, racerIDs);
}

TEST(GameData, RandomStartWaypointNeverDrawsTheLastRacePoint) {
    engine::Random::Seed(1);
    std::set<int32_t> drawn;
    // With 200 draws from three values, missing one of them is practically impossible, so the set
    // shows both that 3 is never drawn and that 0, 1 and 2 all can be.
    for (int i = 0; i < 200; ++i) drawn.insert(GameData::RandomStartWaypoint(4));
    EXPECT_EQ(drawn, (std::set<int32_t>{0, 1, 2}));
}

// ---- Capture and JSON ---------------------------------------------------------------

TEST(GameData, CaptureSavesPendingCurrencyAsCountedAndEverySpot) {
    FakeGameDataHost host;
    host.currCurrency = Value(1500);
    // Currency still on its way to the balance is counted as if it had arrived, so the save holds
    // 1500 + 250 = 1750 and nothing is lost if the game closes in between.
    host.currencyToAdd = Value(250);
    host.highestCarLevel = 5;
    GameDataHost::LiveSpot parked{0, true, true, 42, 3, false, true, engine::Vec3(20, 170, 0)};
    // Both live spots have a piece but differ in their first flag. The second is still saved as an
    // entry, so the list keeps its full length, but without the piece and with default piece data.
    GameDataHost::LiveSpot hidden{7, false, true, 43, 1};
    host.spots = {parked, hidden};
    GameData data;
    data.SetAllData(host);

    EXPECT_DOUBLE_EQ(Amount(GameData::GetValueByCore(data.currentCurrencyVal, data.currentCurrencyExp)),
                     1750);
    EXPECT_EQ(data.highestCarLevel, 5);
    EXPECT_EQ(data.time, host.now);
    // Reads the time back from the text. The second argument is an empty value, so a match with
    // "now" has to come from timeString.
    EXPECT_EQ(GameData::PreviousSaveTime(data.timeString, {}), host.now);
    ASSERT_EQ(data.parkingSpotsData.size(), 2u);
    EXPECT_EQ(data.parkingSpotsData[0].carData,
              (GameData::CarData{3, false, true, engine::Vec3(20, 170, 0)}));
    EXPECT_EQ(data.parkingSpotsData[0].currentCar.instanceID, 42);
    EXPECT_FALSE(data.parkingSpotsData[1].hasCar);
    EXPECT_EQ(data.parkingSpotsData[1].carData, GameData::CarData{});
}

TEST(GameData, JsonKeysInDeclarationOrderWithFourSpaceIndents) {
    GameData data;
    // One spot is needed so that the nested keys appear in the text; with an empty list, the keys
    // from spotId to carRotation would be missing.
    data.parkingSpotsData = {Spot(4, true, true, true)};
    const std::string json = data.ToJson();
    const char* keys[] = {"areaUnlocked",
                          "carsPurchased",
                          "watchedTutorial",
                          "timeString",
                          "currentCurrency",
                          "currentCurrencyVal",
                          "currentCurrencyExp",
                          "currentLevel",
                          "currentExperience",
                          "currentCarsOwned",
                          "maxCarsOnTrack",
                          "highestCarLevel",
                          "hypermodeDurationLeft",
                          "upgradesShown",
                          "lifetimeEarnings",
                          "lifetimeEarningsVal",
                          "lifetimeEarningsExp",
                          "freeCarAdCooldown",
                          "freeSpinCooldown",
                          "discountCars",
                          "parkingSpotsData",
                          "spotId",
                          "isActive",
                          "hasCar",
                          "currentCar",
                          "carData",
                          "carLevel",
                          "isRacing",
                          "isWrapped",
                          "carRotation",
                          "carsBought"};
    size_t at = 0;
    for (const char* key : keys) {
        // Each search begins where the previous key was found, so a key that comes too early is
        // not found and the test fails. The quotes are part of the search, which keeps currentCar
        // from matching inside currentCarsOwned.
        const size_t found = json.find(std::string("\"") + key + "\"", at);
        ASSERT_NE(found, std::string::npos) << key << " missing or out of order";
        at = found;
    }
    EXPECT_NE(json.find("\n    \"areaUnlocked\": false"), std::string::npos);

    // Reading the text and writing it again must give the same characters, so no field may be lost
    // or change its form on the way.
    auto back = GameData::FromJson(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToJson(), json);
}

// An older save may lack keys, and these must not turn into zeros: the balance stays at 1000, and
// the level and the places on the track stay at 1.
TEST(GameData, MissingKeysKeepTheDefaultsOfANewRecord) {
    auto data = GameData::FromJson(R"({"currentExperience": 3})");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->currentExperience, 3);
    EXPECT_DOUBLE_EQ(data->currentCurrencyVal, 1000);
    EXPECT_EQ(data->currentLevel, 1);
    EXPECT_EQ(data->maxCarsOnTrack, 1);
    EXPECT_TRUE(data->parkingSpotsData.empty());
}

TEST(GameData, TextThatIsNotARecordIsRefusedWithAReason) {
    // The texts fail at different depths: no text, no JSON, JSON that is not an object, a field of
    // the wrong type, and a wrong type inside a spot. In each case the result is empty and the
    // reason is filled in.
    for (const char* text : {"", "not json", "[1, 2]", R"({"currentLevel": "high"})",
                             R"({"parkingSpotsData": [{"carData": 5}]})"}) {
        std::string error;
        EXPECT_FALSE(GameData::FromJson(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

// The reference to the piece on a spot is written for whoever inspects the file;
// loading never uses it, so whatever stands there cannot refuse a save.
TEST(GameData, WhateverStandsForThePieceReferenceTheSpotLoads) {
    // The last form has the right key with a value of the wrong type. It must not refuse the save
    // either, and the id stays 0 as in the other cases.
    for (const char* reference : {"null", "7", R"("car")", "{}", R"({"instanceID": "seven"})"}) {
        const std::string text = std::string(R"({"parkingSpotsData": [{"spotId": 5, "currentCar": )") +
                                 reference + R"(, "carData": {"carLevel": 2, "carRotation": {"y": 90}}}]})";
        std::string error;
        auto data = GameData::FromJson(text, &error);
        ASSERT_TRUE(data) << reference << ": " << error;
        ASSERT_EQ(data->parkingSpotsData.size(), 1u);
        EXPECT_EQ(data->parkingSpotsData[0].spotId, 5);
        EXPECT_EQ(data->parkingSpotsData[0].currentCar.instanceID, 0);
        // The text gives only the level and the y angle, so both flags and the other two angles
        // must come from the defaults.
        EXPECT_EQ(data->parkingSpotsData[0].carData,
                  (GameData::CarData{2, false, false, engine::Vec3(0, 90, 0)}));
    }
}

TEST(GameData, JsonDateTimeIsAWindowsFileTime) {
    const auto epoch = engine::DateTime::FromCalendar({1970, 1, 1});
    // A file time counts steps of 100 nanoseconds from 1601. From there to 1970 are 134,774 days,
    // or 11,644,473,600 seconds, and ten million steps a second give the number here.
    EXPECT_EQ(GameData::JsonDateTime::FromDateTime(epoch).value, 116'444'736'000'000'000);
    EXPECT_EQ(GameData::JsonDateTime{0}.ToDateTime().ToCalendar(), (engine::CalendarTime{1601, 1, 1}));
}

}  // namespace
