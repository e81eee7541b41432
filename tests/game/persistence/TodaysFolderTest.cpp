// A data folder as the game left it after an hour of play before each save file kept a
// last good copy (no ".previous" files, no unlock list in the level data): every file
// still loads to the state it held.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/World.h"
#include "engine/platform/Settings.h"
#include "game/notifications/DesktopNotificationService.h"
#include "game/persistence/DailyChallenges/ChallengeSaveData.h"
#include "game/persistence/DailyChallenges/DataController.h"
#include "game/persistence/DataController.h"
#include "game/persistence/LevelData.h"
#include "game/persistence/SaveDataUtility.h"
#include "tests/game/persistence/WokenDataController.h"
#include "tests/support/FreshDataFolder.h"

namespace {

namespace fs = std::filesystem;

class TodaysFolder : public testing::Test {
  protected:
    void SetUp() override {
        for (const auto& file : fs::directory_iterator(MD_SOURCE_DIR "/tests/fixtures/saves/today"))
            fs::copy_file(file.path(), dir / file.path().filename().string());
        engine::Settings::Open(dir.str());
    }

    FreshDataFolder dir;
    engine::World world;
};

TEST_F(TodaysFolder, TheGameSaveLoadsWithItsProgressAndBoard) {
    auto host = std::make_shared<FakeGameDataHost>();
    DataController* controller = WakeDataController(world, host);
    EXPECT_FALSE(controller->firstLauch);
    EXPECT_EQ(host->currLevel, 17);
    EXPECT_EQ(host->carsPurchased, 201);
    EXPECT_EQ(host->carsOwned, 227);
    EXPECT_EQ(host->spawned.size(), 15u);
    EXPECT_DOUBLE_EQ(controller->data.currentCurrencyVal, 240794.8117024682);
}

TEST_F(TodaysFolder, TheLevelDataChallengesRemindersAndSettingsLoad) {
    auto levels = SaveDataUtility::Load<LevelSaveData>("/LevelData");
    ASSERT_TRUE(levels);
    EXPECT_EQ(levels->levelData.Keys(), (std::vector<std::string>{"Main", "A2_Main"}));
    EXPECT_EQ(levels->levelData.Find("A2_Main")->list.size(), 5u);

    auto challenges = DailyChallenges::DataController::LoadRecord<DailyChallenges::ChallengeSaveData>();
    ASSERT_TRUE(challenges);
    ASSERT_EQ(challenges->activeChallenges.size(), 3u);
    EXPECT_EQ(challenges->activeChallenges[0].challenge.challengeName, "Crate opener");
    EXPECT_EQ(challenges->mainRewardProgress, 8);
    EXPECT_EQ(challenges->reRollsRemaining, 2);

    DesktopNotificationService reminders(dir.str());
    ASSERT_EQ(reminders.Scheduled().size(), 3u);
    EXPECT_EQ(reminders.Scheduled()[0].alertBody, "time to expand!");

    EXPECT_EQ(engine::Settings::GetInt("UnlockedLevel_1"), 1);
    // Nothing was moved aside or rewritten by loading.
    for (const auto& file : fs::directory_iterator(dir.path()))
        EXPECT_EQ(file.path().string().find(".unreadable"), std::string::npos) << file.path();
}

}  // namespace
