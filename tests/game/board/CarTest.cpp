/*
 * Checks what dropping a piece does: it moves, swaps, merges, is sold or goes back home.
 * BoardFixture::DragOnto calls the pointer and trigger handlers directly, so no colliders are
 * needed and the outcome of a drop can be checked at once, while merges and sales finish over the
 * frames stepped afterwards. Place fills the first free spot, so the order of the Place calls
 * decides which spot each piece has. Later tests cover the last-piece rule in several languages
 * and pieces restored from a saved level.
 */
#include <gtest/gtest.h>

#include "engine/localisation/Localization.h"
#include "game/board/BoardFixture.h"

using Quarrystone::Ferrowind::Value;

class CarDrop : public ::testing::Test {
  protected:
    // The first frame ends the restoring of the level, so pieces placed after it follow the rules
    // of normal play.
    void SetUp() override { f.Step(); }
    BoardFixture f;
};

// Spot 3 is the last of the four visible spots and starts free. The move has to update the piece,
// both spots and the game's drag state together.
TEST_F(CarDrop, OntoAFreeSpotMovesThere) {
    Car* car = f.Place(0);
    BoardFixture::DragOnto(car, f.spots[3]);
    EXPECT_EQ(car->CurrParkingSpot(), f.spots[3]);
    EXPECT_EQ(f.spots[3]->CurrCar(), car);
    EXPECT_FALSE(f.spots[0]->IsTaken());
    EXPECT_EQ(f.spots[0]->CurrCar(), nullptr);
    EXPECT_FALSE(car->IsDragging());
    EXPECT_FALSE(f.game->PlayerIsDragging());
    EXPECT_EQ(f.game->CurrDragCar(), nullptr);
    EXPECT_EQ(car->SR->sortingLayerName, "Foreground");
}

TEST_F(CarDrop, OntoADifferentLevelSwaps) {
    Car* a = f.Place(0);
    Car* b = f.Place(1);
    BoardFixture::DragOnto(a, f.spots[1]);
    EXPECT_EQ(a->CurrParkingSpot(), f.spots[1]);
    EXPECT_EQ(b->CurrParkingSpot(), f.spots[0]);
    EXPECT_EQ(f.spots[0]->CurrCar(), b);
    EXPECT_EQ(f.spots[1]->CurrCar(), a);
    EXPECT_TRUE(f.spots[0]->IsTaken() && f.spots[1]->IsTaken());
}

TEST_F(CarDrop, OntoTheSameLevelMerges) {
    Car* survivor = f.Place(1);
    Car* dragged = f.Place(1);
    engine::Ref<Car> absorbed(dragged);
    BoardFixture::DragOnto(dragged, f.spots[0]);
    EXPECT_TRUE(survivor->IsMerging());
    EXPECT_FALSE(f.spots[1]->IsTaken()) << "the dragged piece leaves its spot at once";
    // The level-up comes after half a second and the lock runs for 0.3 more, so 0.55 is past the
    // first and still inside the second.
    f.StepSeconds(0.55f);
    EXPECT_FALSE(absorbed) << "the dragged piece is absorbed";
    EXPECT_EQ(survivor->CarLevel(), 2);
    EXPECT_EQ(survivor->CurrParkingSpot(), f.spots[0]);
    EXPECT_TRUE(f.spots[0]->IsTaken());
    EXPECT_EQ(f.game->CurrExp(), 1);
    EXPECT_TRUE(f.game->CheckCarUnlocked(2));
    EXPECT_TRUE(f.unlockPopup->IsShown()) << "a new level raises the unlock popup";
    // The model index equals the level, so a merge to level 2 shows model 2 and hides model 1.
    EXPECT_EQ(survivor->currentDragModel.get(), survivor->dragModelArr[2].get());
    EXPECT_TRUE(survivor->dragModelArr[2]->activeSelf());
    EXPECT_FALSE(survivor->dragModelArr[1]->activeSelf());
    EXPECT_EQ(f.board->GetCarCount(), 1);
}

