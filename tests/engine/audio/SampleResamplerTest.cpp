/*
 * Checks resampling on short ramps whose results can be worked out by hand. Pitch is the step
 * through the source, so 2 halves the length and 0.5 doubles it.
 */
#include "engine/audio/SampleResampler.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(SampleResampler, PitchChangesLengthAndInterpolates) {
    const std::vector<int16_t> ramp{0, 100, 200, 300, 400, 500, 600, 700};
    EXPECT_EQ(SampleResampler::Resample(ramp.data(), 8, 1, 2.0f), (std::vector<int16_t>{0, 200, 400, 600}));
    // Position 0.5 lies between 0 and 100 and gives 50. The last position, 3.5, has no right
    // neighbour, so 300 is repeated.
    EXPECT_EQ(SampleResampler::Resample(ramp.data(), 4, 1, 0.5f),
              (std::vector<int16_t>{0, 50, 100, 150, 200, 250, 300, 300}));
    EXPECT_EQ(SampleResampler::Resample(ramp.data(), 8, 1, 1.0f), ramp);
}

TEST(SampleResampler, KeepsChannelsApartAndHonoursTheStart) {
    const std::vector<int16_t> stereo{0, -0, 10, -10, 20, -20, 30, -30};
    // Length and start count frames, not values: starting at frame 2 of a stereo buffer skips four
    // values.
    EXPECT_EQ(SampleResampler::Resample(stereo.data(), 4, 2, 1.0f, 2),
              (std::vector<int16_t>{20, -20, 30, -30}));
    EXPECT_TRUE(SampleResampler::Resample(stereo.data(), 4, 2, 1.0f, 4).empty());
}

TEST(SampleResampler, OutOfRangePitchIsClamped) {
    EXPECT_EQ(SampleResampler::ClampPitch(0.0f), SampleResampler::kMinPitch);
    EXPECT_EQ(SampleResampler::ClampPitch(-0.5f), SampleResampler::kMinPitch);
    EXPECT_EQ(SampleResampler::ClampPitch(100.0f), SampleResampler::kMaxPitch);
    EXPECT_EQ(SampleResampler::ClampPitch(1.25f), 1.25f);
}
