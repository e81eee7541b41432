/*
 * Implements SplitMix64: the state grows by a fixed step per draw, so the order of calls decides
 * which value each caller gets.
 */
#pragma once

#include <cstdint>

namespace artgen {

// Small seeded generator so every run draws the same pictures.
class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Keeps 53 bits, what a double holds exactly, and divides by 2^53: 0 is possible, 1 is not.
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

  private:
    uint64_t state_;
};

}  // namespace artgen
