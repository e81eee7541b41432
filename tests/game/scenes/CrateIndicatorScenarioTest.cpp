// The level indicators light from the crate wait of the level being left.
#include <gtest/gtest.h>

#include "game/board/RandomRewardController.h"
#include "game/level/LevelManager.h"
#include "tests/game/scenes/StartedGame.h"

namespace {

class CrateIndicator : public StartedGame {};

TEST_F(CrateIndicator, LeavingALevelLightsItsIndicatorOnceItsCrateWaitHasPassed) {
    LevelManager* levels = LevelManager::Instance();
    levels->levelSettings[1].unlocked = true;
    levels->levelSettings[0].hasBeenClicked = true;  // the player has been here: no indicator
    levels->UpdateButtons();
    for (int i = 0; i < 3; ++i) Tap("BuyButton");
    backend().StepSeconds(1.5);
    // One open spot: 30 s between checks x 1 spot x 60.
    ASSERT_TRUE(levels->crateWaitSource);
    EXPECT_EQ(levels->crateWaitSource(), std::optional<float>(1800));

    Tap("LevelButton1");
    backend().StepSeconds(2);
    ASSERT_EQ(world().scenes().GetActiveScene().name, "A2_Main");
    EXPECT_TRUE(levels->crateDropRoutines.contains(0));
    EXPECT_EQ(levels->levelSettings[0].notificationReason, NotificationReason::None);
    backend().StepSeconds(1790);
    EXPECT_FALSE(levels->levelSettings[0].NotificationIcon->activeSelf());
    backend().StepSeconds(15);
    EXPECT_TRUE(levels->levelSettings[0].NotificationIcon->activeSelf());
    EXPECT_FALSE(levels->levelSettings[0].hasBeenClicked);
}

}  // namespace
