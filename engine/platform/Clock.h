#pragma once
#include <cstdint>

#include "engine/platform/DateTime.h"

namespace engine {

// The wall clock game code asks for "now". Never read the OS clock elsewhere:
// headless runs swap in a virtual clock so time away can be tested.
//
// Real mode reads the system clock and the machine's time zone. Virtual mode
// starts at a given instant, with a fixed UTC offset, and moves only when
// Advance is called: the app advances it by each frame's real time, the driver's
// `clock +SECONDS` jumps it.
//
// The clock belongs to the current world (engine/core/WorldOwnedState.h), which starts from the
// clock outside it; when the world ends, a virtual clock outside goes on from the instant the
// world's reached. With no world the clock outside any world is used.
class Clock {
  public:
    static void UseRealClock();
    static void UseVirtualClock(DateTime startUtc, int utcOffsetSeconds = 0);
    static bool IsVirtual();
    // The longest jump the driver and the command line accept: a thousand years.
    static constexpr double kMaxJumpSeconds = 1000 * 365.2425 * 86'400;

    // Moves the virtual clock on, stopping at the calendar's ends; a real clock follows the
    // system and ignores this.
    static void Advance(double seconds);
    static void SetVirtualUtcOffset(int seconds);

    static DateTime UtcNow();
    static DateTime LocalNow();
    // The corrected clock: local time, corrected for changes the user makes to the
    // device clock. A desktop has no such correction, so it equals LocalNow.
    static DateTime CorrectedNow();

    // The local offset from UTC in seconds in force at a UTC instant.
    static int UtcOffsetSecondsAt(DateTime utc);
    static DateTime ToLocal(DateTime utc);
    static DateTime ToUtc(DateTime local);
};

}  // namespace engine
