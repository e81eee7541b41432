/*
 * Checks the JSON that SaveDump reports against a game that starts without a save, then is left
 * for 30 minutes and comes back. Each report is a snapshot, so it is asked for again after the
 * state changes.
 */
#include "game/scenes/SaveDump.h"

#include <gtest/gtest.h>

#include "tests/game/lifecycle/LifecycleFixture.h"

class SaveDumpTest : public LifecycleFixture {};

TEST_F(SaveDumpTest, ShowsTheFilesTheTimeAwayTheLevelsAndTheSettings) {
    StartGame();
    auto state = SaveDump::SaveState();
    EXPECT_TRUE(state["DoneLoading"]);
    EXPECT_EQ(state["gameData"]["path"], dir.path().string() + "/data.txt");
    EXPECT_FALSE(state["gameData"]["exists"]);

    // Without a fixed rate the empty board would earn nothing, and the return would have no
    // payment to report.
    EarnPerSecond(100);
    world->SendApplicationFocus(false);
    engine::Clock::Advance(30 * 60);
    world->SendApplicationFocus(true);

    state = SaveDump::SaveState();
    EXPECT_TRUE(state["gameData"]["exists"]);
    EXPECT_TRUE(state["levelData"]["exists"]);
    EXPECT_TRUE(state["challengeData"]["exists"]) << "the challenge panel writes its record on focus loss";
    auto away = SaveDump::TimeAway();
    EXPECT_DOUBLE_EQ(away["secondsAway"].get<double>(), 1800);
    EXPECT_EQ(away["earningsShownCount"], 1);
    // 100 x 60 x ((2 - 30/480) x 0.5 x 0.01) x 30 = 1,743.75, which the text shows as a whole
    // number.
    EXPECT_EQ(away["earningsShown"]["text"], "1,744");  // 1,743.75 rounded

    auto levels = SaveDump::Levels();
    ASSERT_EQ(levels["levels"].size(), 2u);
    EXPECT_EQ(levels["levels"][0]["sceneName"], "Main");
    EXPECT_TRUE(levels["levels"][0]["unlocked"]);
    EXPECT_FALSE(levels["levels"][1]["unlocked"]);
    // The return was paid from the records, which were emptied.
    EXPECT_TRUE(levels["levels"][0]["focusRecords"].empty());

    auto settings = SaveDump::SettingsAndLanguage();
    EXPECT_EQ(settings["SFX"], 1);
    EXPECT_EQ(settings["laguaID"], 0);
    EXPECT_EQ(settings["languageCode"], "en");
    EXPECT_EQ(settings["stored"]["SetInitialUnlock"], 1);
    EXPECT_TRUE(SaveDump::Reminders()["scheduled"].is_array());
}
