#pragma once
#include <string>

#include "engine/platform/DateTime.h"

// How the wheel's spins come back over real time: one every `intervalSeconds` while the count is
// below the maximum, caught up in one go after an absence (which may leave more than the maximum);
// at the maximum the countdown starts over. Plain arithmetic on the clock the wheel reads.
class SpinRefill {
  public:
    struct State {
        int count = 0;
        engine::DateTime next;  // local time of the next refill
    };

    // What one frame at `now` makes of `state`.
    static State Step(State state, engine::DateTime now, int maxCount, double intervalSeconds);
    // The time left as "hh:mm:ss", cut down to whole seconds, with "d." in front from a day up;
    // "00:00:00" for none left.
    static std::string Countdown(double secondsLeft);
};
