#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Plays a sound faster or slower by resampling it: pitch 2 is an octave up and
// half as long. Works on interleaved signed 16-bit samples, the mixer's format.
class SampleResampler {
  public:
    static constexpr float kMinPitch = 0.1f;
    static constexpr float kMaxPitch = 4.0f;

    // The frames from `startFrame` on, resampled for `pitch` (clamped to
    // [kMinPitch, kMaxPitch]) with linear interpolation. Empty when the start
    // lies past the end.
    static std::vector<int16_t> Resample(const int16_t* samples, size_t frameCount, int channels, float pitch,
                                         size_t startFrame = 0);
    static float ClampPitch(float pitch);
};

}  // namespace engine
