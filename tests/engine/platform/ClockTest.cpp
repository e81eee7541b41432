/*
 * Pins down tick arithmetic and the two modes of the clock. Ticks are 100 ns units counted from
 * 0001-01-01, and the table ties them to known dates. Virtual time stands still until Advance is
 * called, while real time ignores Advance. The mode is shared by the whole process, so the fixture
 * goes back to the real clock after each of its tests.
 */
#include "engine/platform/Clock.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class VirtualClock : public ::testing::Test {
  protected:
    void TearDown() override { Clock::UseRealClock(); }
};

}  // namespace

TEST(DateTime, TicksOfKnownInstants) {
    struct Case {
        CalendarTime calendar;
        int64_t ticks;
    };
    // Ten million ticks make a second: the 2000 entry minus the 1970 entry is 9466848000000000, or
    // 946684800 seconds. The March 2000 entry adds 31 + 29 days.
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
    DateTime later = start.AddSeconds(0.75);
    EXPECT_EQ(later.ToIsoString(), "2026-03-08T00:00:00.250Z");
    EXPECT_DOUBLE_EQ(later.SecondsSince(start), 0.75);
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
    // 1800 steps of 1/30 s make 60 s, but one step is 333333.33 ticks. Dropping the third of a
    // tick each time would lose 600 ticks, or 0.00006 s, far more than the tolerance of 0.000001
    // s.
    for (int i = 0; i < 30 * 60; ++i) Clock::Advance(1.0 / 30.0);
    EXPECT_NEAR(Clock::UtcNow().SecondsSince(DateTime::FromCalendar({2000, 1, 1})), 60.0, 1e-6);
}

TEST_F(VirtualClock, LocalTimeAppliesTheConfiguredOffset) {
    Clock::UseVirtualClock(DateTime::FromCalendar({2000, 1, 1, 22, 0, 0, 0}));
    EXPECT_EQ(Clock::LocalNow().ToIsoString(), "2000-01-01T22:00:00.000");  // default offset 0
    // 22:00 plus 8 hours lands on 06:00 of the next day, and local text carries no trailing Z.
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
    // The bound lies far below the 3600 s given to Advance, so a real clock that obeyed the call
    // would fail here.
    EXPECT_LT(after.SecondsSince(before), 60.0);
    EXPECT_GT(before.ToCalendar().year, 2020);
    EXPECT_EQ(Clock::ToUtc(Clock::ToLocal(before)), before);
}
