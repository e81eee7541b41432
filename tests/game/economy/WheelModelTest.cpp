// The reward wheel's arithmetic: what each segment does to the reward, how spins come back over
// real time, the countdown's text, and which wheel tables are refused.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "game/economy/CumulativeReward.h"
#include "game/economy/SpinRefill.h"
#include "game/economy/WheelTable.h"
#include "tests/support/CaseNames.h"

using namespace Quarrystone::Module::DoubleSpinner;
using engine::DateTime;

namespace {

struct RewardCase {
    const char* name;
    std::vector<SpinReward> segments;  // applied in order to a reset reward
    float expected;
};

// GoogleTest picks up this overload, so a failure shows the case's name instead of the struct's
// raw bytes.
void PrintTo(const RewardCase& c, std::ostream* out) {
    *out << c.name;
}

// The result is base times factor plus addition, even when the Add came before the Multiply. Base
// 20, then Add 10, then Multiply 2 gives 20 * 2 + 10 = 50, not (20 + 10) * 2 = 60.
const RewardCase kRewardCases[] = {
    {"InnerEquals100", {{"", RewardEffect::Equals, 100}}, 100},
    {"OuterMultipliesTheInnerResult",
     {{"", RewardEffect::Equals, 100}, {"", RewardEffect::Multiply, 3}},
     300},
    {"AddComesAfterTheProduct", {{"", RewardEffect::Equals, 20}, {"", RewardEffect::Add, 10}}, 30},
    {"MultiplyScalesOnlyTheBase",
     {{"", RewardEffect::Equals, 20}, {"", RewardEffect::Add, 10}, {"", RewardEffect::Multiply, 2}},
     50},
    {"DivideShrinksTheBase", {{"", RewardEffect::Equals, 30}, {"", RewardEffect::Divide, 2}}, 15},
    {"SubtractTakesFromTheTotal", {{"", RewardEffect::Equals, 30}, {"", RewardEffect::Subtract, 5}}, 25},
    {"NothingSpunIsOne", {}, 1},
};

class CumulativeRewardTest : public ::testing::TestWithParam<RewardCase> {};

TEST_P(CumulativeRewardTest, EvaluatesBaseTimesModificationPlusAddition) {
    CumulativeReward reward;
    reward.Base = 7;  // a leftover of an earlier spin
    // Reset has to put the base back to 1. Rows that begin with Equals overwrite the base and
    // would hide the leftover 7; the row without segments would then give 7 instead of 1.
    reward.Reset();
    for (const SpinReward& segment : GetParam().segments)
        reward.ApplyModification(segment.effect, segment.value);
    EXPECT_FLOAT_EQ(reward.Evaluate(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Segments, CumulativeRewardTest, ::testing::ValuesIn(kRewardCases),
                         CaseNames::ByField(&RewardCase::name));

TEST(CumulativeRewardTest, DivideByZeroIsEndless) {
    CumulativeReward reward;
    reward.Reset();
    reward.ApplyModification(RewardEffect::Equals, 100);
    reward.ApplyModification(RewardEffect::Divide, 0);
    // The reward itself accepts a zero divisor, and the result leaves the finite range. The check
    // is false for infinity and NaN alike, so it does not fix which of them comes out. Tables with
    // such a segment are refused on parsing, see kDivideByZero.
    EXPECT_FALSE(std::isfinite(reward.Evaluate()));
}

// A fixed moment, handed to Step as the present, keeps the results independent of the machine's
// clock.
const DateTime kNow = DateTime::FromCalendar({2026, 3, 7, 12, 0, 0}, engine::DateTimeKind::Local);
constexpr double kHour = 3600;

struct RefillCase {
    const char* name;
    int count;
    double nextInHours;  // from now; negative for past
    int expectedCount;
    double expectedNextInHours;
};

void PrintTo(const RefillCase& c, std::ostream* out) {
    *out << c.name;
}

// Step runs with a maximum of 5 and an interval of 4 hours. A count below the maximum gains a spin
// for each due time passed, and the maximum does not cut that gain: from 4 with 9 hours past,
// spins fall due at -9, -5 and -1, which gives 7 and the next at +3. The weekend row counts from
// -72 to 0 inclusive, 72 / 4 + 1 = 19 spins. A count already at 5 or above gains nothing and waits
// a full interval.
const RefillCase kRefillCases[] = {
    {"NotYetDue", 4, 1, 4, 1},
    {"DueNowGivesOne", 4, 0, 5, 4},
    {"NineHoursPastGivesThreeAboveTheMaximum", 4, -9, 7, 3},
    {"FullRestartsTheCountdown", 5, -9, 5, 4},
    {"AboveTheMaximumRestartsTheCountdown", 7, 2, 7, 4},
    {"EmptyAfterALongWeekend", 0, -72, 19, 4},
    {"ClockSetBackWaitsNoMoreThanOneInterval", 2, 13, 2, 4},
    {"ExactlyOneIntervalAheadIsKept", 2, 4, 2, 4},
};

class SpinRefillTest : public ::testing::TestWithParam<RefillCase> {};

TEST_P(SpinRefillTest, CatchesUpOneSpinPerIntervalBelowTheMaximum) {
    const RefillCase& c = GetParam();
    const SpinRefill::State next =
        SpinRefill::Step({c.count, kNow.AddSeconds(c.nextInHours * kHour)}, kNow, 5, 4 * kHour);
    EXPECT_EQ(next.count, c.expectedCount);
    EXPECT_NEAR(next.next.SecondsSince(kNow), c.expectedNextInHours * kHour, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpinRefillTest, ::testing::ValuesIn(kRefillCases),
                         CaseNames::ByField(&RefillCase::name));

struct CountdownCase {
    const char* name;
    double seconds;
    const char* text;
};

void PrintTo(const CountdownCase& c, std::ostream* out) {
    *out << c.name;
}

// 3723.9 seconds are 1 hour, 2 minutes and 3.9 seconds, and the fraction is dropped, not rounded
// up to 04. A whole day goes in front with a dot: 86405 = 86400 + 5. Negative time reads as zero.
const CountdownCase kCountdownCases[] = {
    {"CutDownToWholeSeconds", 3723.9, "01:02:03"},
    {"FourHours", 4 * kHour, "04:00:00"},
    {"ADayAndFiveSeconds", 86405, "1.00:00:05"},
    {"NothingLeft", -2, "00:00:00"},
};

class CountdownTest : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(CountdownTest, ReadsHoursMinutesSeconds) {
    EXPECT_EQ(SpinRefill::Countdown(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, CountdownTest, ::testing::ValuesIn(kCountdownCases),
                         CaseNames::ByField(&CountdownCase::name));

struct TableCase {
    const char* name;
    const char* json;
    const char* error;  // part of the refusal
};

void PrintTo(const TableCase& c, std::ostream* out) {
    *out << c.name;
}

// A ring that passes the checks. It fills the second place in each table, so a refusal comes from
// the one part that a case spoils.
const char* const kGoodRing = R"({"segments": [{"label": "x{0}", "effect": "Multiply", "value": 2}]})";

std::string Table(const std::string& inner, const std::string& curve) {
    return R"({"rings": [)" + inner + "," + kGoodRing + R"(], "fallCurve": )" + curve + "}";
}

// These strings are named objects because kTableCases keeps only their c_str() pointers; a
// temporary would be gone before the tests run. They stand above that array because it takes the
// pointers when it is initialized.
const std::string kDivideByZero =
    Table(R"({"segments": [{"effect": "Divide", "value": 0}]})", "[[0, 1], [1, 0.1]]");
// The last point of this curve is [1, 0], and a curve must end above 0. The other tables here end
// at 0.1 or 1, so their curve is not what gets them refused.
const std::string kStops = Table(kGoodRing, "[[0, 1], [1, 0]]");
const std::string kUnknownEffect = Table(R"({"segments": [{"effect": "Power", "value": 2}]})", "[[0, 1]]");
const std::string kNoSegments = Table(R"({"segments": []})", "[[0, 1]]");

const TableCase kTableCases[] = {
    {"DivisionByZero", kDivideByZero.c_str(), "division by 0"},
    {"CurveEndingAtAStop", kStops.c_str(), "end above 0"},
    {"UnknownEffect", kUnknownEffect.c_str(), "Power"},
    {"RingWithoutSegments", kNoSegments.c_str(), "no segments"},
    {"NotJson", "{rings", "not valid JSON"},
};

class WheelTableRefusalTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(WheelTableRefusalTest, NamesWhatIsWrong) {
    try {
        WheelTable::Parse(GetParam().json);
        // FAIL records the failure and returns, so it does not land in the catch below. An
        // exception of another type is not caught here, and GoogleTest then fails the test itself.
        FAIL() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().error), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, WheelTableRefusalTest, ::testing::ValuesIn(kTableCases),
                         CaseNames::ByField(&TableCase::name));

TEST(WheelTableTest, TheShippedWheelIsTheBuiltInOne) {
    std::ifstream file(MD_SOURCE_DIR "/assets/levels/wheel.json");
    std::stringstream text;
    text << file.rdbuf();
    const WheelTable shipped = WheelTable::Parse(text.str());
    const WheelTable builtIn = WheelTable::BuiltIn();
    ASSERT_EQ(shipped.rings.size(), 2u);
    for (size_t r = 0; r < 2; ++r) {
        // Unequal sizes end the test here, before s could run past the end of the shorter ring.
        ASSERT_EQ(shipped.rings[r].segments.size(), builtIn.rings[r].segments.size());
        for (size_t s = 0; s < shipped.rings[r].segments.size(); ++s) {
            const auto& a = shipped.rings[r].segments[s];
            const auto& b = builtIn.rings[r].segments[s];
            EXPECT_EQ(a.reward.displayName, b.reward.displayName);
            EXPECT_EQ(a.reward.effect, b.reward.effect);
            EXPECT_FLOAT_EQ(a.reward.value, b.reward.value);
            EXPECT_EQ(a.icon, b.icon);
        }
    }
    // Of the fall curve, only the last value is compared.
    EXPECT_FLOAT_EQ(shipped.fallCurve.LastValue(), builtIn.fallCurve.LastValue());
}

TEST(WheelTableTest, AMissingFileFallsBackToTheBuiltInWheel) {
    // Parse throws on text it refuses, whereas FromFile returns a usable wheel here, with eight
    // segments in the first ring.
    const WheelTable table = WheelTable::FromFile("");
    ASSERT_EQ(table.rings.size(), 2u);
    EXPECT_EQ(table.rings[0].segments.size(), 8u);
}

}  // namespace
