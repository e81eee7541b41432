#include "engine/platform/Random.h"

namespace engine {

namespace {

std::mt19937_64 MakeGenerator() {
    std::random_device entropy;
    return std::mt19937_64((uint64_t(entropy()) << 32) ^ entropy());
}

}  // namespace

std::mt19937_64& Random::Generator() {
    static std::mt19937_64 generator = MakeGenerator();
    return generator;
}

void Random::Seed(uint64_t seed) {
    Generator().seed(seed);
}

// Written out rather than left to std::uniform_*_distribution so that a seed gives
// the same game on every standard library.
int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = uint64_t(int64_t(max) - int64_t(min));
    const unsigned __int128 scaled = static_cast<unsigned __int128>(Generator()()) * span;
    return int(int64_t(min) + int64_t(scaled >> 64));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 steps: exactly representable, and 0 and 1 both reachable.
    constexpr uint64_t kSteps = (uint64_t(1) << 24) - 1;
    const uint64_t bits = Generator()() >> 40;
    return float(bits) / float(kSteps);
}

float Random::Range(float min, float max) {
    const float result = min + (max - min) * value();
    // Rounding may step a hair outside the range; keep the promise of the bounds.
    const float low = min < max ? min : max;
    const float high = min < max ? max : min;
    return result < low ? low : (result > high ? high : result);
}

}  // namespace engine
