#include "engine/platform/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include "engine/core/WorldOwnedState.h"

namespace engine {

namespace {

struct ClockState {
    bool isVirtual = false;
    int64_t virtualUtcTicks = 0;
    int virtualOffsetSeconds = 0;
    double fractionTicks = 0;  // so thousands of small frame steps add up exactly

    // A virtual clock outside the world goes on from where the world's clock got to.
    void HandBack(ClockState& fallback) const {
        if (!isVirtual || !fallback.isVirtual) return;
        fallback.virtualUtcTicks = virtualUtcTicks;
        fallback.fractionTicks = fractionTicks;
    }
};

ClockState& State() {
    static ClockState fallback;
    return WorldOwnedState<ClockState>::Of(fallback);
}

int64_t SystemUtcTicks() {
    using namespace std::chrono;
    // A tick is 100 ns, so 1.5 s after the epoch is 1,500,000,000 ns, or 15,000,000 ticks.
    const auto sinceEpoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return DateTime::kUnixEpochTicks + sinceEpoch / 100;
}

// An offset may take an instant just past the calendar's ends (the packed date-times of the level
// data keep such an instant), so only the int64 range bounds the shift.
int64_t ShiftedBy(int64_t ticks, int offsetSeconds) {
    int64_t shifted = 0;
    if (__builtin_add_overflow(ticks, int64_t{offsetSeconds} * DateTime::kTicksPerSecond, &shifted))
        return offsetSeconds > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return shifted;
}

int MachineOffsetSecondsAt(DateTime utc) {
    const int64_t ticks = DateTime::ClampTicks(utc.ticks);
    const std::time_t seconds =
        static_cast<std::time_t>((ticks - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

}  // namespace

void Clock::UseRealClock() {
    State().isVirtual = false;
}

void Clock::UseVirtualClock(DateTime startUtc, int utcOffsetSeconds) {
    State() = ClockState{true, startUtc.ticks, utcOffsetSeconds, 0};
}

bool Clock::IsVirtual() {
    return State().isVirtual;
}

void Clock::Advance(double seconds) {
    ClockState& state = State();
    if (!state.isVirtual || std::isnan(seconds)) return;
    const double ticks = seconds * double(DateTime::kTicksPerSecond) + state.fractionTicks;
    const double whole = std::floor(ticks);
    // Past either end of the calendar the clock stops there instead of wrapping into another era.
    const int64_t from = DateTime::ClampTicks(state.virtualUtcTicks);
    if (whole >= double(DateTime::kMaxTicks - from) || whole <= -double(from)) {
        state.virtualUtcTicks = DateTime::TicksAfter(from, whole / DateTime::kTicksPerSecond);
        state.fractionTicks = 0;
        return;
    }
    state.virtualUtcTicks = from + static_cast<int64_t>(whole);
    state.fractionTicks = ticks - whole;
}

void Clock::SetVirtualUtcOffset(int seconds) {
    State().virtualOffsetSeconds = seconds;
}

DateTime Clock::UtcNow() {
    return DateTime{State().isVirtual ? State().virtualUtcTicks : SystemUtcTicks(), DateTimeKind::Utc};
}

DateTime Clock::LocalNow() {
    return ToLocal(UtcNow());
}

DateTime Clock::CorrectedNow() {
    return LocalNow();
}

int Clock::UtcOffsetSecondsAt(DateTime utc) {
    return State().isVirtual ? State().virtualOffsetSeconds : MachineOffsetSecondsAt(utc);
}

DateTime Clock::ToLocal(DateTime utc) {
    if (utc.kind == DateTimeKind::Local) return utc;
    return DateTime{ShiftedBy(utc.ticks, UtcOffsetSecondsAt(utc)), DateTimeKind::Local};
}

DateTime Clock::ToUtc(DateTime local) {
    if (local.kind == DateTimeKind::Utc) return local;
    // The offset is looked up at the instant the local reading is nearest to; only
    // the hour a clock change repeats or skips is ambiguous.
    const int64_t guess = ShiftedBy(local.ticks, -UtcOffsetSecondsAt(local));
    const int offset = UtcOffsetSecondsAt(DateTime{guess});
    return DateTime{ShiftedBy(local.ticks, -offset), DateTimeKind::Utc};
}

}  // namespace engine
