#pragma once

#include "Synth.h"

namespace soundgen {

// A calm background loop: soft pad chords, a round bass and a plucked melody. It is rendered
// into a wrapping buffer so the end flows into the start.
class MusicLoop {
  public:
    static constexpr double kBeatsPerMinute = 96;
    static constexpr int kBars = 8;
    static Synth render();
};

}  // namespace soundgen
