/*
 * Checks the ranges, the spread and the repeatability of the shared random generator. Integer
 * ranges leave out the upper bound while float ranges may return both ends. Tests that depend on
 * the drawn numbers seed first, which makes their outcome repeatable.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

TEST(Random, IntegerRangeExcludesTheTop) {
    Random::Seed(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // With 2000 draws over five values, each one should turn up, which proves that the lower end
    // is included and 3 is not.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(Random, DegenerateIntegerRangesGiveTheMinimum) {
    struct Case {
        int min, max;
    };
    // An empty or reversed range returns min. In the last pair, max - min does not fit in a 32-bit
    // int.
    for (Case c : {Case{5, 5}, Case{5, 4}, Case{0, -10}, Case{INT32_MAX, INT32_MIN}})
        EXPECT_EQ(Random::Range(c.min, c.max), c.min);
}

TEST(Random, FullIntegerRangeStaysInBounds) {
    Random::Seed(2);
    for (int i = 0; i < 1000; ++i) {
        // The span is 2^32 - 1, too large for a signed 32-bit difference.
        int v = Random::Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(v, INT32_MAX);
    }
}

TEST(Random, FloatRangeIncludesBothEnds) {
    Random::Seed(3);
    for (int i = 0; i < 2000; ++i) {
        float v = Random::Range(150.0f, 210.0f);
        ASSERT_GE(v, 150.0f);
        ASSERT_LE(v, 210.0f);
        float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_EQ(Random::Range(0.5f, 0.5f), 0.5f);
    // Unlike the integer version, a reversed float range still draws between the two bounds.
    float reversed = Random::Range(1.0f, 0.5f);
    EXPECT_GE(reversed, 0.5f);
    EXPECT_LE(reversed, 1.0f);
}

TEST(Random, ValueSpreadsOverTheUnitInterval) {
    Random::Seed(4);
    int low = 0, high = 0;
    for (int i = 0; i < 10000; ++i) {
        float u = Random::value();
        low += u < 0.2f;
        high += u > 0.8f;
    }
    // A fifth of 10000 draws is 2000, with a standard deviation of 40, so the tolerance is five
    // deviations.
    EXPECT_NEAR(low, 2000, 200);
    EXPECT_NEAR(high, 2000, 200);
}

TEST(Random, SameSeedSameSequence) {
    auto draw = [] {
        std::vector<float> out;
        // Mixing integer and float draws shows that one seed governs both kinds.
        for (int i = 0; i < 20; ++i) out.push_back(float(Random::Range(0, 1000)) + Random::value());
        return out;
    };
    Random::Seed(42);
    auto first = draw();
    Random::Seed(42);
    EXPECT_EQ(draw(), first);
    Random::Seed(43);
    EXPECT_NE(draw(), first);
}
