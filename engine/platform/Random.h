#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The game's one random source. Headless runs and tests seed it so a run can be
// replayed; otherwise it starts from the operating system's entropy.
class Random {
  public:
    static void Seed(uint64_t seed);
    // Uniform integer in [min, max); min when max <= min.
    static int Range(int min, int max);
    // Uniform float in [min, max], both ends included; also for max < min (then in [max, min]).
    static float Range(float min, float max);
    // Uniform float in [0, 1], both ends included.
    static float value();

    static std::mt19937_64& Generator();
};

}  // namespace engine
