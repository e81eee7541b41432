/*
 * Checks DateTime's conversions and arithmetic, then the Clock built on them. A DateTime is a
 * count of ticks that calendar fields, ISO text and Unix seconds convert to, and anything outside
 * years 1 to 9999 is held at the nearer end. Clock either follows the system or stands still until
 * advanced, and that choice is shared by the whole process. Tests that switch to virtual time
 * therefore use a fixture that switches back.
 */
#include "engine/platform/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

namespace {

class VirtualClock : public ::testing::Test {
  protected:
    // Runs even when an assertion ends the test early, so no later test finds the clock standing
    // still.
    void TearDown() override { Clock::UseRealClock(); }
};

}  // namespace

TEST(DateTime, TicksOfKnownInstants) {
    struct Case {
        CalendarTime calendar;
        int64_t ticks;
    };
    // A tick is 100 ns counted from the start of year 1, so a day has 864,000,000,000 ticks and
    // 1970 begins 719,162 days in. March 2000 lies 31 + 29 = 60 days after January 1. The last row
    // is one millisecond, or 10,000 ticks, short of the year 10000.
    const Case cases[] = {
        {{1, 1, 1, 0, 0, 0, 0}, 0},
        {{1970, 1, 1, 0, 0, 0, 0}, 621355968000000000},
        {{2000, 1, 1, 0, 0, 0, 0}, 630822816000000000},
        {{2000, 3, 1, 0, 0, 0, 0}, 630822816000000000 + 60LL * DateTime::kTicksPerDay},  // leap year
        {{2024, 2, 29, 13, 45, 30, 250}, 638448111302500000},
        {{9999, 12, 31, 23, 59, 59, 999}, 3155378975999990000},
    };
    for (const Case& c : cases) {
        DateTime dt = DateTime::FromCalendar(c.calendar);
        EXPECT_EQ(dt.ticks, c.ticks) << dt.ToIsoString();
        EXPECT_EQ(DateTime{c.ticks}.ToCalendar(), c.calendar) << c.ticks;
    }
}

TEST(DateTime, IsoTextAndArithmetic) {
    DateTime start = DateTime::FromCalendar({2026, 3, 7, 23, 59, 59, 500});
    EXPECT_EQ(start.ToIsoString(), "2026-03-07T23:59:59.500Z");
    // 59.500 s plus 0.75 s crosses midnight, so the carry has to run through minute, hour and day.
    DateTime later = start.AddSeconds(0.75);
    EXPECT_EQ(later.ToIsoString(), "2026-03-08T00:00:00.250Z");
    EXPECT_DOUBLE_EQ(later.SecondsSince(start), 0.75);
    // 946684800 s is 10957 days of 86400 s, which leads from 1970 to the start of 2000.
    EXPECT_EQ(DateTime::FromUnixSeconds(946684800).ticks, 630822816000000000);
}

TEST_F(VirtualClock, MovesOnlyWhenAdvanced) {
    DateTime start = DateTime::FromCalendar({2000, 1, 1});
    Clock::UseVirtualClock(start);
    EXPECT_TRUE(Clock::IsVirtual());
    EXPECT_EQ(Clock::UtcNow(), start);
    EXPECT_EQ(Clock::UtcNow(), start);
    Clock::Advance(8 * 3600);
    EXPECT_EQ(Clock::UtcNow().ToIsoString(), "2000-01-01T08:00:00.000Z");
}

TEST_F(VirtualClock, ManySmallFrameStepsAddUpExactly) {
    Clock::UseVirtualClock(DateTime::FromCalendar({2000, 1, 1}));
    // A thirtieth of a second is 333,333.33 ticks. Dropping the fraction on each of the 1800 steps
    // would lose about 600 ticks, or 0.00006 s, well beyond the tolerance of ten ticks below.
    for (int i = 0; i < 30 * 60; ++i) Clock::Advance(1.0 / 30.0);
    EXPECT_NEAR(Clock::UtcNow().SecondsSince(DateTime::FromCalendar({2000, 1, 1})), 60.0, 1e-6);
}

