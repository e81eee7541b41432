/*
 * Converts between local date-times and their packed numbers, with UTC ticks as the common ground.
 * Pack and UtcTicks are inverses, so the wrap of negative ticks must stay the same in both.
 * InSpan, Unpack and UnpackUtc read through UtcTicks, which masks the two kind bits away, so none
 * of them notices a number with other kind bits.
 */
#include "game/persistence/PackedDateTime.h"

#include <cstdio>

#include "engine/platform/Clock.h"

int64_t PackedDateTime::Pack(const engine::DateTime& local) {
    engine::DateTime asLocal{local.ticks, engine::DateTimeKind::Local};
    int64_t utcTicks = engine::Clock::ToUtc(asLocal).ticks;
    // An instant just after 0001-01-01 local can fall before it in UTC.
    if (utcTicks < 0) utcTicks += static_cast<int64_t>(kUtcKindBit);
    return static_cast<int64_t>((static_cast<uint64_t>(utcTicks) & kTicksMask) | kLocalKindBit);
}

namespace {
int64_t UtcTicks(int64_t packed) {
    int64_t ticks = static_cast<int64_t>(static_cast<uint64_t>(packed) & PackedDateTime::kTicksMask);
    // Undoes the wrap in Pack: one tick before 0001-01-01 is stored as 2^62 - 1, above kMaxTicks,
    // and becomes -1 again.
    if (ticks > PackedDateTime::kMaxTicks) ticks -= static_cast<int64_t>(PackedDateTime::kUtcKindBit);
    return ticks;
}
}  // namespace

bool PackedDateTime::InSpan(int64_t packed) {
    const int64_t ticks = UtcTicks(packed);
    return ticks >= -engine::DateTime::kTicksPerDay && ticks <= kMaxTicks;
}

engine::DateTime PackedDateTime::Unpack(int64_t packed) {
    return engine::Clock::ToLocal(UnpackUtc(packed));
}

engine::DateTime PackedDateTime::UnpackUtc(int64_t packed) {
    return engine::DateTime{UtcTicks(packed), engine::DateTimeKind::Utc};
}

std::string PackedDateTime::Format(const engine::DateTime& dateTime) {
    const engine::CalendarTime c = dateTime.ToCalendar();
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d %02d:%02d:%02d", c.month, c.day, c.hour, c.minute, c.second);
    return text;
}
