#pragma once
#include <cstdint>
#include <string>

#include "engine/platform/DateTime.h"

// The date-time packing of the level data and challenge records: a signed 64-bit
// number with bit 63 set and bit 62 clear (a local time), whose bits 0 to 61 hold
// the instant converted to UTC in 100 ns ticks since 0001-01-01. Stored values
// are therefore negative in the JSON text.
class PackedDateTime {
  public:
    static constexpr uint64_t kLocalKindBit = uint64_t{1} << 63;
    static constexpr uint64_t kUtcKindBit = uint64_t{1} << 62;
    static constexpr uint64_t kTicksMask = kUtcKindBit - 1;
    // The last tick of 9999-12-31; anything above it in the tick bits is a wrapped negative.
    static constexpr int64_t kMaxTicks = engine::DateTime::kMaxTicks;

    // A local time (its kind is taken as local whatever it says) converted to UTC and packed.
    static int64_t Pack(const engine::DateTime& local);
    // The packed instant read back as a local time with the zone's offset for that instant.
    static engine::DateTime Unpack(int64_t packed);
    // The packed instant itself, in UTC: what time differences must be taken between, since two
    // local readings either side of a daylight-saving change are an hour off.
    static engine::DateTime UnpackUtc(int64_t packed);
    // Whether `packed` holds an instant of the calendar: tick bits up to 9999-12-31, or a wrapped
    // negative of at most a day (what Pack gives just after 0001-01-01 east of Greenwich).
    static bool InSpan(int64_t packed);
    // "MM/dd HH:mm:ss", as the earnings log lines show a record.
    static std::string Format(const engine::DateTime& dateTime);
};
