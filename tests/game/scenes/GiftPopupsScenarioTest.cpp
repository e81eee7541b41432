// The gift popups over the real level scene, opened and answered by pointer taps: the free piece
// offered by BUY without the money (and the egg variant), the gift boxes with their coins and
// videos, the upgrade every tenth purchase, and the rating requests their closes make.
#include <gtest/gtest.h>

#include "tests/game/scenes/GiftPopupsFixture.h"

namespace {

// --- the free piece ---------------------------------------------------------------------------------

struct BuyCase {
    // Doubles as the suffix of the generated test name, through CaseNames::ByField, and as the
    // text PrintTo gives for a failing case.
    const char* name;
    int highest;
    // The cases fit the highest level less four, with a floor at zero: 7 offers 3, 4 offers 0, and
    // 3 would give -1 but also offers 0.
    int offered;
};

void PrintTo(const BuyCase& c, std::ostream* out) {
    *out << c.name;
}

class BuyWithoutMoney : public GiftPopups, public ::testing::WithParamInterface<BuyCase> {};

// With no money the tap on BUY opens the offer instead of placing a piece, so the board must still
// be empty while the popup is up. The egg's buttons belong to the other variant and must stay
// hidden.
TEST_P(BuyWithoutMoney, OffersTheLevelTheButtonSellsForAVideo) {
    UnlockUpTo(GetParam().highest);
    Broke();
    Tap("BuyButton");
    Settle();
    FreeCarPopup* popup = FreeCarPopup::Instance();
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->freeCarLevel, GetParam().offered);
    EXPECT_TRUE(popup->VideoButtonShown());
    EXPECT_FALSE(popup->BtnsOfEgg->activeInHierarchy());
    EXPECT_EQ(CarsOnBoard(), 0);
    EXPECT_TRUE(game->UIIsOpen());
}

INSTANTIATE_TEST_SUITE_P(Levels, BuyWithoutMoney,
                         ::testing::Values(BuyCase{"HighestThree", 3, 0}, BuyCase{"HighestFour", 4, 0},
                                           BuyCase{"HighestSeven", 7, 3}),
                         CaseNames::ByField(&BuyCase::name));

class FreeCarVideo : public GiftPopups, public ::testing::WithParamInterface<AdOutcome> {
  protected:
    // The ad mode is set before the popup opens, so the later video tap meets the outcome of this
    // case. A failed ASSERT here returns from the helper alone, and the test body carries on.
    void OpenOffer() {
        DesktopAds::SetMode(GetParam().mode);
        Broke();
        Tap("BuyButton");
        Settle();
        ASSERT_TRUE(FreeCarPopup::Instance()->IsOpen());
    }
};

TEST_P(FreeCarVideo, ASuccessPlacesThePieceAndClosesAFailureLeavesOnlyTheCloseButton) {
    OpenOffer();
    TapTarget("FreeCarVideo");
    // The wait covers the whole simulated ad plus time for the popup to close, and is the same for
    // outcomes that end sooner.
    Settle(DesktopAds::kSimulatedAdSeconds + 1.5);
    FreeCarPopup* popup = FreeCarPopup::Instance();
    EXPECT_FALSE(popup->VideoButtonShown());
    if (GetParam().rewards) {
        EXPECT_FALSE(popup->IsOpen());
        EXPECT_TRUE(BoardIsBack());
        ASSERT_EQ(CarsOnBoard(), 1);
        EXPECT_EQ(CarOn(0)->CarLevel(), 0);
        // The piece is the whole reward: no coins may come with it.
        EXPECT_FLOAT_EQ(Wealth().ToFloat(), 0);
        return;
    }
    // Without a reward the popup stays up to show the message. The board comes back only after the
    // player closes it, and still without a piece.
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(Toast(), kNotAvailable);
    TapTarget("FreeCarClose");
    Settle();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_TRUE(BoardIsBack());
    EXPECT_EQ(CarsOnBoard(), 0);
}

INSTANTIATE_TEST_SUITE_P(DesktopAds, FreeCarVideo, kOutcomes, CaseNames::ByField(&AdOutcome::name));