// Level 29 has no next level, so an equal pair is treated like a pair of different levels. The
// wait is longer than a merge takes, so a late level-up would show.
TEST_F(CarDrop, TopLevelPiecesSwapInsteadOfMerging) {
    Car* a = f.Place(29);
    Car* b = f.Place(29);
    BoardFixture::DragOnto(a, f.spots[1]);
    f.StepSeconds(0.6f);
    EXPECT_EQ(a->CarLevel(), 29);
    EXPECT_EQ(b->CarLevel(), 29);
    EXPECT_EQ(a->CurrParkingSpot(), f.spots[1]);
    EXPECT_EQ(b->CurrParkingSpot(), f.spots[0]);
}

TEST_F(CarDrop, OntoARacingPartnerDoesNothing) {
    Car* a = f.Place(1);
    Car* racer = f.Place(1);
    // A racing piece neither merges nor gives up its spot, although the levels match.
    racer->IsRacing(true);
    BoardFixture::DragOnto(a, f.spots[1]);
    EXPECT_EQ(a->CurrParkingSpot(), f.spots[0]);
    EXPECT_EQ(racer->CurrParkingSpot(), f.spots[1]);
    EXPECT_FALSE(racer->IsMerging());
}

TEST_F(CarDrop, OntoItsOwnSpotDoesNothing) {
    Car* a = f.Place(1);
    BoardFixture::DragOnto(a, f.spots[0]);
    EXPECT_EQ(a->CurrParkingSpot(), f.spots[0]);
    EXPECT_EQ(f.spots[0]->CurrCar(), a);
    EXPECT_FALSE(a->IsMerging());
}

TEST_F(CarDrop, OntoNothingGlidesHome) {
    Car* a = f.Place(1);
    f.StepSeconds(1);
    // Drags by hand instead of through DragOnto, because the piece must be moved away between the
    // drag and the release. With no trigger reported there is no target, and the piece returns to
    // its spot over time.
    a->OnPointerDrag();
    a->transform()->position({3, -3, 0});
    a->OnPointerUp();
    f.StepSeconds(2);
    EXPECT_LT(engine::Vec3::Distance(a->transform()->position(), f.spots[0]->transform()->position()), 0.06f);
}

TEST_F(CarDrop, SurvivorIsLockedForAFractionOfASecondAfterAMerge) {
    Car* survivor = f.Place(1);
    Car* dragged = f.Place(1);
    f.Place(2);
    BoardFixture::DragOnto(dragged, f.spots[0]);
    f.StepSeconds(0.55f);  // level-up done, lock running
    ASSERT_EQ(survivor->CarLevel(), 2);
    // An open screen blocks dragging too, so the popup is closed to leave the lock as the thing
    // under test.
    f.unlockPopup->HideUnlockPopup();
    ASSERT_TRUE(survivor->IsMerging());

    survivor->OnPointerDrag();
    EXPECT_FALSE(survivor->IsDragging()) << "cannot be dragged while locked";

    // This piece is level 2, the same as the survivor after its level-up, so only the lock stands
    // in the way of a merge.
    Car* third = f.spots[2]->CurrCar();
    BoardFixture::DragOnto(third, f.spots[0]);
    EXPECT_EQ(third->CurrParkingSpot(), f.spots[2]) << "a merge onto a locked piece is refused";
    EXPECT_FALSE(third->IsMerging());

    // Brings the time since the drop to about 0.9 seconds, past the 0.8 at which the lock ends.
    f.StepSeconds(0.35f);
    EXPECT_FALSE(survivor->IsMerging());
    BoardFixture::DragOnto(third, f.spots[0]);
    EXPECT_TRUE(survivor->IsMerging()) << "after the lock the merge goes ahead";
}

