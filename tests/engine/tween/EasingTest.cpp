/*
 * Checks the easing curves as plain functions of t from 0 to 1, needing no world. One test walks
 * the whole enum for the end points, and the others compare selected curves with known values,
 * overshoot and symmetry.
 */
#include <gtest/gtest.h>

#include "engine/tween/Easing.h"

using engine::Ease;
using engine::Easing;

TEST(Easing, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enum's integer values, so the eases must stay contiguous, and one added after
    // InOutBounce would not be covered.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        Ease ease = static_cast<Ease>(e);
        EXPECT_NEAR(Easing::Evaluate(ease, 0), 0, 1e-3f) << "ease " << e;
        EXPECT_NEAR(Easing::Evaluate(ease, 1), 1, 1e-3f) << "ease " << e;
    }
}

TEST(Easing, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // For example, InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and OutExpo at 0.5 is 1 - 2^-5 =
    // 0.96875.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.5f, 0.5f},     {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InOutSine, 0.5f, 0.5f},     {Ease::OutSine, 0.5f, 0.70711f},
        {Ease::OutBounce, 1 / 2.75f, 1},  {Ease::InBounce, 0.5f, 0.234375f}, {Ease::OutExpo, 0.5f, 0.96875f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-4f) << "ease " << static_cast<int>(c.ease);
}

TEST(Easing, BackAndElasticOvershoot) {
    float peak = 0;
    for (float t = 0; t <= 1; t += 0.01f) peak = std::max(peak, Easing::OutBack(t));
    EXPECT_GT(peak, 1.05f);
    EXPECT_LT(Easing::InBack(0.2f), 0);
    EXPECT_GT(Easing::OutElastic(0.1f), 1);
}

TEST(Easing, InAndOutMirrorEachOther) {
    for (float t = 0; t <= 1; t += 0.125f) {
        // At t = 0.25, InQuad gives 0.0625 and OutQuad(0.75) gives 0.9375, which add up to 1.
        EXPECT_NEAR(Easing::InQuad(t), 1 - Easing::OutQuad(1 - t), 1e-5f);
        EXPECT_NEAR(Easing::InCubic(t), 1 - Easing::OutCubic(1 - t), 1e-5f);
        EXPECT_NEAR(Easing::InBounce(t), 1 - Easing::OutBounce(1 - t), 1e-5f);
    }
}
