/*
 * Builds a small parking board and checks how its grid sizes itself, centres the spots of a row
 * and scales them, at wake-up and after unlocks. Build has to run first in a test, because the
 * helpers reach the spots through the board pointer and the height through the grid pointer. A
 * test then unlocks through the controller, checks the state at once, and checks it again after
 * StepSeconds has let the pop-in run out. Ids count row by row, three to a row, so id 4 is the
 * middle spot of row 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/board/ParkingController.h"
#include "game/board/ParkingSpot.h"
#include "game/board/ParkingSpotsGrid.h"
#include "game/board/SpotRowLayout.h"
#include "tests/support/FrameTime.h"

// A bare board of rows of three spots with the grid that sizes it; the grid keeps its own
// scales (0.7 for a full row, 1.0 for one that is not yet full).
class Grid : public ::testing::Test {
  protected:
    void Build(int rows, int visible) {
        // Lives until Build returns, so it spans the making of rows and spots as well as the links
        // between board and grid.
        engine::World::BuildScope scope(world);
        engine::GameObject* root = world.Create("ParkingSpots");
        root->AddComponent<engine::RectTransform>();
        grid = root->AddComponent<ParkingSpotsGrid>();
        std::vector<engine::Ref<ParkingSpot>> all;
        for (int r = 0; r < rows; ++r) {
            engine::GameObject* row = world.Create("Row", root->transform());
            row->AddComponent<SpotRowLayout>()->spacing = 1;
            grid->parkingSpotRows.emplace_back(row);
            for (int c = 0; c < 3; ++c) {
                engine::GameObject* spot = world.Create("Spot", row->transform());
                spot->transform()->localPosition({static_cast<float>(c - 1), 0, 0});
                all.emplace_back(spot->AddComponent<ParkingSpot>());
                // With four visible, row 0 is full and row 1 shows just its first spot, number 3;
                // numbers 4 and up stay hidden.
                spot->SetActive(r * 3 + c < visible);
            }
            // A row shows when its first spot does. With six visible, row 2 starts at spot 6, so
            // it begins hidden.
            row->SetActive(r * 3 < visible);
        }
        board = world.Create("ParkingController")->AddComponent<ParkingController>();
        board->parkingSpots = all;
        board->grid = grid;
    }
    ParkingSpot* Spot(int id) const { return board->GetParkingSpotById(id); }
    float ScaleOf(int id) const { return Spot(id)->transform()->localScale().x; }
    float XOf(int id) const { return Spot(id)->transform()->localPosition().x; }
    void StepSeconds(float seconds) {
        // Runs whole frames, so the time stepped can exceed the time asked for by part of a frame.
        for (float t = 0; t < seconds; t += kFrame) world.Step(kFrame);
    }
    float Height() const { return grid->rectTransform->sizeDelta().y; }

    engine::World world;
    ParkingSpotsGrid* grid = nullptr;
    ParkingController* board = nullptr;
};

TEST_F(Grid, WakesSizedToItsVisibleRowsWithTheRowsLaidOut) {
    Build(3, 4);
    ASSERT_TRUE(grid->rectTransform);
    EXPECT_FLOAT_EQ(grid->rectTransform->sizeDelta().x, 3.5f);
    // Two of the three rows are visible, at 0.9 each.
    EXPECT_FLOAT_EQ(Height(), 1.8f);
    EXPECT_EQ(grid->GetActiveChildCountRow(0), 3);
    EXPECT_EQ(grid->GetActiveChildCountRow(1), 1);
    EXPECT_EQ(grid->GetActiveChildCountRow(2), 0);
    EXPECT_FLOAT_EQ(ScaleOf(0), 0.7f);
    EXPECT_FLOAT_EQ(ScaleOf(3), 1.0f);
    EXPECT_FLOAT_EQ(XOf(3), 0.0f) << "the lone spot of a row sits in its middle";
}

TEST_F(Grid, UnlockingTheFirstSpotOfAHiddenRowShowsTheRowAndGrowsTheGridByNineTenths) {
    Build(3, 6);
    EXPECT_FLOAT_EQ(Height(), 1.8f);
    board->UnlockParkingSpot();
    EXPECT_TRUE(Spot(6)->IsVisible());
    EXPECT_FLOAT_EQ(Height(), 2.7f);
}

TEST_F(Grid, EveryUnlockPopsInAllVisibleRowsAndAFullRowRestsSmaller) {
    Build(3, 4);
    board->UnlockParkingSpot();  // spot 4: row 1 has two of three
    EXPECT_EQ(grid->PopInCount(), 1);
    EXPECT_FLOAT_EQ(ScaleOf(0), 0.0f) << "the full first row pops in again too";
    EXPECT_FLOAT_EQ(ScaleOf(4), 0.0f);
    // Two spots at spacing 1 are centred as a pair, half a unit to each side.
    EXPECT_FLOAT_EQ(XOf(3), -0.5f);
    EXPECT_FLOAT_EQ(XOf(4), 0.5f);
    StepSeconds(0.4f);
    EXPECT_NEAR(ScaleOf(0), 0.7f, 1e-4);
    EXPECT_NEAR(ScaleOf(4), 1.0f, 1e-4);

    board->UnlockParkingSpot();  // spot 5 fills row 1
    StepSeconds(0.4f);
    // Spots 3 and 4 rested at 1.0 a moment ago; filling the row shrinks them along with the new
    // one.
    for (int id : {3, 4, 5}) EXPECT_NEAR(ScaleOf(id), 0.7f, 1e-4) << id;
    EXPECT_FLOAT_EQ(XOf(3), -1.0f);
    EXPECT_FLOAT_EQ(XOf(5), 1.0f);
    // A piece claimed mid pop-in takes the size its spot comes to rest at.
    EXPECT_FLOAT_EQ(Spot(5)->RestScale(), 0.7f);
}

TEST_F(Grid, UnlockingWithNoHiddenSpotLeftStillReplaysThePopIn) {
    Build(2, 6);
    // All six spots are visible already, so the height stays put while the count still goes up.
    board->UnlockParkingSpot();
    EXPECT_EQ(grid->PopInCount(), 1);
    EXPECT_FLOAT_EQ(Height(), 1.8f);
    for (int id = 0; id < 6; ++id) EXPECT_FLOAT_EQ(ScaleOf(id), 0.0f) << id;
    StepSeconds(0.4f);
    for (int id = 0; id < 6; ++id) EXPECT_NEAR(ScaleOf(id), 0.7f, 1e-4) << id;
}