TEST_F(CarDrop, DraggingHighlightsSameLevelPartnersUntilRelease) {
    Car* a = f.Place(1);
    f.Place(1);
    f.Place(2);
    // The drag handler alone starts the drag. It marks spots holding the same level, so spot 1
    // lights up and spot 2, with a level 2 piece, does not.
    a->OnPointerDrag();
    EXPECT_TRUE(a->selecet);
    EXPECT_TRUE(f.spots[1]->IsMergeHighlighted());
    EXPECT_FALSE(f.spots[2]->IsMergeHighlighted());
    EXPECT_EQ(a->SR->sortingLayerName, "Drag");
    EXPECT_TRUE(f.game->PlayerIsDragging());
    EXPECT_EQ(f.game->CurrDragCar(), a);
    a->OnPointerUp();
    EXPECT_FALSE(f.spots[1]->IsMergeHighlighted());
    EXPECT_FALSE(a->selecet);
}

TEST_F(CarDrop, ScreenOpeningMidDragCancelsIt) {
    Car* a = f.Place(1);
    f.StepSeconds(1);
    a->OnPointerDrag();
    a->transform()->position({3, -3, 0});
    f.game->UIIsOpen(true);
    // Capturing has to start before the step, because the drag is cancelled and logged during that
    // frame and not when the screen opens.
    engine::LogCapture log;
    f.Step();
    EXPECT_TRUE(log.Contains("ui显示释放鼠标"));
    EXPECT_FALSE(a->IsDragging());
    EXPECT_FALSE(f.game->PlayerIsDragging());
    EXPECT_EQ(f.game->CurrDragCar(), nullptr);
    EXPECT_FALSE(f.spots[1]->IsMergeHighlighted());
    a->OnPointerUp();  // the release that follows does nothing
    f.StepSeconds(2);
    EXPECT_EQ(a->CurrParkingSpot(), f.spots[0]);
    EXPECT_LT(engine::Vec3::Distance(a->transform()->position(), f.spots[0]->transform()->position()), 0.06f);
}

TEST_F(CarDrop, NothingHappensWhileAScreenIsOpen) {
    Car* a = f.Place(1);
    // Opened before the press, so the drag never starts; the test above covers a screen that opens
    // during one.
    f.game->UIIsOpen(true);
    BoardFixture::DragOnto(a, f.spots[3]);
    EXPECT_FALSE(a->IsDragging());
    EXPECT_EQ(a->CurrParkingSpot(), f.spots[0]);
}

TEST_F(CarDrop, UndraggablePieceStaysPut) {
    Car* gift = f.game->SpawnNewCar(0, false, true, true, false);
    // Spot 3 is free and would accept an ordinary piece, so staying on spot 0 shows that the drag
    // was refused.
    BoardFixture::DragOnto(gift, f.spots[3]);
    EXPECT_EQ(gift->CurrParkingSpot(), f.spots[0]);
}

TEST_F(CarDrop, SaleAddsHalfTheShopPriceWhenTheShrinkEnds) {
    Car* sold = f.Place(3);
    f.Place(0);
    engine::Ref<Car> soldRef(sold);
    f.game->CurrCurrency(Value(0));
    BoardFixture::DragOnto(sold, f.sellButton);
    // The spot and the piece count are released at the drop, while the piece itself lives on until
    // its shrink ends.
    EXPECT_FALSE(f.spots[0]->IsTaken());
    EXPECT_EQ(f.spots[0]->CurrCar(), nullptr);
    EXPECT_EQ(f.board->GetCarCount(), 1);
    f.game->carsBought[3] = 4;  // the price is read when the shrink ends
    // Worked out after carsBought changes, since the sale uses the price at the end of the shrink:
    // half of it is paid.
    Value expected = f.game->GetShopCarPrice(3) / Value(2);
    f.StepSeconds(0.1f);
    EXPECT_FALSE(soldRef);
    // The payment may still be waiting to be added, so the balance and the pending amount are
    // checked as a sum.
    Value total = f.game->CurrCurrency() + f.game->CurrencyToAdd();
    EXPECT_NEAR(total.ToFloat(), expected.ToFloat(), 1e-2f);
}

