/*
 * Runs the game controller on a small board and checks its prices, purchases, money, levels,
 * unlocks and buttons. Each test builds its own fixture, so purchase counters and unlocks start
 * afresh. Tests that spawn pieces step a frame first, and so do those that expect a level-up,
 * because a level set before the first frame counts as restored. Money moves in two stages: a
 * purchase lands in a pending amount, and later frames carry shares of it into the balance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/board/BoardFixture.h"

using Quarrystone::Ferrowind::Value;

namespace {
// A Value is a mantissa and a power of ten. Turning it into a double can lose digits, so the tests
// compare the result within a tolerance.
double Number(Value v) {
    return v.coreValue * std::pow(10.0, static_cast<double>(v.coreExponent));
}
}  // namespace

TEST(GameControllerPrices, LevelZeroGrowsBySevenPercentPerPurchase) {
    BoardFixture f;
    struct Case {
        int bought;
        double price;
    };
    // The growth factor is a float here, and the tolerance of 1e-3 leaves room for rounding in the
    // power.
    for (Case c : {Case{0, 100.0}, Case{1, 107.0}, Case{10, 100.0 * std::pow(1.07f, 10.0f)}}) {
        f.game->carsBought[0] = c.bought;
        EXPECT_NEAR(Number(f.game->GetShopCarPrice(0)), c.price, 1e-3) << c.bought;
    }
    f.game->carsBought[0] = 10;
    // A check against a plain number, apart from the formula above: 100 * 1.07^10 is about 196.72.
    EXPECT_NEAR(Number(f.game->GetShopCarPrice(0)), 196.7, 0.1);
}

TEST(GameControllerPrices, HigherLevelsGrowByFifteenPercent) {
    BoardFixture f;
    double start = Number(f.game->shopStartPrices[3]);
    f.game->carsBought[3] = 2;
    // Growth compounds: two purchases give 1.15 * 1.15 = 1.3225 times the start price, not 1.30.
    // The tolerance scales with the start price.
    EXPECT_NEAR(Number(f.game->GetShopCarPrice(3)), start * 1.15 * 1.15, start * 1e-5);
}

TEST(GameControllerPrices, OneDiscountStepIsTenPercentAndMoreStepsGiveNoMore) {
    BoardFixture f;
    double full = Number(f.game->GetShopCarPrice(2));
    // Five steps still give 0.9 of the full price, not 0.5.
    for (int steps : {1, 5}) {
        f.game->carDiscountCounter[2] = steps;
        EXPECT_NEAR(Number(f.game->GetShopCarPrice(2)), full * 0.9, full * 1e-6) << steps;
    }
    f.Step();
    f.game->CurrCurrency(Value(1e9));
    ASSERT_NE(f.game->SpawnNewCar(2, true, false, true, false), nullptr);
    // One purchase uses up the whole counter, from 5 to 0, and not just a single step.
    EXPECT_EQ(f.game->carDiscountCounter[2], 0);
}

TEST(GameControllerPrices, BuyButtonThresholdFollowsLevelZeroPurchases) {
    BoardFixture f;
    EXPECT_NEAR(Number(f.game->CarPrice()), 100, 1e-4);
    // Three purchases give 100 * 1.07^3, about 122.50.
    f.game->carsBought[0] = 3;
    EXPECT_NEAR(Number(f.game->CarPrice()), 100 * std::pow(1.07f, 3.0f), 1e-3);
}

TEST(GameControllerBuying, BuyableLevelIsZeroUpToFourThenHighestMinusFour) {
    struct Case {
        int highest;
        int offered;
    };
    // The offer is the highest unlocked level minus 4, but never below 0: 4 gives 0, 5 gives 1, 29
    // gives 25. Each row needs a new fixture because unlocks add up.
    for (Case c : {Case{0, 0}, Case{4, 0}, Case{5, 1}, Case{7, 3}, Case{29, 25}}) {
        BoardFixture f;
        for (int level = 1; level <= c.highest; ++level) f.game->UnlockCar(level, false);
        EXPECT_EQ(f.game->BuyableCarLevel(), c.offered) << c.highest;
        f.game->ChangeBuyButtonSprite();
        char expected[32];
        // Sprite names count from 1 and levels from 0, so an offered level 3 shows dragons/buy_04.
        std::snprintf(expected, sizeof expected, "dragons/buy_%02d", c.offered + 1);
        EXPECT_EQ(f.game->BuyButtonSprite(), expected);
        EXPECT_EQ(f.game->CarPriceText(), f.game->GetShopCarPrice(c.offered).ValueString());
    }
}

TEST(GameControllerBuying, ExactlyThePriceBuysAndChargesThroughThePendingAmount) {
    BoardFixture f;
    f.Step();
    f.game->CurrCurrency(Value(100));
    f.game->BuyButtonPressed();
    ASSERT_EQ(f.board->GetCarCount(), 1);
    // The charge waits in the pending amount and is still whole, because no frame has run since
    // the press. After a step or two, part of it would already have moved into the balance.
    EXPECT_TRUE(f.game->CurrencyToAdd() == Value(-100));
    EXPECT_EQ(f.game->carsBought[0], 1);
    EXPECT_EQ(f.game->CarsOwned(), 1);
    EXPECT_EQ(f.spots[0]->CurrCar()->CarLevel(), 0);
    EXPECT_EQ(f.game->LastParkingSpotId(), 0);
}

TEST(GameControllerBuying, TooLittleMoneyBuysNothing) {
    BoardFixture f;
    f.Step();
    f.game->CurrCurrency(Value(99));
    f.game->BuyButtonPressed();
    EXPECT_EQ(f.board->GetCarCount(), 0);
    EXPECT_TRUE(f.game->CurrencyToAdd() == Value(0));
}

TEST(GameControllerBuying, FullBoardSaysNoMoreSpaceAndChargesNothing) {
    BoardFixture f;
    f.Step();
    for (int i = 0; i < 4; ++i) f.Place(0);
    // Read after the board is filled, so the comparison below covers the refused purchases alone,
    // whatever Place did to the amount.
    Value pending = f.game->CurrencyToAdd();
    f.game->BuyButtonPressed();
    EXPECT_EQ(f.toast->NotificationString(), "No more space");
    // Both ways of spawning return null on a full board, so a caller has to check the result.
    EXPECT_EQ(f.game->SpawnNewCar(0, false, false, true, false), nullptr);
    EXPECT_EQ(f.game->SpawnNewCarForParking(nullptr, 0, false, false, true, false), nullptr);
    EXPECT_TRUE(f.game->CurrencyToAdd() == pending);
    EXPECT_EQ(f.board->GetCarCount(), 4);
}

TEST(GameControllerBuying, CountedPurchasesDependOnTheBuyableLevel) {
    BoardFixture f({.rows = 3, .visibleSpots = 9});
    f.Step();
    f.game->CurrCurrency(Value(1e12));
    // With level 7 unlocked, the buyable level is 7 - 4 = 3. A purchase counts when the integer
    // quotient of its level and the buyable level is above 0.
    for (int level = 1; level <= 7; ++level) f.game->UnlockCar(level, false);
    f.game->SpawnNewCar(3, false, false, true, false);  // 3 / 3 > 0
    EXPECT_EQ(f.game->CarsPurchased(), 1);
    f.game->SpawnNewCar(2, true, false, true, false);  // 2 / 3 == 0
    EXPECT_EQ(f.game->CarsPurchased(), 1);
    f.game->SpawnBuyNewCar(3, false, false, true, false);  // a video piece never counts
    EXPECT_EQ(f.game->CarsPurchased(), 1);
    // The video piece is the second one here. It raises the per-level counter, which sets the
    // price, although CarsPurchased stays at 1.
    EXPECT_EQ(f.game->carsBought[3], 2);
}

TEST(GameControllerBuying, LevelZeroPurchasesDoNotCountBeforeLevelFive) {
    BoardFixture f;
    f.Step();
    // Nothing above level 0 is unlocked, so the buyable level is 0 and cannot serve as a divisor.
    // Level 0 is left out of the count and level 1 is counted.
    f.game->SpawnNewCar(0, false, false, true, false);
    f.game->SpawnNewCar(1, false, false, true, false);
    EXPECT_EQ(f.game->CarsPurchased(), 1);
}

TEST(GameControllerBuying, VideoPieceChangesNoCurrency) {
    BoardFixture f;
    f.Step();
    Value balance = f.game->CurrCurrency();
    Car* car = f.game->SpawnBuyNewCar(2, false, false, true, false);
    ASSERT_NE(car, nullptr);
    // A charge would show in the pending amount first, so checking the balance alone would miss
    // it.
    EXPECT_TRUE(f.game->CurrencyToAdd() == Value(0));
    EXPECT_TRUE(f.game->CurrCurrency() == balance);
    EXPECT_EQ(f.game->carsBought[2], 1);
    EXPECT_EQ(f.game->CarsOwned(), 1);
}

TEST(GameControllerBuying, FreePieceCostsNothingAndWaitsUndraggable) {
    BoardFixture f;
    f.Step();
    // The third argument makes the piece free. The piece stays undraggable, and the per-level
    // counter does not move, so the next price stays the same.
    Car* car = f.game->SpawnNewCar(1, false, true, true, false);
    ASSERT_NE(car, nullptr);
    EXPECT_FALSE(car->CanDrag());
    EXPECT_TRUE(f.game->CurrencyToAdd() == Value(0));
    EXPECT_EQ(f.game->carsBought[1], 0);
    EXPECT_EQ(f.game->CarsOwned(), 0);  // a gift counts when it is opened
    Car* hatched = f.game->SpawnNewCarForParking(f.spots[1], 1, false, true, false, true);
    ASSERT_NE(hatched, nullptr);
    EXPECT_TRUE(hatched->CanDrag());
    EXPECT_EQ(f.game->CarsOwned(), 1);
    // The hatched piece stands on spots[1], so an id of 1 would mean that hatching had been
    // recorded as a purchase.
    EXPECT_EQ(f.game->LastParkingSpotId(), 0) << "an egg is not a purchase";
}

TEST(GameControllerBuying, SpawnedPieceGlidesFromTheBuyButtonToItsSpot) {
    BoardFixture f;
    // The button has to be in place before the spawn, because the piece takes its starting
    // position from it.
    f.game->buyButton->transform()->position({0, -4, 0});
    f.Step();
    Car* car = f.Place(0);
    EXPECT_EQ(car->transform()->position(), engine::Vec3(0, -4, 0));
    // The piece belongs to its spot from the start, while it is still drawn at the button. Only
    // the position catches up over the next frames.
    EXPECT_EQ(car->CurrParkingSpot(), f.spots[0]);
    EXPECT_FALSE(car->shopBought) << "the first level of a bought piece is no merge";
    f.StepSeconds(2);
    // The spot pulls a piece that strays more than 0.05 from it onto its own position.
    EXPECT_LT(engine::Vec3::Distance(car->transform()->position(), f.spots[0]->transform()->position()),
              0.06f);
    EXPECT_GE(car->makerRota.y, 150);
    EXPECT_LE(car->makerRota.y, 210);
}

TEST(GameControllerBuying, BadLevelIsRefusedWithAnError) {
    BoardFixture f;
    f.Step();
    // The capture has to be in place before the call whose message it checks.
    engine::LogCapture log;
    EXPECT_EQ(f.game->SpawnNewCar(30, false, false, true, false), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no piece level 30"));
    EXPECT_EQ(f.board->GetCarCount(), 0);
}

TEST(GameControllerCurrency, PendingAmountMovesInByTenths) {
    BoardFixture f;
    f.Step();
    f.game->CurrCurrency(Value(0));
    f.game->CurrencyToAdd(Value(1000));
    f.Step();  // the count-up notices the pending amount and waits one frame's duration
    std::vector<double> steps;
    double before = 0;
    for (int i = 0; i < 4; ++i) {
        f.Step();
        double now = Number(f.game->CurrCurrency());
        steps.push_back(now - before);
        before = now;
    }
    // Each frame moves a tenth of what is still pending: 100 of 1000, then 90 of 900, 81 of 810
    // and 72.9 of 729.
    EXPECT_NEAR(steps[0], 100, 1e-9);
    EXPECT_NEAR(steps[1], 90, 1e-9);
    EXPECT_NEAR(steps[2], 81, 1e-9);
    EXPECT_NEAR(steps[3], 72.9, 1e-9);
    EXPECT_EQ(f.game->CurrencyText(), f.game->CurrCurrency().ValueString());
}

TEST(GameControllerCurrency, NegativePendingMovesOutByFifths) {
    BoardFixture f;
    f.Step();
    f.game->CurrCurrency(Value(1000));
    f.game->CurrencyToAdd(Value(-1000));
    f.Step();
    double before = 1000;
    std::vector<double> steps;
    for (int i = 0; i < 3; ++i) {
        f.Step();
        double now = Number(f.game->CurrCurrency());
        steps.push_back(now - before);
        before = now;
    }
    // The share is the float 0.2f, which is about 3e-9 above 0.2. On 1000 that makes about 3e-6,
    // more than the tolerance of 1e-6, so a double 0.2 would fail here.
    double share = static_cast<double>(0.2f);
    EXPECT_NEAR(steps[0], -1000 * share, 1e-6);
    EXPECT_NEAR(steps[1], -1000 * (1 - share) * share, 1e-6);
    EXPECT_NEAR(steps[2], -1000 * (1 - share) * (1 - share) * share, 1e-6);
}

TEST(GameControllerCurrency, PurchaseAfterIncomeStillReachesTheBalance) {
    BoardFixture f;
    f.Step();
    f.game->CurrCurrency(Value(0));
    f.game->CurrencyToAdd(Value(1000));
    f.Step(3);
    // The first of the three frames only notices the income and the next two move 100 and 90, so
    // 810 is pending and becomes 310. Balance and pending together are 190 + 310 = 500, which is
    // what the balance must settle at.
    f.game->CurrencyToAdd(f.game->CurrencyToAdd() - Value(500));
    f.StepSeconds(10);
    EXPECT_NEAR(Number(f.game->CurrCurrency()), 500, 1e-3);
}

TEST(GameControllerLevels, MergesNeededPerLevel) {
    struct Case {
        int level;
        int merges;
    };
    for (Case c : {Case{1, 2}, Case{2, 3}, Case{3, 8}, Case{4, 10}}) {
        BoardFixture f({.rows = 4, .visibleSpots = 4});
        f.Step();
        f.game->CurrLevel(c.level);
        // Setting a level after the first frame can open the level popup, so it is closed before
        // experience is added.
        f.levelPopup->HideLevelPopup();
        int merges = 0;
        // The limit of 50 ends the loop if the level never rises; the check below then fails
        // instead of the test hanging.
        while (f.game->CurrLevel() == c.level && merges < 50) {
            f.game->CurrExp(f.game->CurrExp() + 1);
            ++merges;
        }
        EXPECT_EQ(merges, c.merges) << "level " << c.level;
        EXPECT_EQ(f.game->CurrExp(), 0);
    }
}

TEST(GameControllerLevels, LevelUpOpensASpotAndThePopup) {
    BoardFixture f;
    f.Step();
    f.game->CurrExp(1);
    // Level 1 needs two merges, so the second point raises the level. The board starts with four
    // open spots, and the level-up opens the fifth, spots[4].
    f.game->CurrExp(2);
    EXPECT_EQ(f.game->CurrLevel(), 2);
    EXPECT_EQ(f.game->LevelIndicatorText(), "2");
    EXPECT_TRUE(f.spots[4]->gameObject()->activeInHierarchy());
    EXPECT_EQ(f.board->LastUnlockedSpot(), f.spots[4]);
    EXPECT_TRUE(f.levelPopup->IsActive());
    EXPECT_TRUE(f.game->UIIsOpen());
}

TEST(GameControllerLevels, RestoredLevelIsNoLevelUp) {
    BoardFixture f;
    // Without a Step before it, this call sets the level but opens neither a spot nor a popup,
    // unlike the test above.
    f.game->CurrLevel(7);  // before the first frame, as the save loader replays it
    EXPECT_EQ(f.game->CurrLevel(), 7);
    EXPECT_FALSE(f.spots[4]->gameObject()->activeInHierarchy());
    EXPECT_FALSE(f.levelPopup->IsActive());
    EXPECT_FALSE(f.game->UIIsOpen());
}

TEST(GameControllerLevels, LevelBarEasesTowardTheExperienceShare) {
    BoardFixture f;
    f.Step();
    f.game->CurrExp(1);  // half of level 1's two merges
    f.StepSeconds(5);
    // The share is 1 / 2 = 0.5. The bar approaches it over several frames, hence the five seconds
    // and the tolerance.
    EXPECT_NEAR(f.game->levelProgressValue, 0.5f, 1e-3);
    EXPECT_NEAR(f.game->levelUpFill, 0.5f, 1e-3);
}

TEST(GameControllerUnlocks, SecondUnlockOfALevelDoesNothing) {
    BoardFixture f;
    f.Step();
    f.game->UnlockCar(1, true);
    EXPECT_TRUE(f.unlockPopup->IsShown());
    EXPECT_EQ(f.unlockPopup->ShownSprite(), "dragons/board_02");
    // The popup is hidden first, so that a second showing could be noticed.
    f.unlockPopup->HideUnlockPopup();
    f.game->UnlockCar(1, true);
    EXPECT_FALSE(f.unlockPopup->IsShown());
    // Level 0 is in the list from the start, and the repeated unlock adds no duplicate.
    EXPECT_EQ(f.game->unlockedCars, (std::vector<int>{0, 1}));
}

TEST(GameControllerUnlocks, LevelsAboveFourShowTheShopButton) {
    BoardFixture f;
    f.game->UnlockCar(4, false);
    EXPECT_FALSE(f.shopButton->activeSelf());
    f.game->UnlockCar(5, false);
    EXPECT_TRUE(f.shopButton->activeSelf());
    // Levels 1 to 3 were never unlocked, so the highest level comes from the level numbers and not
    // from how many there are.
    EXPECT_EQ(f.game->HighestCarLevelUnlock(), 5);
    EXPECT_EQ(f.game->GetHighestCarLevel(), 5);
}

TEST(GameControllerLookups, IncomePerLapDoublesPerLevel) {
    BoardFixture f;
    EXPECT_NEAR(Number(f.game->GetIncomePerLap(0)), 50, 1e-9);
    // Three doublings of 50: 100, 200, 400.
    EXPECT_NEAR(Number(f.game->GetIncomePerLap(3)), 400, 1e-9);
    EXPECT_FLOAT_EQ(f.game->GetCarScaleByLevel(12), 1);
}

TEST(GameControllerLookups, CrossFinishShowsForOneSecond) {
    BoardFixture f;
    f.Step();
    f.game->showStartSprite();
    EXPECT_TRUE(f.game->CrossFinishShown());
    f.StepSeconds(1.1f);
    EXPECT_FALSE(f.game->CrossFinishShown());
}

TEST(GameControllerHud, BuyButtonBecomesPressableOnceAffordableAndStaysSo) {
    BoardFixture f;
    auto* button = f.game->buyButton->AddComponent<engine::Button>();
    button->interactable(false);
    // The game keeps its own flag beside the button's state, so both are switched off to start
    // from the same point.
    f.game->buyButtonInteractable = false;
    f.game->CurrCurrency(Value(50));
    f.Step(2);
    EXPECT_FALSE(button->interactable());
    // The threshold is 100, the level zero price without purchases. 50 alone is below it, while 50
    // + 60 = 110 passes.
    f.game->CurrencyToAdd(Value(60));  // balance and pending together pass the threshold
    f.Step();
    EXPECT_TRUE(button->interactable());
    f.game->CurrCurrency(Value(0));
    f.game->CurrencyToAdd(Value(0));
    f.Step();
    // The button is not switched off again when the money is gone. A press without enough money
    // still buys nothing, as TooLittleMoneyBuysNothing shows.
    EXPECT_TRUE(button->interactable());
}

TEST(GameControllerHud, SellButtonFadesInOnlyWhileAPieceIsHeld) {
    BoardFixture f;
    auto* group = f.sellButton->AddComponent<engine::CanvasGroup>();
    // The alpha changes over several frames, so each check waits half a second for the fade to
    // end.
    f.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(group->alpha, GameController::kSellIdleAlpha);
    Car* car = f.Place(0);
    car->OnPointerDrag();
    f.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    car->OnPointerUp();
    f.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(group->alpha, GameController::kSellIdleAlpha);
}

TEST(GameControllerHud, LevelShowsInOneOrTwoDigits) {
    BoardFixture f;
    engine::GameObject* digits = f.world.Create("LevelImage");
    auto* tens = f.world.Create("Tens", digits->transform())->AddComponent<engine::Image>();
    auto* ones = f.world.Create("Ones", digits->transform())->AddComponent<engine::Image>();
    // The image has to be assigned before the level is set, because CurrLevel updates the digits
    // at once and no frame runs before the checks.
    f.game->levelImage = digits;
    f.game->CurrLevel(7);
    EXPECT_FALSE(tens->enabled());
    EXPECT_TRUE(ones->enabled());
    f.game->CurrLevel(12);
    EXPECT_TRUE(tens->enabled());
    EXPECT_TRUE(ones->enabled());
}
