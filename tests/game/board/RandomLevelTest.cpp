/*
 * Fixes which level a crate gets for a given highest level and a given draw. CarLevelFor takes the
 * draw as an argument, so single values check the edges of the bands and a sweep over the range
 * checks the lowest and top level reached. The last test goes through GetCarLevel, which makes its
 * own draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "game/board/RandomRewardController.h"
#include "tests/support/CaseNames.h"

namespace {

// Draws from one end of [0, 75] to the other, fine enough to meet every band of the rule.
template <class F>
void ForEveryDraw(F&& check) {
    // Counting in whole hundredths hits 0 and 75 exactly and lets no rounding error build up.
    for (int i = 0; i <= 7500; ++i) check(static_cast<float>(i) / 100.0f);
}

struct Band {
    std::string name;
    int highest;
    float r;
    int level;
};

void PrintTo(const Band& band, std::ostream* out) {
    *out << "highest " << band.highest << ", draw " << band.r << " gives level " << band.level;
}

class RandomLevelBand : public ::testing::TestWithParam<Band> {};

TEST_P(RandomLevelBand, DrawGivesTheLevelOfItsBand) {
    EXPECT_EQ(RandomRewardController::CarLevelFor(GetParam().highest, GetParam().r), GetParam().level);
}

// Highest 8: the top level 2 below 7.5 (10 %), level 1 up to 41.25, level 0 above. Highest 10:
// window 1..5; its top below 7.5, then 22.5 % bands down to 75.
INSTANTIATE_TEST_SUITE_P(
    Draws, RandomLevelBand,
    ::testing::Values(Band{"Highest5AnyDrawIsZero", 5, 0, 0}, Band{"Highest6LowDrawIsOne", 6, 7.5f, 1},
                      Band{"Highest7HighDrawIsZero", 7, 7.6f, 0}, Band{"Highest8TopBand", 8, 7.5f, 2},
                      Band{"Highest8MiddleBand", 8, 41.25f, 1}, Band{"Highest9LastBand", 9, 41.3f, 0},
                      Band{"Highest10TopOfWindow", 10, 0, 5}, Band{"Highest10SecondBand", 10, 24.3f, 4},
                      Band{"Highest10BottomOfWindow", 10, 75, 1}, Band{"Highest30TopOfWindow", 30, 7, 15},
                      Band{"Highest30BottomOfWindow", 30, 74, 11}),
    CaseNames::ByField(&Band::name));

class RandomLevelWindow : public ::testing::TestWithParam<int> {};

TEST_P(RandomLevelWindow, StaysWithinFiveLevelsAroundHalfTheHighestMinusFour) {
    const int highest = GetParam();
    // The division drops the fraction: 10 and 11 both give centre 3 and levels 1 to 5, while 29
    // gives 12 and levels 10 to 14.
    const int centre = (highest - 4) / 2;
    // Both start outside the levels expected here, so the first draw replaces them.
    int lowest = 100, top = -1;
    ForEveryDraw([&](float r) {
        int level = RandomRewardController::CarLevelFor(highest, r);
        lowest = std::min(lowest, level);
        top = std::max(top, level);
    });
    EXPECT_EQ(lowest, centre - 2);
    EXPECT_EQ(top, centre + 2);
}

INSTANTIATE_TEST_SUITE_P(HighestTenAndMore, RandomLevelWindow, ::testing::Values(10, 11, 17, 29),
                         CaseNames::Numbered("Highest"));

class RandomLevelLow : public ::testing::TestWithParam<int> {};

TEST_P(RandomLevelLow, IsAlwaysTheFirstLevel) {
    // A failed ASSERT leaves just the lambda, so the sweep goes on and reports each bad draw.
    ForEveryDraw([&](float r) { ASSERT_EQ(RandomRewardController::CarLevelFor(GetParam(), r), 0) << r; });
}

INSTANTIATE_TEST_SUITE_P(HighestFiveAndLess, RandomLevelLow, ::testing::Values(0, 1, 4, 5),
                         CaseNames::Numbered("Highest"));

TEST(RandomLevel, LiveDrawOfTheSceneLessControllerIsTheFirstLevel) {
    // The draw differs from call to call, so the result is asked for repeatedly.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(RandomRewardController::GetCarLevel(), 0);
}

}  // namespace
