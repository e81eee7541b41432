// The simpler two-ring wheel: which segment a turn highlights, where it snaps, and the rings
// taking turns with no spin while a snap is on its way.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/rewards/DoubleSpinnerController.h"
#include "tests/support/CaseNames.h"
#include "tests/support/FrameTime.h"

namespace {

using C = DoubleSpinnerController;

struct IndexCase {
    const char* name;
    float angle;
    int index;
    float snap;
};

void PrintTo(const IndexCase& c, std::ostream* out) {
    *out << c.name;
}

const IndexCase kIndexCases[] = {
    {"Unturned", 0, 0, 0},
    {"HalfwayRoundsToEvenUp", 22.5f, 1, 45},
    {"NextHalfwayRoundsToEvenDown", 67.5f, 1, 45},
    {"PastHalfOfTheSixth", 236, 5, -135},
    {"LastSegment", 315, 7, -45},
    {"BelowZeroClampsToTheFirst", -40, 0, 0},
};

class SpinnerIndexTest : public ::testing::TestWithParam<IndexCase> {};

TEST_P(SpinnerIndexTest, HighlightsTheRoundedSegmentAndSnapsWithinHalfATurn) {
    EXPECT_EQ(C::HighlightedIndex(GetParam().angle), GetParam().index);
    EXPECT_FLOAT_EQ(C::SnapAngle(GetParam().index), GetParam().snap);
}

INSTANTIATE_TEST_SUITE_P(Angles, SpinnerIndexTest, ::testing::ValuesIn(kIndexCases),
                         CaseNames::ByField(&IndexCase::name));

TEST(DoubleSpinnerControllerTest, ASpinStopsSnapsAndHandsTheNextSpinToTheOtherRing) {
    engine::World world;
    C* wheel = nullptr;
    {
        engine::World::BuildScope scope(world);
        engine::GameObject* root = world.Create("Spinner");
        wheel = root->AddComponent<C>();
        wheel->innerRing = world.Create("Inner", root->transform());
        wheel->outerRing = world.Create("Outer", root->transform());
        wheel->innerRewards = world.Create("InnerRewards", root->transform());
        wheel->outerRewards = world.Create("OuterRewards", root->transform());
    }
    world.Step(kFrame);
    wheel->PressedSpinButton();
    EXPECT_TRUE(wheel->IsSpinning());
    for (int i = 0; i < 30 * 5 + 2 && wheel->IsSpinning(); ++i) world.Step(kFrame);
    ASSERT_FALSE(wheel->IsSpinning());
    EXPECT_FALSE(wheel->CanSpin()) << "no spin while the ring snaps";
    EXPECT_EQ(wheel->Ring(), C::SpinnerRing::Outer);
    const float target = wheel->GetRoundedRotation();
    wheel->PressedBonusSpinButton();
    EXPECT_FALSE(wheel->IsSpinning());
    for (int i = 0; i < 45; ++i) world.Step(kFrame);
    EXPECT_TRUE(wheel->CanSpin());
    const float turned = std::fmod(wheel->innerRing->transform()->localEulerAngles().z - target, 360.0f);
    EXPECT_NEAR(turned, 0, 0.01) << "at rest on the snapped segment";
    EXPECT_FLOAT_EQ(wheel->AngleRotated(), 0);
}

}  // namespace
