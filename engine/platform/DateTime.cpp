/*
 * Converts between ticks, calendar fields and seconds, using a day count from 1970 as the middle
 * step. FromCalendar turns fields into days and then ticks, and ToCalendar takes the same path
 * backwards. Ticks are clamped before arithmetic is done on them, which keeps the integer sums and
 * differences far inside the int64 range. Steps given in seconds go through TicksAfter, which
 * settles saturation before it rounds.
 */
#include "engine/platform/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// Days since 1970-01-01 of a civil date, and back (Howard Hinnant's algorithms).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so a leap day falls at the end of its year. For 1970-01-01
    // this gives year 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468
    // is 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (month <= 2));
}

// Rounds towards minus infinity where plain division rounds towards zero. One tick before 1970
// must be day -1 with a positive time of day, not day 0 with a negative one.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

DateTime DateTime::FromCalendar(const CalendarTime& calendar, DateTimeKind kind) {
    if (calendar.year < 1) return DateTime{0, kind};
    if (calendar.year > 9999) return DateTime{kMaxTicks, kind};
    // Fields past their range (a 32nd day, a 25th hour) count on into the next day, as far as
    // a day past the field's end at most, so the arithmetic cannot overflow.
    const int64_t month = std::clamp(calendar.month, 1, 12);
    const int64_t day = std::clamp(calendar.day, 1, 32);
    const int64_t hour = std::clamp(calendar.hour, 0, 24);
    const int64_t minute = std::clamp(calendar.minute, 0, 60);
    const int64_t second = std::clamp(calendar.second, 0, 60);
    const int64_t millisecond = std::clamp(calendar.millisecond, 0, 1000);
    const int64_t unixDays =
        DaysFromCivil(calendar.year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    const int64_t secondsOfDay = hour * 3600 + minute * 60 + second;
    const int64_t ticks =
        kUnixEpochTicks + unixDays * kTicksPerDay + secondsOfDay * kTicksPerSecond + millisecond * 10'000;
    // The last clamp is still needed: a 32nd of December 9999 passes the field limits but lands
    // beyond the calendar.
    return DateTime{ClampTicks(ticks), kind};
}

CalendarTime DateTime::ToCalendar() const {
    const int64_t sinceEpoch = ClampTicks(ticks) - kUnixEpochTicks;
    const int64_t days = FloorDiv(sinceEpoch, kTicksPerDay);
    const int64_t ofDay = sinceEpoch - days * kTicksPerDay;
    CalendarTime c;
    CivilFromDays(days, c.year, c.month, c.day);
    const int64_t seconds = ofDay / kTicksPerSecond;
    c.hour = static_cast<int>(seconds / 3600);
    c.minute = static_cast<int>(seconds / 60 % 60);
    c.second = static_cast<int>(seconds % 60);
    // Parts of a millisecond are dropped, not rounded, so 9,999 ticks read as 0 ms and no carry
    // into the seconds can arise.
    c.millisecond = static_cast<int>(ofDay % kTicksPerSecond / 10'000);
    return c;
}

DateTime DateTime::FromUnixSeconds(double seconds, DateTimeKind kind) {
    return DateTime{TicksAfter(kUnixEpochTicks, seconds), kind};
}

double DateTime::ToUnixSeconds() const {
    return double(ClampTicks(ticks) - kUnixEpochTicks) / kTicksPerSecond;
}

DateTime DateTime::AddSeconds(double seconds) const {
    return DateTime{TicksAfter(ticks, seconds), kind};
}

double DateTime::SecondsSince(const DateTime& earlier) const {
    // The subtraction is done in integers, so a short gap between two late dates keeps its full
    // precision; as doubles, both tick counts would already have been rounded.
    return double(ClampTicks(ticks) - ClampTicks(earlier.ticks)) / kTicksPerSecond;
}

DateTime DateTime::Clamped() const {
    return DateTime{ClampTicks(ticks), kind};
}

int64_t DateTime::ClampTicks(int64_t ticks) {
    return std::clamp<int64_t>(ticks, 0, kMaxTicks);
}

int64_t DateTime::TicksAfter(int64_t ticks, double seconds) {
    const int64_t from = ClampTicks(ticks);
    if (std::isnan(seconds)) return from;
    // Done in double only to decide saturation; an in-range step is rounded to whole ticks.
    const double step = seconds * kTicksPerSecond;
    // Both bounds are tested before llround, whose result is unspecified when the value does not
    // fit. From tick 0, a step of 1.5 seconds gives 15,000,000, while one of -1 second stops at 0.
    if (step >= double(kMaxTicks - from)) return kMaxTicks;
    if (step <= -double(from)) return 0;
    return from + static_cast<int64_t>(std::llround(step));
}

std::string DateTime::ToIsoString() const {
    const CalendarTime c = ToCalendar();
    // The longest text is 24 characters plus the terminator, since ToCalendar keeps the year
    // within four digits.
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d%s", c.year, c.month, c.day, c.hour,
                  c.minute, c.second, c.millisecond, kind == DateTimeKind::Utc ? "Z" : "");
    return text;
}

}  // namespace engine
