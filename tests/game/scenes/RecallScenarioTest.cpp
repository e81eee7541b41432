/*
 * Sends a piece to the track on each level scene and checks that its spot offers a recall control
 * and that a tap brings the piece home. Each test starts through SendFirstPieceRacing, which
 * leaves the piece from spot 0 with at least one lap driven and a second piece parked. The two
 * tests that recall it share ExpectBackHome, so both ways of tapping must end in the same state.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "game/board/Car.h"
#include "game/board/RaceController.h"
#include "tests/support/CaseNames.h"
#include "tests/support/DrivenLevelScene.h"

// A piece sent to the track keeps its spot, and the spot shows a recall control that a tap on the
// spot uses to bring the piece home.
class Recall : public DrivenLevelScene, public ::testing::WithParamInterface<const char*> {
  protected:
    void SendFirstPieceRacing() {
        Load(GetParam());
        BuyPieces(2);
        ASSERT_NE(CarOn(0), nullptr);
        Must("drag spot:0 track");
        Must("wait 12");  // the drive to the start and a lap
        ASSERT_TRUE(CarOn(0)->IsRacing());
        ASSERT_GE(CarOn(0)->LapsDriven(), 1);
    }
    // The icon is looked up among the children of the spot's recall canvas, so that canvas must
    // exist before this is called.
    static engine::SpriteRenderer* RecallIcon(int spot) {
        engine::GameObject* control = Spot(spot)->recallCanvas->gameObject();
        return control->GetComponentInChildren<engine::SpriteRenderer>();
    }
    // The waits are in order: 1.5 seconds for the piece to get home and leave the track's count,
    // then another half second for the control to fade.
    void ExpectBackHome() {
        Must("wait 1.5");
        Car* car = CarOn(0);
        ASSERT_NE(car, nullptr);
        EXPECT_FALSE(car->IsRacing());
        EXPECT_EQ(RaceController::Instance()->CurrCarsOnTrack(), 0);
        EXPECT_FALSE(RaceController::Instance()->CheckIfActiveRacer(car));
        EXPECT_LT(engine::Vec3::Distance(car->transform()->position(), Spot(0)->transform()->position()),
                  0.3f);
        EXPECT_FALSE(Spot(0)->canRecall);
        Must("wait 0.5");
        EXPECT_LT(RecallIcon(0)->color.a, 0.05f) << "the control fades away once the piece is home";
    }
};

TEST_P(Recall, TheSpotOfARacingPieceShowsItsRecallControl) {
    SendFirstPieceRacing();
    ASSERT_TRUE(Spot(0)->recallCanvas);
    EXPECT_TRUE(Spot(0)->canRecall);
    Json located = Must("locate recall:0");
    Json spot = Must("locate spot:0");
    // The control may sit up to 20 units from the spot's own point on each axis.
    EXPECT_NEAR(located["at"][0].get<float>(), spot["at"][0].get<float>(), 20);
    EXPECT_NEAR(located["at"][1].get<float>(), spot["at"][1].get<float>(), 20);
    engine::SpriteRenderer* icon = RecallIcon(0);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->gameObject()->activeInHierarchy());
    EXPECT_TRUE(icon->enabled());
    EXPECT_GT(icon->color.a, 0.95f);
    // Spots whose pieces stay parked show none.
    EXPECT_FALSE(Run("locate recall:1").value("ok", true));
    // The parked piece's icon still exists; it is hidden by its alpha.
    EXPECT_LT(RecallIcon(1)->color.a, 0.05f);
}

TEST_P(Recall, TappingTheRecallControlBringsThePieceHome) {
    SendFirstPieceRacing();
    Must("tap recall:0");
    ExpectBackHome();
}

TEST_P(Recall, TappingTheSpotOfARacingPieceBringsItHome) {
    SendFirstPieceRacing();
    Must("tap spot:0");
    ExpectBackHome();
    // Home again, the piece races again when sent off.
    Must("drag spot:0 track");
    Must("wait 1");
    EXPECT_TRUE(CarOn(0)->IsRacing());
}

INSTANTIATE_TEST_SUITE_P(Levels, Recall, ::testing::Values("Main", "A2_Main"), CaseNames::ByText);
