/*
 * Checks how a local time is packed into one signed 64-bit number and read back. Packing converts
 * to UTC and marks the value as local in its top bits; unpacking converts to the zone of the
 * reader. The zone comes from the virtual clock, so each test must set it before it packs or
 * unpacks.
 */
#include "game/persistence/PackedDateTime.h"

#include <gtest/gtest.h>

#include "engine/platform/Clock.h"

namespace {

using engine::CalendarTime;
using engine::DateTime;
using engine::DateTimeKind;

class PackedDateTimeTest : public testing::Test {
  protected:
    void TearDown() override { engine::Clock::UseRealClock(); }
    // Only the offset matters to these tests; the date just gives the virtual clock a start.
    static void UseZone(int offsetSeconds) {
        engine::Clock::UseVirtualClock(DateTime::FromCalendar({2024, 1, 1}), offsetSeconds);
    }
};

struct KnownValue {
    CalendarTime local;
    int offsetSeconds;
    int64_t packed;
};

// 2024-01-01 00:00 UTC is 638,396,640,000,000,000 ticks; with bit 63 set that reads
// as a negative number. The same UTC instant packs the same in every zone.
TEST_F(PackedDateTimeTest, PacksTheUtcInstantWithTheLocalKindBits) {
    // The first three cases are one instant seen from three zones: 02:00 at +2 hours and 19:00 the
    // day before at -5 hours are both midnight UTC, so they share one packed value.
    const KnownValue cases[] = {
        {{2024, 1, 1, 0, 0, 0}, 0, -8584975396854775808LL + 0},
        {{2024, 1, 1, 2, 0, 0}, 7200, -8584975396854775808LL},
        {{2023, 12, 31, 19, 0, 0}, -5 * 3600, -8584975396854775808LL},
        {{2024, 6, 15, 10, 0, 0}, 0, -8584831612854775808LL},
    };
    for (const KnownValue& c : cases) {
        UseZone(c.offsetSeconds);
        const int64_t packed = PackedDateTime::Pack(DateTime::FromCalendar(c.local, DateTimeKind::Local));
        EXPECT_EQ(packed, c.packed) << c.local.year << "-" << c.local.month << "-" << c.local.day;
        const uint64_t bits = static_cast<uint64_t>(packed);
        EXPECT_TRUE(bits & PackedDateTime::kLocalKindBit);
        EXPECT_FALSE(bits & PackedDateTime::kUtcKindBit);
        EXPECT_EQ(PackedDateTime::Unpack(packed).ToCalendar(), c.local);
    }
}

TEST_F(PackedDateTimeTest, ReadingConvertsToTheZoneOfTheReader) {
    UseZone(0);
    const int64_t packed =
        PackedDateTime::Pack(DateTime::FromCalendar({2024, 1, 1, 12, 0, 0}, DateTimeKind::Local));
    // The value was packed at 12:00 with offset 0, so a reader one hour ahead must see 13:00.
    UseZone(3600);
    const DateTime read = PackedDateTime::Unpack(packed);
    EXPECT_EQ(read.kind, DateTimeKind::Local);
    EXPECT_EQ(read.ToCalendar(), (CalendarTime{2024, 1, 1, 13, 0, 0}));
}

TEST_F(PackedDateTimeTest, AnInstantBeforeYearOneInUtcWrapsAndReadsBack) {
    UseZone(3600);
    // 00:30 on the first day at +1 hour is 23:30 the day before in UTC, which gives a negative
    // tick count. A small negative number has all its high bits set, including the UTC kind bit,
    // so the count has to wrap within the bits below the kind bits.
    const DateTime local = DateTime::FromCalendar({1, 1, 1, 0, 30, 0}, DateTimeKind::Local);
    const int64_t packed = PackedDateTime::Pack(local);
    EXPECT_TRUE(static_cast<uint64_t>(packed) & PackedDateTime::kLocalKindBit);
    EXPECT_FALSE(static_cast<uint64_t>(packed) & PackedDateTime::kUtcKindBit);
    EXPECT_EQ(PackedDateTime::Unpack(packed).ticks, local.ticks);
}

TEST_F(PackedDateTimeTest, FormatsMonthDayAndTwentyFourHourClock) {
    EXPECT_EQ(PackedDateTime::Format(DateTime::FromCalendar({2024, 3, 7, 21, 5, 9})), "03/07 21:05:09");
}

}  // namespace
