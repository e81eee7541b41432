#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "game/board/ParkingSpotsGrid.h"
#include "game/level/GameController.h"
#include "tests/support/CaseNames.h"
#include "tests/support/DrivenLevelScene.h"

// The board grid in the real level scenes: sized to the visible rows, a row that is not yet full
// shows its spots larger and centred, and a level-up pops the spots in again.
class BoardGrid : public DrivenLevelScene, public ::testing::WithParamInterface<const char*> {
  protected:
    static float ScaleOf(int id) { return Spot(id)->transform()->localScale().x; }
    static float XOf(int id) { return Spot(id)->transform()->position().x; }
    static ParkingSpotsGrid* Grid() { return ParkingSpotsGrid::Instance(); }
};

TEST_P(BoardGrid, StartsSizedToTwoRowsWithTheLoneFourthSpotLargerAndCentred) {
    Load(GetParam());
    ASSERT_NE(Grid(), nullptr);
    ASSERT_TRUE(Grid()->rectTransform);
    EXPECT_FLOAT_EQ(Grid()->rectTransform->sizeDelta().y, 1.8f);
    EXPECT_EQ(Grid()->GetActiveChildCountRow(1), 1);
    EXPECT_GT(ScaleOf(3), ScaleOf(0));
    EXPECT_NEAR(XOf(3), XOf(1), 1e-4) << "under the middle spot of the full row";
}

TEST_P(BoardGrid, ALevelUpPopsTheSpotsInAndPlacesTheGrownRowAgain) {
    Load(GetParam());
    BuyPieces(4);
    Must("drag spot:1 spot:0");
    Must("wait 1");
    Must("tap CloseButton");  // the new level's popup
    Must("wait 0.5");
    const int popIns = Grid()->PopInCount();
    float rest = ScaleOf(0);

    Must("drag spot:3 spot:2");  // the second merge levels the player up
    Must("wait 0.6");            // until the level-up
    ASSERT_EQ(Game()->CurrLevel(), 2);
    EXPECT_EQ(Grid()->PopInCount(), popIns + 1);
    EXPECT_TRUE(Spot(4)->IsVisible());
    EXPECT_NEAR(XOf(3) + XOf(4), 2 * XOf(1), 1e-3) << "the two spots of the row share its middle";
    Must("wait 0.5");
    EXPECT_NEAR(ScaleOf(0), rest, 1e-4);
    EXPECT_NEAR(ScaleOf(4), Grid()->partialRowScale, 1e-4);
    Json located = Must("locate spot:4");
    EXPECT_GT(located["at"][0].get<float>(), 270.0f);

    // Closing the level-up popup draws the eye to the new spot; it comes to rest at its size.
    Must("tap CloseButton");
    Must("wait 1.5");
    EXPECT_EQ(Spot(4)->LevelUpHighlightCount(), 1);
    EXPECT_NEAR(ScaleOf(4), Grid()->partialRowScale, 1e-4);
    EXPECT_NEAR(ScaleOf(3), Grid()->partialRowScale, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Levels, BoardGrid, ::testing::Values("Main", "A2_Main"), CaseNames::ByText);
