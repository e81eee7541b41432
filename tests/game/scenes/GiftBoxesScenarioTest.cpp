// The gift boxes in every level scene: silver and diamond wait on the main screen from the start,
// golden waits for its timer, and a tap on a box opens the gift popup with that box.
#include <gtest/gtest.h>

#include "engine/platform/Settings.h"
#include "game/board/TutorialController.h"
#include "game/rewards/FreeCoinPopup.h"
#include "game/rewards/ImprovedRateUsPrompt.h"
#include "game/scenes/GiftPopupsDump.h"
#include "game/ui/InformationPopupController.h"
#include "tests/game/scenes/LevelSceneHarness.h"
#include "tests/support/CaseNames.h"
#include "tests/support/ReturningPlayer.h"

namespace {

class GiftBoxes : public ::testing::TestWithParam<const char*>, protected LevelSceneHarness {
  protected:
    void SetUp() override {
        UseGameAssets();
        player_.emplace(GetParam());
        // Answered before, so the rating prompt does not cover the board after the first close.
        engine::Settings::SetInt(ImprovedRateUsPrompt::kShownKey, 1);
        Load(GetParam());
    }
    void TearDown() override { Unload(); }
    std::optional<ReturningPlayer> player_;
};

TEST_P(GiftBoxes, SilverAndDiamondWaitOnTheScreenAndEachOpensItsOwnBox) {
    GiftPopupsDump::Json boxes = GiftPopupsDump::Section()["giftBoxes"];
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0]["shown"], true);
    EXPECT_EQ(boxes[1]["shown"], false);
    EXPECT_EQ(boxes[2]["shown"], true);
    for (int box : {0, 2}) {
        Tap("GiftBox:" + std::to_string(box));
        backend.StepSeconds(0.6);
        FreeCoinPopup* popup = FreeCoinPopup::Instance();
        ASSERT_TRUE(popup->IsOpen()) << "box " << box;
        EXPECT_EQ(popup->rewardID, box);
        EXPECT_EQ(popup->VideoBadgeShown(), box != 0);
        Tap("FreeCoinClose");
        backend.StepSeconds(0.6);
        EXPECT_FALSE(game->UIIsOpen());
    }
}

TEST_P(GiftBoxes, TheGoldenBoxShowsWhenItsTimerRunsOutPastLevelTwo) {
    game->currLevel = 3;
    game->timer = 1;
    backend.StepSeconds(0.5);
    EXPECT_FALSE(GiftPopupsDump::Section()["giftBoxes"][1]["shown"]);
    backend.StepSeconds(1);
    EXPECT_TRUE(GiftPopupsDump::Section()["giftBoxes"][1]["shown"]);
    Tap("GiftBox:1");
    backend.StepSeconds(0.6);
    EXPECT_EQ(FreeCoinPopup::Instance()->rewardID, FreeCoinPopup::kGolden);
}

INSTANTIATE_TEST_SUITE_P(Levels, GiftBoxes, ::testing::Values("Main", "A2_Main"), CaseNames::ByText);

}  // namespace

namespace {

class FirstRun : public ::testing::Test, protected LevelSceneHarness {
  protected:
    void SetUp() override { Load("Main"); }
    void TearDown() override { Unload(); }
};

TEST_F(FirstRun, AGiftBoxWaitsUntilTheTutorialIsDone) {
    ASSERT_TRUE(TutorialController::Running());
    Tap("GiftBox:0");
    backend.StepSeconds(0.6);
    EXPECT_FALSE(FreeCoinPopup::Instance()->IsOpen());
    EXPECT_EQ(InformationPopupController::Instance()->NotificationString(), "Please complete the tutorial");
}

}  // namespace