class EggVideo : public GiftPopups, public ::testing::WithParamInterface<AdOutcome> {
  protected:
    // An egg tapped on the board: it registers what to do and opens the egg variant.
    void FindEgg() {
        DesktopAds::SetMode(GetParam().mode);
        FreeCarPopup* popup = FreeCarPopup::Instance();
        // The flag goes up before ShowFreeCar so that this opening gets the egg's buttons; the two
        // asserts below confirm the variant before a test taps anything.
        popup->isGetEgg = true;
        popup->SetEggCallBack([this](bool watched) { answers.push_back(watched); });
        popup->ShowFreeCar(2);
        Settle();
        ASSERT_TRUE(popup->BtnsOfEgg->activeInHierarchy());
        ASSERT_FALSE(popup->VideoButtonShown());
    }
    // Keeps each answer in order, so a test can tell an egg that heard "not watched" ({false})
    // from one that heard nothing ({}), and would also notice a second call.
    std::vector<bool> answers;
};

// Runs under each ad outcome although no video is taken: the plain answer must not depend on the
// ad mode.
TEST_P(EggVideo, OpeningPlainlyTellsTheEggAtOnce) {
    FindEgg();
    TapTarget("EggOpen");
    Settle();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(FreeCarPopup::Instance()->IsOpen());
    // The flag must not outlast the popup, or a later BUY offer could open as an egg.
    EXPECT_FALSE(FreeCarPopup::Instance()->isGetEgg);
    EXPECT_TRUE(BoardIsBack());
}

// Unlike the offer behind BUY, this popup closes even when the video fails. The egg then gets no
// call at all, not a false one, hence the empty list.
TEST_P(EggVideo, TheVideoClosesThePopupAndTellsTheEggOnlyWhenWatched) {
    FindEgg();
    TapTarget("EggVideo");
    Settle(DesktopAds::kSimulatedAdSeconds + 1.5);
    EXPECT_FALSE(FreeCarPopup::Instance()->IsOpen());
    EXPECT_TRUE(BoardIsBack());
    EXPECT_EQ(answers, GetParam().rewards ? std::vector<bool>{true} : std::vector<bool>{});
}

INSTANTIATE_TEST_SUITE_P(DesktopAds, EggVideo, kOutcomes, CaseNames::ByField(&AdOutcome::name));

// --- the gift boxes ---------------------------------------------------------------------------------

TEST_F(GiftPopups, TheSilverBoxAtLevelThreeWithHighestSevenGivesTwoHundredFortyThousandAtOnce) {
    game->currLevel = 3;
    UnlockUpTo(7);
    TapTarget("GiftBox:0");
    Settle();
    FreeCoinPopup* popup = FreeCoinPopup::Instance();
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_TRUE(Value(240000) == popup->CurrCurrency());
    // The popup splits the sum into a base amount and a multiplier: 24,000 shown with X10 makes
    // the 240,000 held in CurrCurrency.
    EXPECT_EQ(popup->AmountText(), "24,000");
    EXPECT_EQ(popup->timesTips->text, "X10");
    EXPECT_FALSE(popup->VideoBadgeShown());
    // The payout is measured against the money held just before the tap, so the test does not
    // depend on what the fixture starts with.
    const Value before = Wealth();
    TapTarget("FreeCoinCollect");
    Settle();
    EXPECT_FLOAT_EQ(Wealth().ToFloat(), before.ToFloat() + 240000);
    EXPECT_FALSE(popup->IsOpen());
    // Collecting uses up this box alone; its neighbour stays on offer.
    EXPECT_FALSE(Shown("GiftBoxes/GiftBox0"));
    EXPECT_TRUE(Shown("GiftBoxes/GiftBox2"));
    EXPECT_TRUE(BoardIsBack());
}

struct GoldCase {
    const char* name;
    int highest;
    // The level whose shop price sets the content, four below the highest but not under zero: 6
    // gives 2, 4 gives 0, and 2 gives 0 rather than -2.
    int pricedLevel;
};

void PrintTo(const GoldCase& c, std::ostream* out) {
    *out << c.name;
}