TEST_F(VirtualClock, LocalTimeAppliesTheConfiguredOffset) {
    Clock::UseVirtualClock(DateTime::FromCalendar({2000, 1, 1, 22, 0, 0, 0}));
    EXPECT_EQ(Clock::LocalNow().ToIsoString(), "2000-01-01T22:00:00.000");  // default offset 0
    // Eight hours on top of 22:00 moves the local date to the next day, while UtcNow stays as it
    // was. Local text carries no Z.
    Clock::SetVirtualUtcOffset(8 * 3600);
    DateTime local = Clock::LocalNow();
    EXPECT_EQ(local.kind, DateTimeKind::Local);
    EXPECT_EQ(local.ToIsoString(), "2000-01-02T06:00:00.000");
    EXPECT_EQ(Clock::ToUtc(local), Clock::UtcNow());
    EXPECT_EQ(Clock::CorrectedNow(), local);
}

TEST(RealClock, FollowsTheSystemAndIgnoresAdvance) {
    Clock::UseRealClock();
    DateTime before = Clock::UtcNow();
    Clock::Advance(3600);
    DateTime after = Clock::UtcNow();
    EXPECT_GE(after.SecondsSince(before), 0.0);
    // The bound leaves a slow machine plenty of time, yet lies far below the 3600 s that would
    // show if Advance moved the real clock.
    EXPECT_LT(after.SecondsSince(before), 60.0);
    EXPECT_GT(before.ToCalendar().year, 2020);
    EXPECT_EQ(Clock::ToUtc(Clock::ToLocal(before)), before);
}

// A damaged file can hold any 64-bit number of ticks; each reads as the nearest end of the
// calendar instead of overflowing into another era.
TEST(DateTime, TicksBeyondTheCalendarSaturate) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    const DateTime yearOne{0};
    const DateTime lastTick{DateTime::kMaxTicks};
    struct Case {
        const char* name;
        DateTime result;
        int64_t ticks;
    };
    // The rows leave the calendar by different routes: a starting tick count outside it, a step
    // too large for any int64_t, and calendar fields out of range. NaN has no nearest end, so it
    // counts as no step at all.
    const Case cases[] = {
        {"AddPastTheEnd", DateTime{kMax}.AddSeconds(1), DateTime::kMaxTicks},
        {"AddHugeSeconds", DateTime::FromCalendar({2026, 1, 1}).AddSeconds(1e300), DateTime::kMaxTicks},
        {"SubtractPastYearOne", DateTime{kMin}.AddSeconds(-1e12), 0},
        {"NaNMovesNothing", yearOne.AddSeconds(std::nan("")), 0},
        {"UnixSecondsFarAhead", DateTime::FromUnixSeconds(1e20), DateTime::kMaxTicks},
        {"YearBeyond9999", DateTime::FromCalendar({2'000'000'000, 1, 1}), DateTime::kMaxTicks},
        {"DayFarPastTheMonth", DateTime::FromCalendar({9999, 12, 2'000'000'000}), DateTime::kMaxTicks},
        {"YearZero", DateTime::FromCalendar({0, 1, 1}), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result.ticks, c.ticks) << c.name;

    EXPECT_EQ(DateTime{kMax}.ToCalendar().year, 9999);
    EXPECT_EQ(DateTime{kMin}.ToCalendar().year, 1);
    // The difference is that of the calendar's two ends; subtracting the raw limits would overflow
    // int64_t.
    EXPECT_DOUBLE_EQ(DateTime{kMax}.SecondsSince(DateTime{kMin}), lastTick.SecondsSince(yearOne));
    EXPECT_EQ(DateTime{kMax}.ToIsoString(), "9999-12-31T23:59:59.999Z");
}

// The driver's `clock` and the command line's offset once wrapped the year round to -27201.
TEST_F(VirtualClock, StopsAtTheCalendarsEnds) {
    Clock::UseVirtualClock(DateTime::FromCalendar({2026, 1, 1}));
    Clock::Advance(9.223372036854775807e18);
    EXPECT_EQ(Clock::UtcNow().ticks, DateTime::kMaxTicks);
    // The clock already stands at the last tick, so adding 14 hours would reach the year 10000;
    // local time is held at the end as well.
    Clock::SetVirtualUtcOffset(14 * 3600);
    EXPECT_EQ(Clock::LocalNow().ToCalendar().year, 9999);
    Clock::Advance(-1e300);
    EXPECT_EQ(Clock::UtcNow().ticks, 0);
    Clock::Advance(std::nan(""));
    EXPECT_EQ(Clock::UtcNow().ticks, 0);
    // The clock is not stuck after hitting an end: a minute from tick 0 gives 00:01:00.
    Clock::Advance(60);
    EXPECT_EQ(Clock::UtcNow().ToIsoString(), "0001-01-01T00:01:00.000Z");
}
