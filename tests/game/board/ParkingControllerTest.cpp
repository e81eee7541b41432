/*
 * Pins down how the board controller answers questions about its spots, which pairs of pieces may
 * merge, and what a spot draws when a piece is parked, hovered or released. By default the fixture
 * shows the first four spots and keeps the later ones hidden. Place puts pieces on the free
 * visible spots in list order, so the first piece made in a test stands on spots[0], the second on
 * spots[1], and so on.
 */
#include <gtest/gtest.h>

#include "game/board/BoardFixture.h"

TEST(ParkingController, SpotIdsArePositionsInTheListHiddenSpotsIncluded) {
    BoardFixture f;
    for (size_t i = 0; i < f.spots.size(); ++i) EXPECT_EQ(f.spots[i]->ParkingIndex(), static_cast<int>(i));
    EXPECT_EQ(f.board->GetParkingSpotById(5), f.spots[5]);
    // An id past the end of the list gives null, so callers have to check the result.
    EXPECT_EQ(f.board->GetParkingSpotById(99), nullptr);
}

TEST(ParkingController, FullVisibleBoardHasNoRoomWhileHiddenSpotsRemain) {
    BoardFixture f;
    f.Step();
    // Four pieces take up the whole visible board. The hidden spots are still empty, but they must
    // not count as room.
    for (int i = 0; i < 4; ++i) f.Place(0);
    EXPECT_EQ(f.board->GetFirstAvailableSpot(), nullptr);
    EXPECT_EQ(f.board->CheckCanCreateEgg(), nullptr);
    EXPECT_EQ(f.board->GetAmountOfOpenSpots(), 0);
    EXPECT_EQ(f.board->GetCarCount(), 4);
    // Spot 4 is the first hidden one, which is also the spot the next unlock would show.
    EXPECT_EQ(f.board->GetFirstInactiveSpot(), f.spots[4]);
    EXPECT_EQ(f.board->GetFirstSpotWithCar(), f.spots[0]);
}

TEST(ParkingController, QueriesSkipHiddenSpots) {
    BoardFixture f;
    f.Step();
    // A piece parked on a hidden spot (as a stale save might leave it) is invisible to the board.
    f.game->SpawnNewCarForParking(f.spots[7], 0, false, true, false, true);
    EXPECT_EQ(f.board->GetCarCount(), 0);
    EXPECT_EQ(f.board->GetAmountOfOpenSpots(), 4);
    EXPECT_EQ(f.board->GetFirstSpotWithCar(), nullptr);
    f.spots[7]->CurrCar()->giftWrapped = true;
    EXPECT_FALSE(f.board->CheckHaveEgg());
}

TEST(ParkingController, WrappedPieceBlocksNewEggs) {
    BoardFixture f;
    f.Step();
    Car* gift = f.Place(0);
    gift->giftWrapped = true;
    EXPECT_TRUE(f.board->CheckHaveEgg());
    // Three visible spots are still free, so the refusal comes from the wrapped piece and not from
    // a lack of room.
    EXPECT_EQ(f.board->CheckCanCreateEgg(), nullptr);
    EXPECT_EQ(f.board->GetFirstAvailableSpot(), f.spots[1]);
}

TEST(ParkingController, RacingPieceKeepsItsSpot) {
    BoardFixture f;
    f.Step();
    Car* car = f.Place(0);
    car->IsRacing(true);
    EXPECT_EQ(f.board->GetCarCount(), 1);
    // IsRacing changes the piece's state but not its claim on the spot, which is still there for
    // it after a recall.
    EXPECT_TRUE(f.spots[0]->IsTaken());
    EXPECT_EQ(f.board->GetFirstAvailableSpot(), f.spots[1]);
}

TEST(ParkingController, UnlockShowsTheNextHiddenSpotAndItsRow) {
    // With three spots to a row, three visible spots fill row 0 and leave row 1 inactive.
    // Unlocking spot 3 must therefore activate the row object too, or the spot would stay unseen
    // under an inactive parent.
    BoardFixture f({.rows = 3, .visibleSpots = 3});
    f.Step();
    EXPECT_FALSE(f.rowObjects[1]->activeSelf());
    f.board->UnlockParkingSpot();
    EXPECT_TRUE(f.rowObjects[1]->activeSelf());
    EXPECT_TRUE(f.spots[3]->IsVisible());
    EXPECT_FALSE(f.spots[4]->IsVisible());
    EXPECT_EQ(f.board->LastUnlockedSpot(), f.spots[3]);
    EXPECT_EQ(f.board->GetAmountOfOpenSpots(), 4);
}

TEST(ParkingController, UnlockWithNothingHiddenChangesNothing) {
    BoardFixture f({.rows = 2, .visibleSpots = 6});
    f.Step();
    f.board->UnlockParkingSpot();
    EXPECT_EQ(f.board->GetAmountOfOpenSpots(), 6);
    // LastUnlockedSpot stays null because it names a spot that an unlock has really shown.
    EXPECT_EQ(f.board->LastUnlockedSpot(), nullptr);
}

