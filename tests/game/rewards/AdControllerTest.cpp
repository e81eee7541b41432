/*
 * Tests how rewarded videos pay out and how their timers run, on a board supplied by RaceFixture.
 * Most tests call a Completed method directly with success or failure, as if a video had just
 * ended, and then look at the board, the money, the marker flags and the number of callbacks.
 * Timer tests move the fixture's clock with StepSeconds. The guard and the receiver, which stand
 * before and after a video, have a test each.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/board/RaceFixture.h"
#include "game/rewards/AdVedioCallBack.h"

using Quarrystone::Ferrowind::Value;

class AdController : public ::testing::Test {
  protected:
    // One frame runs before the controller is used. Counting in callbackFunction lets a test tell
    // one call from none or two.
    void SetUp() override {
        f.Step();
        ads = f.ads;
        ads->callbackFunction = [this] { ++callbacks; };
    }
    RaceFixture f;
    CM_AdController* ads = nullptr;
    int callbacks = 0;
};

TEST_F(AdController, ASecondVideoWithinTwoSecondsIsRefusedWithTheToast) {
    f.guard->ShowRewardAd([](bool) {}, -4);
    f.guard->ShowRewardAd([](bool) {}, -4);
    // The count shows that the second request stopped at the guard and did not reach the ad layer.
    // The wait of 2.1 seconds then lies just beyond the limit.
    EXPECT_EQ(f.guard->RequestsForwarded(), 1);
    EXPECT_EQ(f.toast->NotificationString(), "Sorry, Ad is not available");
    f.StepSeconds(2.1f);
    f.guard->ShowRewardAd([](bool) {}, -4);
    EXPECT_EQ(f.guard->RequestsForwarded(), 2);
}

TEST_F(AdController, TheRemainingTimeReadsMinutesAndSeconds) {
    // 150 seconds are 2 × 60 + 30. For 59.5 the fraction is cut and not rounded up, which would
    // give 1:00 or 0:60, and single-digit seconds are padded to two places.
    EXPECT_EQ(CM_AdController::FormatHypermodeTime(150), "2:30");
    EXPECT_EQ(CM_AdController::FormatHypermodeTime(59.5f), "0:59");
    EXPECT_EQ(CM_AdController::FormatHypermodeTime(0), "0:00");
}

TEST_F(AdController, DoublerSuccessAddsTheEarningsOnceAndFailureNothing) {
    // Differences are compared, so money the fixture already holds does not matter.
    Value pending = f.game->CurrencyToAdd(), lifetime = f.game->LifetimeEarnings();
    ads->earnings = Value(1234);
    ads->CompletedDoublerVideo(true);
    EXPECT_EQ(f.game->CurrencyToAdd() - pending, Value(1234));
    EXPECT_EQ(f.game->LifetimeEarnings() - lifetime, Value(1234));
    EXPECT_TRUE(ads->DoubledEarnings() && ads->justWatchedVideo && ads->justShownAd);
    EXPECT_EQ(callbacks, 1);
    // The failure resets the flags that the success set but takes nothing back: the difference
    // stays 1234 and the callback count stays 1.
    ads->CompletedDoublerVideo(false);
    EXPECT_FALSE(ads->DoubledEarnings() || ads->doublerSuccess || ads->justShownAd || ads->justWatchedVideo);
    EXPECT_EQ(f.game->CurrencyToAdd() - pending, Value(1234));
    EXPECT_EQ(callbacks, 1);
}

TEST_F(AdController, FreeCarVideoSpawnsAPieceAndRestartsTheOffer) {
    ads->CanGetFreeCar(true);
    ads->carLevel = 2;
    int pieces = f.board->GetCarCount();
    ads->CompletedFreeCarVideo(true);
    EXPECT_EQ(f.board->GetCarCount(), pieces + 1);
    EXPECT_FALSE(ads->CanGetFreeCar());
    // A cooldown of 0 means the wait for the next offer starts again from the beginning. It counts
    // upward, as the later ten and fifteen minute test shows by waiting.
    EXPECT_EQ(ads->CurrFreeCarCooldown(), 0);
    EXPECT_FALSE(ads->CanShowShopInterstitial());
    EXPECT_EQ(callbacks, 1);
}

// This video also gives a piece but is separate from the timed offer, so an offer that is ready
// must still be ready afterwards.
TEST_F(AdController, BuyFreeCarVideoLeavesTheOfferAlone) {
    ads->CanGetFreeCar(true);
    int pieces = f.board->GetCarCount();
    ads->CompletedBuyFreeCarVideo(true);
    EXPECT_EQ(f.board->GetCarCount(), pieces + 1);
    EXPECT_TRUE(ads->CanGetFreeCar());
}

// The egg video is the reverse case: it uses up the timed offer and runs the callback, but places
// nothing on the board itself.
TEST_F(AdController, EggVideoRestartsTheOfferWithoutAPiece) {
    ads->CanGetFreeCar(true);
    int pieces = f.board->GetCarCount();
    ads->CompletedEggVideo(true);
    EXPECT_EQ(f.board->GetCarCount(), pieces);
    EXPECT_FALSE(ads->CanGetFreeCar());
    EXPECT_EQ(callbacks, 1);
}

TEST_F(AdController, UpgradeVideoRunsItsCallback) {
    ads->CompletedUpgradeCarVideo(true);
    EXPECT_TRUE(ads->justWatchedVideo);
    EXPECT_EQ(callbacks, 1);
}

// Every failed outcome grants nothing and clears both markers.
TEST_F(AdController, EveryFailureClearsTheMarkersAndGrantsNothing) {
    // Lambdas rather than member pointers: the sanitizer build misreads calls through the latter.
    using Outcome = std::function<void(CM_AdController&, bool)>;
    const Outcome outcomes[] = {[](CM_AdController& a, bool ok) { a.CompletedDoublerVideo(ok); },
                                [](CM_AdController& a, bool ok) { a.CompletedFreeCarVideo(ok); },
                                [](CM_AdController& a, bool ok) { a.CompletedBuyFreeCarVideo(ok); },
                                [](CM_AdController& a, bool ok) { a.CompletedEggVideo(ok); },
                                [](CM_AdController& a, bool ok) { a.CompletedUpgradeCarVideo(ok); }};
    int pieces = f.board->GetCarCount();
    Value pending = f.game->CurrencyToAdd();
    for (const Outcome& outcome : outcomes) {
        // The markers are raised anew for every outcome, otherwise the first failure would clear
        // them and the rest would pass without doing anything. The offer is made ready to show
        // that a failed video does not use it up.
        ads->justShownAd = ads->justWatchedVideo = true;
        ads->CanGetFreeCar(true);
        outcome(*ads, false);
        EXPECT_FALSE(ads->justShownAd);
        EXPECT_FALSE(ads->justWatchedVideo);
        EXPECT_TRUE(ads->CanGetFreeCar());
    }
    EXPECT_EQ(f.board->GetCarCount(), pieces);
    EXPECT_EQ(f.game->CurrencyToAdd(), pending);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(AdController, TheFirstFreeCarAfterTenMinutesThenEveryFifteen) {
    // The limits are approached from both sides: 599 and 601 seconds around ten minutes, then 899
    // and 901 around fifteen. The second wait is counted from the completed video.
    f.StepSeconds(599);
    EXPECT_FALSE(ads->CanGetFreeCar());
    f.StepSeconds(2);
    EXPECT_TRUE(ads->CanGetFreeCar());
    ads->CompletedFreeCarVideo(true);
    f.StepSeconds(899);
    EXPECT_FALSE(ads->CanGetFreeCar());
    f.StepSeconds(2);
    EXPECT_TRUE(ads->CanGetFreeCar());
}

TEST_F(AdController, HypermodeVideoSuccessAndFailure) {
    ads->withHypermodeAnimation = true;
    ads->CompletedHypermodeVideo(true);
    EXPECT_FALSE(ads->CanUseHyperMode());
    // A fresh start gets 240 seconds. The failure that follows must end the mode and put the time
    // scale and the trail time back to their ordinary values.
    EXPECT_EQ(ads->currHypermodeDuration, 240);
    EXPECT_EQ(callbacks, 1);
    ads->CompletedHypermodeVideo(false);
    EXPECT_TRUE(ads->CanUseHyperMode());
    EXPECT_FLOAT_EQ(f.game->HypermodeTimescale(), 1);
    EXPECT_FLOAT_EQ(f.game->HypermodeTrailTime(), 0.05f);
}

TEST_F(AdController, ARestoredHypermodeKeepsItsSeconds) {
    // Seconds already present before the success count as a restored rest, so 45 is kept and not
    // replaced by the full 240.
    ads->currHypermodeDuration = 45;
    ads->CompletedHypermodeVideo(true);
    EXPECT_FLOAT_EQ(ads->currHypermodeDuration, 45);
}

TEST_F(AdController, ExtendHypermodeStartsOrAdds) {
    // With nothing running, the mode starts with the given 60 seconds and not with 240. With 100
    // left, the 60 are added to make 160.
    ads->ExtendHypermode(60);
    EXPECT_FLOAT_EQ(ads->currHypermodeDuration, 60);
    ads->currHypermodeDuration = 100;
    ads->ExtendHypermode(60);
    EXPECT_FLOAT_EQ(ads->currHypermodeDuration, 160);
}

TEST_F(AdController, SetHyperModeWhileRunningChangesNothing) {
    ads->ExtendHypermode(30);
    ads->SetHyperMode();
    EXPECT_FLOAT_EQ(ads->currHypermodeDuration, 30);
}

TEST_F(AdController, AShopInterstitialRightAfterAVideoWaitsThirtySeconds) {
    ads->CompletedUpgradeCarVideo(true);
    ads->ShowShopInterstitial(1);
    // Still being able to show one means that the call was held back, since a shown interstitial
    // sets this to false until the next frame.
    EXPECT_TRUE(ads->CanShowShopInterstitial());
    f.StepSeconds(31);
    ads->ShowShopInterstitial(1);
    EXPECT_FALSE(ads->CanShowShopInterstitial());
    f.Step();
    EXPECT_TRUE(ads->CanShowShopInterstitial()) << "no pause between two shop interstitials";
}

TEST_F(AdController, TheVideoReceiverRunsItsCallbackOnceOnlyForOne) {
    AdVedioCallBack receiver;
    int got = 0;
    // Success adds 1 and failure 100, so the sum tells which calls came. After "0" it is still 0,
    // so the callback did not run even with false; the second "1" adds nothing because the first
    // used the callback up.
    receiver.callbackFunction = [&got](bool ok) { got += ok ? 1 : 100; };
    receiver.handleResult("0");
    EXPECT_EQ(got, 0);
    receiver.handleResult("1");
    receiver.handleResult("1");
    EXPECT_EQ(got, 1);
}