TEST_F(CarDrop, PieceOnItsWayOutCannotBeParkedAgain) {
    Car* sold = f.Place(3);
    f.Place(0);
    BoardFixture::DragOnto(sold, f.sellButton);
    // The sold piece still exists while it shrinks, so a second drop can reach it. Taking the free
    // spot now would leave that spot occupied once the piece is destroyed.
    BoardFixture::DragOnto(sold, f.spots[3]);
    f.StepSeconds(0.1f);
    EXPECT_FALSE(f.spots[3]->IsTaken()) << "a spot must not stay taken by a piece that is gone";
}

TEST(CarSale, LastPieceIsNotSoldInEveryLanguage) {
    struct Case {
        int language;
        const char* code;
        const char* text;
    };
    engine::Localization::LoadTables(MD_SOURCE_DIR "/assets/localization");
    // Languages without a line of the board's own read the localisation table's.
    for (Case c :
         {Case{0, "en", "Can't sell your last Fish"}, Case{1, "zh-CH", "不能卖掉你最后的鱼"},
          Case{2, "zh-TW", "不能賣掉妳最後的魚"}, Case{5, "it", "Non puoi vendere il tuo ultimo pesce"}}) {
        BoardFixture f;
        f.Step();
        engine::Localization::SetLanguageCode(c.code);
        // The hook is static and captures the loop variable by reference, so it must be cleared
        // before the iteration ends. The message is chosen during the drop, so it can be cleared
        // straight after.
        Car::languageIndex = [&] { return c.language; };
        Car* last = f.Place(2);
        last->IsRacing(false);
        BoardFixture::DragOnto(last, f.sellButton);
        Car::languageIndex = nullptr;
        EXPECT_EQ(f.toast->CantSellString(), c.text) << c.language;
        EXPECT_TRUE(f.toast->IsActive());
        EXPECT_EQ(last->CurrParkingSpot(), f.spots[0]);
        // Waits longer than a sale's shrink takes, so a piece sold by mistake would be gone by the
        // check.
        f.StepSeconds(0.2f);
        EXPECT_EQ(f.board->GetCarCount(), 1);
    }
    // The language and tables outlive each fixture, so they are put back for the tests that
    // follow.
    engine::Localization::SetLanguageCode("en");
    engine::Localization::Reset();
}

TEST(CarSale, RacingPieceCountsTowardTheLastPiece) {
    BoardFixture f;
    f.Step();
    Car* racer = f.Place(0);
    Car* other = f.Place(0);
    // If racing pieces were left out of the count, the other would be the last one and its sale
    // would be refused.
    racer->IsRacing(true);
    BoardFixture::DragOnto(other, f.sellButton);
    f.StepSeconds(0.1f);
    EXPECT_EQ(f.board->GetCarCount(), 1) << "two pieces on the board, racing included: the sale goes ahead";
}

TEST(CarRecord, LevelSetWhileLoadingChangesOnlyLevelAndLapTime) {
    BoardFixture f;  // no frame yet: the level is still being restored
    // Restoring puts the piece on the given spot with its saved level and rotation. Both speeds
    // come from the level, and CarsOwned stays at 0 because a restored piece is not counted as a
    // new one.
    Car* car = f.game->SpawnNewCarFromLoad(f.spots[0], 4, {20, 170, 0});
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->CarLevel(), 4);
    EXPECT_TRUE(car->shopBought);
    EXPECT_FLOAT_EQ(car->currSpeed, f.game->GetCarSpeedByLevel(4));
    EXPECT_FLOAT_EQ(car->prevSpeed, f.game->GetCarSpeedByLevel(4));
    EXPECT_EQ(car->makerRota, engine::Vec3(20, 170, 0));
    EXPECT_EQ(f.spots[0]->CurrCar(), car);
    EXPECT_EQ(f.game->CarsOwned(), 0);
}