TEST(ParkingController, TopLevelPartnersAreHighlightedButNotMergeable) {
    BoardFixture f;
    f.Step();
    Car* a = f.Place(29);
    Car* b = f.Place(29);
    Car* other = f.Place(3);
    f.board->ShowAvailableSpots(a, 0);
    EXPECT_FALSE(f.spots[0]->IsMergeHighlighted()) << "never the dragged piece's own spot";
    EXPECT_TRUE(f.spots[1]->IsMergeHighlighted());
    EXPECT_FALSE(f.spots[2]->IsMergeHighlighted());
    // The highlight and the merge check follow different rules at level 29: an equal level is
    // enough to light the partner up, yet CheckIfMergeable still refuses the pair.
    EXPECT_FALSE(f.board->CheckIfMergeable(f.spots[1], a));
    f.board->HideAvailableSpots();
    EXPECT_FALSE(f.spots[1]->IsMergeHighlighted());
    (void)b;
    (void)other;
}

TEST(ParkingController, MergeRule) {
    BoardFixture f;
    f.Step();
    Car* a = f.Place(2);
    Car* b = f.Place(2);
    Car* c = f.Place(3);
    EXPECT_TRUE(f.board->CheckIfMergeable(f.spots[1], a));
    EXPECT_FALSE(f.board->CheckIfMergeable(f.spots[2], a)) << "levels differ";
    EXPECT_FALSE(f.board->CheckIfMergeable(f.spots[3], a)) << "empty spot";
    engine::GameObject* wrap = f.world.Create("Wrapping", b->transform());
    // The check looks at whether the wrapping renderer is enabled. Turning it off below makes the
    // pair mergeable again although the renderer is still attached.
    b->giftWrapping = wrap->AddComponent<engine::SpriteRenderer>();
    EXPECT_FALSE(f.board->CheckIfMergeable(f.spots[1], a)) << "wrapped partner";
    b->giftWrapping->enabled(false);
    EXPECT_TRUE(f.board->CheckIfMergeable(f.spots[1], a));
    (void)c;
}

TEST(ParkingController, RacingPartnerIsNotHighlighted) {
    BoardFixture f;
    f.Step();
    Car* a = f.Place(1);
    Car* b = f.Place(1);
    // Levels match here, so racing is the sole reason the partner's spot stays dark.
    b->IsRacing(true);
    f.board->ShowAvailableSpots(a, 1);
    EXPECT_FALSE(f.spots[1]->IsMergeHighlighted());
}

TEST(ParkingSpot, ParkedLevelShowsItsPicturesAndReleaseClearsThem) {
    BoardFixture f;
    f.Step();
    auto* floor = f.spots[0]->gameObject()->AddComponent<engine::SpriteRenderer>();
    f.spots[0]->occupiedSprite = floor;
    Car* car = f.Place(2);
    (void)car;
    // Picture numbers run one ahead of levels: level 2 shows board_03.
    EXPECT_EQ(floor->sprite.name, "dragons/board_03");
    // A piece in row 0 draws at order 5, so the floor picture at 4 lies just behind it.
    EXPECT_EQ(floor->sortingOrder, 0 + 5 - 1);
    // Release has to undo both sides of the link, the spot's hold on the piece and the piece's
    // pointer back to the spot, and clear the picture as well.
    f.spots[0]->Release(car);
    EXPECT_FALSE(floor->sprite.valid());
    EXPECT_FALSE(f.spots[0]->IsTaken());
    EXPECT_EQ(car->CurrParkingSpot(), nullptr);
}

TEST(ParkingSpot, PiecesOfLaterRowsDrawInFront) {
    BoardFixture f({.rows = 2, .visibleSpots = 6});
    f.Step();
    std::vector<Car*> cars;
    for (int i = 0; i < 4; ++i) cars.push_back(f.Place(0));
    EXPECT_EQ(cars[0]->SR->sortingOrder, 5);
    // The order is 5 plus the row: the fourth piece stands on spot 3, the first of row 1, and gets
    // 6.
    EXPECT_EQ(cars[3]->SR->sortingOrder, 6);
}

TEST(ParkingSpot, HoverAwayLeavesThePieceWhite) {
    BoardFixture f;
    f.Step();
    Car* car = f.Place(0);
    f.spots[0]->ShowHoverSprite();
    EXPECT_EQ(car->SR->color, f.spots[0]->hoverColor);
    EXPECT_TRUE(f.spots[0]->IsHoverShown());
    f.spots[0]->HideHoverSprite();
    // Hovering tints the piece itself, so hiding the hover has to put its colour back as well as
    // drop the hover state.
    EXPECT_EQ(car->SR->color, engine::Color::White());
    EXPECT_FALSE(f.spots[0]->IsHoverShown());
}