class GoldenBox : public GiftPopups, public ::testing::WithParamInterface<GoldCase> {
  protected:
    // Past the tutorial and level 2 the golden box shows once its timer has run out.
    void WaitForTheBox() {
        game->currLevel = 3;
        UnlockUpTo(GetParam().highest);
        // Half a second is left, so the box is still hidden at the first assert and the one second
        // of Settle is enough to bring it out.
        game->timer = 0.5f;
        ASSERT_FALSE(Shown("GiftBoxes/GiftBox1"));
        Settle(1);
        ASSERT_TRUE(Shown("GiftBoxes/GiftBox1"));
        TapTarget("GiftBox:1");
        Settle();
        ASSERT_TRUE(FreeCoinPopup::Instance()->IsOpen());
    }
};

TEST_P(GoldenBox, HoldsTenShopPricesOfTheLevelFourBelowTheHighest) {
    WaitForTheBox();
    FreeCoinPopup* popup = FreeCoinPopup::Instance();
    EXPECT_TRUE(Value(10) * game->GetShopCarPrice(GetParam().pricedLevel) == popup->CurrCurrency());
    EXPECT_TRUE(popup->VideoBadgeShown());
    EXPECT_EQ(popup->rewardID, FreeCoinPopup::kGolden);
}

// One box goes through both outcomes: the failed video must leave it in place, since the second
// half taps the same box again without waiting for its timer.
TEST_P(GoldenBox, PaysOnlyAfterAVideoAndThenRestartsItsTimer) {
    DesktopAds::SetMode("OnFail");
    WaitForTheBox();
    FreeCoinPopup* popup = FreeCoinPopup::Instance();
    const Value before = Wealth();
    TapTarget("FreeCoinCollect");
    Settle();
    EXPECT_FLOAT_EQ(Wealth().ToFloat(), before.ToFloat());
    EXPECT_EQ(Toast(), kNotAvailable);
    EXPECT_TRUE(popup->IsOpen());
    // After a failed video the popup offers no second try; the player has to close it and reopen
    // the box, which brings the button back.
    EXPECT_FALSE(popup->VideoButtonShown());
    TapTarget("FreeCoinClose");
    Settle();
    EXPECT_TRUE(BoardIsBack());

    DesktopAds::SetMode("simulate");
    TapTarget("GiftBox:1");
    Settle();
    TapTarget("FreeCoinCollect");
    Settle(DesktopAds::kSimulatedAdSeconds + 1);
    // The amount is read from the reopened popup, so the payout is compared with what the second
    // opening offered. Both sides go through ToFloat and are compared with float tolerance.
    EXPECT_FLOAT_EQ(Wealth().ToFloat(), (before + popup->CurrCurrency()).ToFloat());
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(Shown("GiftBoxes/GiftBox1"));
    EXPECT_FALSE(game->canEarn_1);
    // The timer was at or near zero when the box appeared, so a value within five seconds of
    // currentTimer_1 shows that it was set again. The five seconds allow for the time that passes
    // after the restart.
    EXPECT_GT(game->timer, game->currentTimer_1 - 5);
}

INSTANTIATE_TEST_SUITE_P(Levels, GoldenBox,
                         ::testing::Values(GoldCase{"HighestTwoPricesLevelZero", 2, 0},
                                           GoldCase{"HighestFourPricesLevelZero", 4, 0},
                                           GoldCase{"HighestSixPricesLevelTwo", 6, 2}),
                         CaseNames::ByField(&GoldCase::name));

// --- rating requests --------------------------------------------------------------------------------

struct CloseCase {
    const char* name;
    int closes;
    // Requests fall on closes 1, 6, 11 and so on, so five closes still make one request and the
    // sixth makes the second.
    int requests;
};

void PrintTo(const CloseCase& c, std::ostream* out) {
    *out << c.name;
}

class RatingRequests : public GiftPopups, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(RatingRequests, TheFirstCloseAndEveryFifthAfterAsk) {
    for (int i = 0; i < GetParam().closes; ++i) {
        // Closing without collecting leaves this box on the board, which is what lets the loop tap
        // it again each time round.
        TapTarget("GiftBox:2");
        Settle();
        TapTarget("FreeCoinClose");
        Settle();
    }
    EXPECT_EQ(FreeCoinPopup::Instance()->FreeCoinShown(), GetParam().closes);
    EXPECT_EQ(RateUsRequests::Count(), GetParam().requests);
    EXPECT_TRUE(BoardIsBack());
}

