/*
 * Each level scene is loaded on a private copy of stored fixture files, run for ten frames, and
 * then judged twice: by its log, which must hold no record-check or failed-check lines, and by its
 * live controllers, which must show the fixed numbers of that save. The fixture copies the files
 * before it opens the settings on the folder, and the scene is loaded last.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Settings.h"
#include "engine/render/Resources.h"
#include "game/board/ParkingController.h"
#include "game/board/ParkingSpot.h"
#include "game/board/RaceController.h"
#include "game/level/GameController.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "tests/support/CaseNames.h"
#include "tests/support/FrameTime.h"
#include "tests/support/FreshDataFolder.h"

// The data folder the game wrote before loaded values were range-checked (see TodaysFilesTest):
// both level scenes start from it with nothing to repair and show what the files hold.
namespace {

class TodaysFolder : public testing::TestWithParam<const char*> {
  protected:
    TodaysFolder() {
        engine::Resources::SetAssetRoots({MD_BINARY_DIR "/generated", MD_SOURCE_DIR "/assets"});
        for (const auto& file : std::filesystem::directory_iterator(MD_SOURCE_DIR "/tests/fixtures/today"))
            std::filesystem::copy_file(file.path(), dir / file.path().filename());
        engine::Settings::Open(dir.str());
    }
    // A member is built before the constructor body runs, so the folder is there to copy into.
    // Each scene gets its own copy and the fixture files stay unchanged.
    FreshDataFolder dir;
};

TEST_P(TodaysFolder, StartsWithNothingToRepair) {
    // Made before the world, so that lines logged while the scene loads are caught too.
    engine::LogCapture log;
    engine::World world;
    LevelSceneBuilder::Register(world);
    ASSERT_TRUE(world.scenes().LoadSceneImmediate(GetParam()));
    for (int i = 0; i < 10; ++i) world.Step(kFrame);
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("Record check"), std::string::npos) << line.text;
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "fails its checks"));
    GameController* game = GameController::Instance();
    ASSERT_NE(game, nullptr);
    int pieces = 0;
    // A null entry and an empty spot both add 0, a spot with a piece adds 1.
    for (const auto& spot : ParkingController::Instance()->GetParkingSpots())
        pieces += spot && spot->CurrCar();
    if (std::string(GetParam()) == "Main") {
        EXPECT_EQ(game->CurrLevel(), 13);
        EXPECT_EQ(game->GetHighestCarLevel(), 14);
        EXPECT_EQ(RaceController::Instance()->MaxCarsOnTrack(), 10);
        EXPECT_EQ(pieces, 8);
    } else {
        EXPECT_EQ(game->CurrLevel(), 1);
        EXPECT_EQ(pieces, 4);
    }
}

INSTANTIATE_TEST_SUITE_P(BothLevels, TodaysFolder, testing::Values("Main", "A2_Main"), CaseNames::ByText);

}  // namespace
