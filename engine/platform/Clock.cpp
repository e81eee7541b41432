#include "engine/platform/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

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
    const auto sinceEpoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return DateTime::kUnixEpochTicks + sinceEpoch / 100;
}

int MachineOffsetSecondsAt(DateTime utc) {
    const std::time_t seconds =
        static_cast<std::time_t>((utc.ticks - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond);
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
    if (!state.isVirtual) return;
    const double ticks = seconds * double(DateTime::kTicksPerSecond) + state.fractionTicks;
    const double whole = std::floor(ticks);
    state.virtualUtcTicks += static_cast<int64_t>(whole);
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
    return DateTime{utc.ticks + int64_t(UtcOffsetSecondsAt(utc)) * DateTime::kTicksPerSecond,
                    DateTimeKind::Local};
}

DateTime Clock::ToUtc(DateTime local) {
    if (local.kind == DateTimeKind::Utc) return local;
    // The offset is looked up at the instant the local reading is nearest to; only
    // the hour a clock change repeats or skips is ambiguous.
    const int64_t guess = local.ticks - int64_t(UtcOffsetSecondsAt(local)) * DateTime::kTicksPerSecond;
    const int offset = UtcOffsetSecondsAt(DateTime{guess});
    return DateTime{local.ticks - int64_t(offset) * DateTime::kTicksPerSecond, DateTimeKind::Utc};
}

}  // namespace engine
