/*
 * Drags pieces with simulated pointer events and checks that a move, a merge and a sale come out
 * of the real input and physics path. Positions are taken from the world and turned into screen
 * points, and every event is followed by a frame so the systems can act on it.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/board/BoardFixture.h"

// The same drops as a player makes them: pointer events through the input system and trigger
// contacts from the physics system, no calls into the piece.
class CarPointer : public ::testing::Test {
  protected:
    void SetUp() override { f.StepSeconds(0.5f); }

    void DragWithPointer(engine::Vec3 from, engine::Vec3 to) {
        auto& input = f.world.Get<engine::Input>();
        input.PointerDown(BoardFixture::ScreenPoint(from));
        f.Step();
        for (int i = 1; i <= 5; ++i) {
            // Five moves cover the way in fifths, one per frame, so the piece travels instead of
            // jumping to the target.
            input.PointerMove(BoardFixture::ScreenPoint(engine::Lerp(from, to, i / 5.0f)));
            f.Step();
        }
        // Gives the trigger contact at the target time to be reported before the release acts on
        // it.
        f.Step(2);
        input.PointerUp(BoardFixture::ScreenPoint(to));
        f.Step();
    }
    engine::Vec3 At(int spot) { return f.spots[static_cast<size_t>(spot)]->transform()->position(); }

    // Six visible spots show two full rows, so spot 4 is the middle of the second one.
    BoardFixture f{{.rows = 3, .visibleSpots = 6, .colliders = true}};
};

TEST_F(CarPointer, DragOntoAFreeSpotMovesThePiece) {
    Car* car = f.Place(0);
    f.StepSeconds(1);
    DragWithPointer(At(0), At(4));
    EXPECT_EQ(car->CurrParkingSpot(), f.spots[4]);
    EXPECT_FALSE(f.spots[0]->IsTaken());
}

TEST_F(CarPointer, DragOntoTheSameLevelMerges) {
    Car* survivor = f.Place(2);
    Car* dragged = f.Place(2);
    engine::Ref<Car> absorbed(dragged);
    f.StepSeconds(1);
    DragWithPointer(At(1), At(0));
    f.FinishMerge();
    EXPECT_FALSE(absorbed);
    EXPECT_EQ(survivor->CarLevel(), 3);
    EXPECT_EQ(f.game->CurrExp(), 1);
}

TEST_F(CarPointer, DragOntoTheSellButtonSells) {
    // The last piece cannot be sold, so another has to stay on the board.
    f.Place(0);
    Car* sold = f.Place(1);
    engine::Ref<Car> soldRef(sold);
    f.StepSeconds(1);
    DragWithPointer(At(1), f.sellButton->transform()->position());
    f.StepSeconds(0.2f);
    EXPECT_FALSE(soldRef);
    EXPECT_EQ(f.board->GetCarCount(), 1);
}