INSTANTIATE_TEST_SUITE_P(Closes, RatingRequests,
                         ::testing::Values(CloseCase{"First", 1, 1}, CloseCase{"Second", 2, 1},
                                           CloseCase{"Fifth", 5, 1}, CloseCase{"Sixth", 6, 2}),
                         CaseNames::ByField(&CloseCase::name));

// A gift taken over the shop ends the visit to the shop; a popup closed without one leaves it.
class ShopBehind : public GiftPopups {
  protected:
    void SetUp() override {
        GiftPopups::SetUp();
        // The hook is static and captures this test object, so it must be cleared before the
        // object goes away.
        GiftPopup::closeShopBehind = [this] { ++shopCloses; };
    }
    void TearDown() override {
        // Cleared ahead of the base TearDown, so a popup closed while the scene goes down no
        // longer reaches the counter.
        GiftPopup::closeShopBehind = nullptr;
        GiftPopups::TearDown();
    }
    int shopCloses = 0;
};

// The count is followed through three popups in a row: closing empty-handed keeps it at 0, the
// collected silver box makes it 1, and the piece won by video makes it 2. One grant must therefore
// close the shop once, not again at a later close.
TEST_F(ShopBehind, OnlyAGrantedGiftClosesTheShop) {
    TapTarget("GiftBox:2");
    Settle();
    TapTarget("FreeCoinClose");
    Settle();
    EXPECT_EQ(shopCloses, 0);
    TapTarget("GiftBox:0");
    Settle();
    TapTarget("FreeCoinCollect");
    Settle();
    EXPECT_EQ(shopCloses, 1);
    Broke();
    Tap("BuyButton");
    Settle();
    TapTarget("FreeCarVideo");
    Settle(1.5);
    EXPECT_EQ(shopCloses, 2);
    EXPECT_TRUE(FreeCarPopup::Instance()->closed);
}

// The egg and the BUY offer share one popup object. If the egg's video left a mark of a granted
// gift on it, closing the second offer empty-handed would count as a grant and raise shopCloses.
TEST_F(ShopBehind, AnEggOpenedByVideoLeavesTheNextOfferToCloseWithoutTheShop) {
    FreeCarPopup* popup = FreeCarPopup::Instance();
    popup->isGetEgg = true;
    popup->ShowFreeCar(1);
    Settle();
    TapTarget("EggVideo");
    Settle();
    Broke();
    Tap("BuyButton");
    Settle();
    TapTarget("FreeCarClose");
    Settle();
    EXPECT_EQ(shopCloses, 0);
}

TEST_F(GiftPopups, ANegativeLevelShowsTheFirstShowcasePieceAndClosingHidesIt) {
    FreeCarPopup* popup = FreeCarPopup::Instance();
    popup->ShowFreeCar(-2);
    Settle();
    // The level is below the range on purpose: -2 must be brought up to index 0 before it is used
    // to pick a child of the showcase.
    EXPECT_EQ(popup->freeIndex, 0);
    // The showcase belongs to the unlock popup and is borrowed here, so closing the gift popup has
    // to switch the piece off again.
    engine::Transform* showcase = UnlockPopupController::Instance()->dragonUnlockShow->transform();
    EXPECT_TRUE(showcase->GetChild(0)->gameObject()->activeSelf());
    TapTarget("FreeCarClose");
    Settle();
    EXPECT_FALSE(showcase->GetChild(0)->gameObject()->activeSelf());
}

