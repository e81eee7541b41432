#include "game/economy/SpinRefill.h"

#include <cmath>
#include <cstdio>

SpinRefill::State SpinRefill::Step(State state, engine::DateTime now, int maxCount, double intervalSeconds) {
    if (state.count >= maxCount) {
        state.next = now.AddSeconds(intervalSeconds);
        return state;
    }
    // A refill interval of 0 or less would count for ever; one spin a frame is the most it gives.
    if (intervalSeconds <= 0) {
        if (state.next <= now) state.count += 1;
        return state;
    }
    // A refill further off than one interval means the clock was set back: waiting longer than
    // the interval would make the player pay for the clock.
    if (state.next.SecondsSince(now) > intervalSeconds) state.next = now.AddSeconds(intervalSeconds);
    while (state.next <= now) {
        state.count += 1;
        state.next = state.next.AddSeconds(intervalSeconds);
    }
    return state;
}

std::string SpinRefill::Countdown(double secondsLeft) {
    const long long total = secondsLeft > 0 ? static_cast<long long>(std::floor(secondsLeft)) : 0;
    const long long days = total / 86400;
    const long long hours = total / 3600 % 24;
    const long long minutes = total / 60 % 60;
    const long long seconds = total % 60;
    char text[48];
    if (days > 0)
        std::snprintf(text, sizeof text, "%lld.%02lld:%02lld:%02lld", days, hours, minutes, seconds);
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, minutes, seconds);
    return text;
}
