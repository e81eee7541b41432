#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Resources.h"
#include "game/level/GameController.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "tests/support/FrameTime.h"
#include "tests/support/ReturningPlayer.h"

// Scenario tests about later play start from this save; it must really restore on the next start.
TEST(ReturningPlayerSave, NextStartOfTheSceneRestoresTheWatchedTutorial) {
    engine::Resources::SetAssetRoots({MD_BINARY_DIR "/generated", MD_SOURCE_DIR "/assets"});
    ReturningPlayer player("Main");
    engine::World world;
    LevelSceneBuilder::Register(world);
    ASSERT_TRUE(world.scenes().LoadSceneImmediate("Main"));
    world.Step(kFrame);
    ASSERT_NE(GameController::Instance(), nullptr);
    EXPECT_EQ(GameController::Instance()->WatchedTutorial(), 1);
}
