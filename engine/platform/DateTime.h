#pragma once
#include <cstdint>
#include <string>

namespace engine {

// A calendar reading of an instant (proleptic Gregorian calendar).
struct CalendarTime {
    int year = 1;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    bool operator==(const CalendarTime&) const = default;
};

enum class DateTimeKind { Utc, Local };

// An instant counted in ticks of 100 ns since 0001-01-01 00:00:00, as the save
// files pack date-times. A Local value is a UTC instant shifted by the UTC offset
// in force; both kinds are read as calendar time the same way.
//
// The calendar runs from year 1 to year 9999. Arithmetic saturates at both ends, and ticks
// outside them (a damaged file can hold any 64-bit number) are read as the nearest end, so no
// instant can wrap around into another era.
struct DateTime {
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    // The last tick of 9999-12-31.
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Utc;

    static DateTime FromCalendar(const CalendarTime& calendar, DateTimeKind kind = DateTimeKind::Utc);
    static DateTime FromUnixSeconds(double seconds, DateTimeKind kind = DateTimeKind::Utc);
    CalendarTime ToCalendar() const;
    double ToUnixSeconds() const;

    DateTime AddSeconds(double seconds) const;
    // Seconds from `earlier` to this instant (kinds are not converted).
    double SecondsSince(const DateTime& earlier) const;
    // The same instant with its ticks brought within the calendar.
    DateTime Clamped() const;
    static int64_t ClampTicks(int64_t ticks);
    // `ticks` moved by `seconds`, saturating at the calendar's ends; NaN moves nothing.
    static int64_t TicksAfter(int64_t ticks, double seconds);
    // "YYYY-MM-DDTHH:MM:SS.mmm" (with a trailing Z for UTC), for logs and the driver's dump.
    std::string ToIsoString() const;

    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
};

}  // namespace engine
