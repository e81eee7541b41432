// The upgrade offer every tenth counted purchase, through the real scene: the piece goes up two
// seconds after the video and the popup closes a second later, whatever the video answers.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/game/scenes/GiftPopupsFixture.h"

namespace {

TEST_F(Upgrade, TheVideoRaisesTheBoughtPieceOneLevelAtTwoSecondsAndClosesAtThree) {
    BuyTheTenth();
    ASSERT_EQ(Bought()->CarLevel(), 1);
    TapTarget("UpgradeVideo");
    UpgradeCarPopup* popup = UpgradeCarPopup::Instance();
    EXPECT_TRUE(popup->RewardShown());
    EXPECT_FALSE(Bought()->CanDrag());
    // 1.9 seconds and then 0.2 more bracket the two-second mark: still level 1 at 1.9, level 2 at
    // 2.1. Another 0.9 reaches 3.0, by when the popup must have closed.
    backend().StepSeconds(1.9);
    EXPECT_EQ(Bought()->CarLevel(), 1);
    backend().StepSeconds(0.2);
    EXPECT_EQ(Bought()->CarLevel(), 2);
    EXPECT_TRUE(Bought()->CanDrag());
    EXPECT_TRUE(popup->IsOpen());
    backend().StepSeconds(0.9);
    EXPECT_FALSE(popup->IsOpen());
    Settle();
    EXPECT_TRUE(BoardIsBack());
    EXPECT_EQ(popup->UpgradesShown(), 1);
    EXPECT_EQ(RateUsRequests::Count(), 1);
}

// The failure reaches the ad controller, which closes the popup; the piece stays as it was.
TEST_F(Upgrade, AFailedVideoClosesThePopupAndLeavesThePiece) {
    DesktopAds::SetMode("OnFail");
    BuyTheTenth();
    TapTarget("UpgradeVideo");
    // Longer than the three seconds a successful video would need, so a late raise of the piece
    // would be seen as well.
    Settle(3.5);
    UpgradeCarPopup* popup = UpgradeCarPopup::Instance();
    EXPECT_EQ(Toast(), kNotAvailable);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_TRUE(BoardIsBack());
    EXPECT_EQ(Bought()->CarLevel(), 1);
    EXPECT_TRUE(Bought()->CanDrag());
}

// Reports the failure straight to the ad controller without starting a video, which shows that
// this call alone is enough to close the popup.
TEST_F(Upgrade, AFailureReportedToTheAdControllerClosesThePopup) {
    BuyTheTenth();
    CM_AdController::Instance()->CompletedUpgradeCarVideo(false);
    Settle();
    EXPECT_FALSE(UpgradeCarPopup::Instance()->IsOpen());
    EXPECT_TRUE(BoardIsBack());
    EXPECT_EQ(Bought()->CarLevel(), 1);
}

// Takes the conditions one at a time. Count 10 with level 4 unlocked gives no offer; unlocking
// level 5 and setting 10 again gives none either, as that count was already used. A real purchase
// then makes 11, which is no multiple of ten. The added currency keeps that purchase affordable.
TEST_F(Upgrade, NoOfferBeforeLevelFiveTwiceForOneCountOrBetweenTens) {
    UnlockUpTo(4);
    game->CurrencyToAdd(game->CurrencyToAdd() + Value(1e9));
    game->CarsPurchased(10);
    EXPECT_FALSE(UpgradeCarPopup::Instance()->IsOpen());
    game->UnlockCar(5, false);
    game->CarsPurchased(10);
    EXPECT_FALSE(UpgradeCarPopup::Instance()->IsOpen());
    Tap("BuyButton");
    Settle();
    ASSERT_EQ(game->CarsPurchased(), 11);
    EXPECT_FALSE(UpgradeCarPopup::Instance()->IsOpen());
}

// Start() quits the first run, which saves, and opens a new one on the same folder. The restored
// count is 10, itself a multiple of ten, so this checks that loading a count is not taken for a
// purchase.
TEST_F(Upgrade, HowOftenItWasShownComesBackAfterARestartWithoutAnOffer) {
    BuyTheTenth();
    TapTarget("UpgradeClose");
    Settle();
    ASSERT_EQ(UpgradeCarPopup::Instance()->UpgradesShown(), 1);
    Start();
    EXPECT_EQ(UpgradeCarPopup::Instance()->UpgradesShown(), 1);
    EXPECT_EQ(game->CarsPurchased(), 10);
    EXPECT_FALSE(UpgradeCarPopup::Instance()->IsOpen());
}

// Closes at half a second, well before the raise at two. Settle(3) then runs past the moments of
// the normal raise and close, so a second raise would show as level 3.
TEST_F(Upgrade, ClosingBeforeThePieceWentUpRaisesItAtOnceAndLetsItBeDraggedAgain) {
    BuyTheTenth();
    TapTarget("UpgradeVideo");
    backend().StepSeconds(0.5);
    TapTarget("UpgradeClose");
    Settle(3);
    EXPECT_EQ(Bought()->CarLevel(), 2);
    EXPECT_TRUE(Bought()->CanDrag());
    EXPECT_TRUE(BoardIsBack());
}

class UpgradeVideo : public Upgrade, public ::testing::WithParamInterface<AdOutcome> {};

// Runs once for each ad outcome. The wait covers the simulated ad and the three seconds that
// follow a watched one, with half a second to spare.
TEST_P(UpgradeVideo, RaisesThePieceOnlyForAWatchedVideoAndNeverLeavesThePopupStuck) {
    DesktopAds::SetMode(GetParam().mode);
    BuyTheTenth();
    TapTarget("UpgradeVideo");
    Settle(DesktopAds::kSimulatedAdSeconds + 3.5);
    // A popup may stay open only after an outcome that gives no reward, and then its close button
    // must still work.
    if (UpgradeCarPopup::Instance()->IsOpen()) {
        EXPECT_FALSE(GetParam().rewards);
        TapTarget("UpgradeClose");
        Settle();
    }
    EXPECT_FALSE(UpgradeCarPopup::Instance()->IsOpen());
    EXPECT_TRUE(BoardIsBack());
    // The bought piece starts at level 1, so a rewarded outcome gives 2 and the others leave 1.
    EXPECT_EQ(Bought()->CarLevel(), GetParam().rewards ? 2 : 1);
    EXPECT_TRUE(Bought()->CanDrag());
}

INSTANTIATE_TEST_SUITE_P(DesktopAds, UpgradeVideo, kOutcomes, CaseNames::ByField(&AdOutcome::name));

class GiftPopupScreens : public Upgrade {};

// Writes each gift popup as a player sees it when MD_SCREENSHOT_DIR names a folder.
TEST_F(GiftPopupScreens, Screenshots) {
    const char* dir = std::getenv("MD_SCREENSHOT_DIR");
    // Returns from the test at once, so `dir` is not null below.
    if (!dir) GTEST_SKIP() << "set MD_SCREENSHOT_DIR to write screenshots";
    const std::string prefix = std::string(dir) + "/gifts_";
    game->currLevel = 3;
    game->timer = 0;
    BuyTheTenth();
    backend().Screenshot(prefix + "upgrade.png");
    TapTarget("UpgradeVideo");
    backend().StepSeconds(0.5);
    backend().Screenshot(prefix + "upgraded.png");
    // The gift boxes follow the upgrade popup without a tap of their own. Each picture depends on
    // the state the steps before it left, so the order cannot be changed freely.
    Settle(3);
    backend().Screenshot(prefix + "boxes.png");
    TapTarget("GiftBox:2");
    Settle();
    backend().Screenshot(prefix + "diamond.png");
    TapTarget("FreeCoinClose");
    Settle();
    Broke();
    // After Broke() the buy tap brings up the free car popup, which is closed again before the egg
    // is shown.
    Tap("BuyButton");
    Settle();
    backend().Screenshot(prefix + "free_car.png");
    TapTarget("FreeCarClose");
    Settle();
    FreeCarPopup* popup = FreeCarPopup::Instance();
    // Set before ShowFreeCar, so that the call shows the egg form of the same popup.
    popup->isGetEgg = true;
    popup->ShowFreeCar(1);
    Settle();
    backend().Screenshot(prefix + "egg.png");
}

}  // namespace
