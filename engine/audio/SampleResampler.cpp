/*
 * Changes pitch by walking the source at a step equal to the pitch and blending neighbouring
 * frames.
 */
#include "engine/audio/SampleResampler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float SampleResampler::ClampPitch(float pitch) {
    // Written as a negated comparison because any comparison with NaN is false.
    if (!(pitch > kMinPitch)) return kMinPitch;  // also catches NaN
    return std::min(pitch, kMaxPitch);
}

std::vector<int16_t> SampleResampler::Resample(const int16_t* samples, size_t frameCount, int channels,
                                               float pitch, size_t startFrame) {
    if (channels <= 0 || startFrame >= frameCount) return {};
    const double step = ClampPitch(pitch);
    const size_t sourceFrames = frameCount - startFrame;
    // 1000 frames at pitch 1.5 give 666. The minimum of 1 keeps a very short sound from vanishing:
    // 2 frames at pitch 4 would give 0.
    const size_t outFrames =
        std::max<size_t>(1, static_cast<size_t>(std::floor(double(sourceFrames) / step)));
    const int16_t* source = samples + startFrame * size_t(channels);
    std::vector<int16_t> out(outFrames * size_t(channels));
    for (size_t frame = 0; frame < outFrames; ++frame) {
        const double position = double(frame) * step;
        // At pitch 1.5, output frame 3 reads position 4.5, halfway between frames 4 and 5. At the
        // end both indices stop at the last frame, which is then repeated.
        const size_t left = std::min(static_cast<size_t>(position), sourceFrames - 1);
        const size_t right = std::min(left + 1, sourceFrames - 1);
        const double t = position - double(left);
        for (int c = 0; c < channels; ++c) {
            const double a = source[left * size_t(channels) + size_t(c)];
            const double b = source[right * size_t(channels) + size_t(c)];
            // The blend lies between two 16-bit samples, so the cast cannot overflow.
            out[frame * size_t(channels) + size_t(c)] = static_cast<int16_t>(std::lround(a + (b - a) * t));
        }
    }
    return out;
}

}  // namespace engine