TEST_F(GiftPopups, AGiftBoxPulsesEveryTwoAndAHalfSecondsAgainOnceShownAgain) {
    auto* pulse = Object("GiftBoxes/GiftBox0")->GetComponent<FreeBoxButton>();
    const int before = pulse->Pulses();
    // 2.6 seconds is just past one period of 2.5 and well short of two, so exactly one pulse is
    // due.
    backend().StepSeconds(2.6);
    EXPECT_EQ(pulse->Pulses(), before + 1);
    // Hiding and showing must start the repeat afresh; if it ended with the hiding, the count
    // would stay at before + 1.
    Object("GiftBoxes/GiftBox0")->SetActive(false);
    Object("GiftBoxes/GiftBox0")->SetActive(true);
    backend().StepSeconds(2.6);
    EXPECT_EQ(pulse->Pulses(), before + 2);
}

}  // namespace

namespace {

class DiamondVideo : public GiftPopups, public ::testing::WithParamInterface<AdOutcome> {};

TEST_P(DiamondVideo, PaysTheFullAmountOnlyForAWatchedVideoAndLeavesTheGoldenTimerAlone) {
    DesktopAds::SetMode(GetParam().mode);
    // A value that is neither near running out nor likely to be mistaken for a fresh start, so a
    // change made by the diamond box would show in the bounds at the end.
    game->timer = 42;
    TapTarget("GiftBox:2");
    Settle();
    FreeCoinPopup* popup = FreeCoinPopup::Instance();
    const Value amount = popup->CurrCurrency();
    const Value before = Wealth();
    TapTarget("FreeCoinCollect");
    Settle(DesktopAds::kSimulatedAdSeconds + 1);
    if (GetParam().rewards) {
        EXPECT_FLOAT_EQ(Wealth().ToFloat(), (before + amount).ToFloat());
        EXPECT_FALSE(popup->IsOpen());
        EXPECT_FALSE(Shown("GiftBoxes/GiftBox2"));
    } else {
        EXPECT_FLOAT_EQ(Wealth().ToFloat(), before.ToFloat());
        EXPECT_EQ(Toast(), kNotAvailable);
        EXPECT_FALSE(popup->VideoButtonShown());
        TapTarget("FreeCoinClose");
        Settle();
        EXPECT_FALSE(popup->IsOpen());
        EXPECT_TRUE(Shown("GiftBoxes/GiftBox2"));
    }
    EXPECT_TRUE(BoardIsBack());
    // The timer may run down while the test plays, so it is held to a range: not above 42, give or
    // take float rounding, and not more than 12 seconds below it.
    EXPECT_LT(game->timer, 42.01f);
    EXPECT_GT(game->timer, 30);
}

INSTANTIATE_TEST_SUITE_P(DesktopAds, DiamondVideo, kOutcomes, CaseNames::ByField(&AdOutcome::name));

}  // namespace

// A player who never answered the rating prompt meets it when the first gift popup closes: the
// request goes from the popup through the prompt's Instance, and the prompt covers the board.
class RatingPrompt : public StartedGame {};

TEST_F(RatingPrompt, TheFirstClosedGiftPopupOpensTheRatingPromptOverTheBoard) {
    // The prompt must exist and be hidden beforehand, otherwise finding it shown at the end would
    // prove nothing.
    ASSERT_NE(ImprovedRateUsPrompt::Instance(), nullptr);
    ASSERT_FALSE(ImprovedRateUsPrompt::Instance()->IsShown());
    // This fixture has no TapTarget, so the box is looked up in the target list by hand. If
    // nothing resolves, no tap happens and the IsOpen assert below fails.
    for (auto& [prefix, resolve] : GiftPopupsDump::Targets())
        if (prefix == "GiftBox")
            if (auto at = resolve("0")) Tap(*at);
    backend().StepSeconds(kSettled);
    ASSERT_TRUE(FreeCoinPopup::Instance()->IsOpen());
    for (auto& [prefix, resolve] : GiftPopupsDump::Targets())
        if (prefix == "FreeCoinCollect")
            if (auto at = resolve("")) Tap(*at);
    backend().StepSeconds(kSettled);
    EXPECT_FALSE(FreeCoinPopup::Instance()->IsOpen());
    EXPECT_TRUE(ImprovedRateUsPrompt::Instance()->IsShown());
    // The gift popup is gone by now, so it is the prompt that must keep the board marked as
    // covered.
    EXPECT_TRUE(game->UIIsOpen());
}
