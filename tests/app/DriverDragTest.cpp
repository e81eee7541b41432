#include <gtest/gtest.h>

#include "engine/platform/Clock.h"
#include "game/board/Car.h"
#include "tests/support/CaseNames.h"
#include "tests/support/DrivenLevelScene.h"

// The driver's drag is a finger: it rests on the target before it lifts, so whatever the target
// does with a piece dropped on it happens, as it does for a player.
class DriverDrag : public DrivenLevelScene {};

TEST_F(DriverDrag, OntoSellSellsThePieceForHalfItsShopPrice) {
    Load("Main");
    BuyPieces(2);
    ASSERT_NE(CarOn(1), nullptr);
    Must("wait 3");  // the purchases are counted out of the balance
    Quarrystone::Ferrowind::Value before = Game()->CurrCurrency() + Game()->CurrencyToAdd();

    Must("drag spot:1 sell");
    Must("wait 0.5");
    EXPECT_EQ(CarOn(1), nullptr);
    EXPECT_EQ(Board()->GetCarCount(), 1);
    Quarrystone::Ferrowind::Value after = Game()->CurrCurrency() + Game()->CurrencyToAdd();
    EXPECT_NEAR((after - before).value(), (Game()->GetShopCarPrice(0) / 2).value(), 1e-6);
}

TEST_F(DriverDrag, OntoAFreeSpotMovesThePiece) {
    Load("Main");
    BuyPieces(1);
    ASSERT_NE(CarOn(0), nullptr);
    Must("drag spot:0 spot:3");
    Must("wait 0.5");
    EXPECT_EQ(CarOn(0), nullptr);
    ASSERT_NE(CarOn(3), nullptr);
    EXPECT_EQ(CarOn(3)->CurrParkingSpotId(), 3);
}

// A popup swallows the board's input as it does a finger's; the answers say which one, so a
// script that forgot to close it learns why its piece never raced.
TEST_F(DriverDrag, UnderAnOpenPopupTheAnswersNameThePopupThatCoversTheBoard) {
    Load("Main");
    BuyPieces(2);
    Must("drag spot:1 spot:0");
    Must("wait 1");

    Json drag = Must("drag spot:0 track");
    EXPECT_NE(drag.value("blocked", "").find("UnlockPopup"), std::string::npos) << drag.dump();
    Must("wait 8");
    Json recall = Run("tap recall:0");
    EXPECT_FALSE(recall["ok"].get<bool>());
    EXPECT_NE(recall["error"].get<std::string>().find("UnlockPopup"), std::string::npos) << recall.dump();

    Must("tap CloseButton");
    Must("wait 0.5");
    drag = Must("drag spot:0 track");
    EXPECT_FALSE(drag.contains("blocked")) << drag.dump();
    Must("wait 1");
    EXPECT_TRUE(Must("locate recall:0")["ok"].get<bool>());
}

// A window's clock is the system's: a `clock` move there says so instead of answering ok.
TEST_F(DriverDrag, ClockMovesOnlyAVirtualClock) {
    Load("Main");
    engine::Clock::UseVirtualClock(engine::Clock::UtcNow());
    EXPECT_TRUE(Run("clock +60")["ok"].get<bool>());
    engine::Clock::UseRealClock();
    Json answer = Run("clock +60");
    EXPECT_FALSE(answer["ok"].get<bool>());
    EXPECT_NE(answer["error"].get<std::string>().find("system clock"), std::string::npos) << answer.dump();
}

// Every spot sells, the top row (under the sell button's side of the board) as much as the rest:
// a piece dropped on the button is on the button, whatever else it passed on the way.
class DriverDragToSell : public DrivenLevelScene, public ::testing::WithParamInterface<int> {};

TEST_P(DriverDragToSell, SellsThePieceFromThatSpot) {
    const int spot = GetParam();
    Load("Main");
    BuyPieces(4);
    ASSERT_NE(CarOn(spot), nullptr);
    Json drag = Must("drag spot:" + std::to_string(spot) + " sell");
    EXPECT_FALSE(drag.contains("blocked")) << drag.dump();
    Must("wait 0.5");
    EXPECT_EQ(CarOn(spot), nullptr) << "spot " << spot << ": " << drag.dump();
    EXPECT_EQ(Board()->GetCarCount(), 3);
}

INSTANTIATE_TEST_SUITE_P(EverySpotOfTheFirstLevel, DriverDragToSell, ::testing::Values(0, 1, 2, 3),
                         CaseNames::Numbered("Spot"));

// A racing piece cannot be dragged: a press on its spot lands on its recall button. The drag is
// refused with the reason instead of answering ok, and the racer races on.
TEST_F(DriverDrag, FromARacingPiecesSpotIsRefusedWithTheReasonAndTheRacerRacesOn) {
    Load("Main");
    BuyPieces(3);
    Must("drag spot:0 track");
    Must("wait 1");
    ASSERT_NE(CarOn(0), nullptr);
    ASSERT_TRUE(CarOn(0)->IsRacing());

    Json answer = Run("drag spot:0 sell");
    EXPECT_FALSE(answer["ok"].get<bool>()) << answer.dump();
    const std::string error = answer.value("error", "");
    EXPECT_NE(error.find("racing"), std::string::npos) << error;
    EXPECT_NE(error.find("recall:0"), std::string::npos) << error;
    Must("wait 0.5");
    ASSERT_NE(CarOn(0), nullptr);
    EXPECT_TRUE(CarOn(0)->IsRacing());
    EXPECT_EQ(Board()->GetCarCount(), 3);
}
