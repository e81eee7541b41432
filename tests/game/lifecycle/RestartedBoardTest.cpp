#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/board/Car.h"
#include "game/board/ParkingController.h"
#include "game/board/ParkingSpot.h"
#include "game/board/RaceController.h"
#include "tests/game/lifecycle/LifecycleFixture.h"
#include "tests/support/ReturningPlayer.h"

// A restart brings back what the board looked like: pieces on the track drive again, wrapped
// pieces are wrapped again, and plain ones stay plain.
class RestartedBoard : public LifecycleFixture {
  protected:
    static ParkingSpot* Spot(int id) { return ParkingController::Instance()->GetParkingSpotById(id); }
    static Car* CarOn(int id) { return Spot(id) ? Spot(id)->CurrCar() : nullptr; }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame) + 1); }
    void Restart() {
        world->SendApplicationFocus(false);
        QuitGame();
        engine::Settings::Open(engine::Application::persistentDataPath());
        StartGame();
    }
};

TEST_F(RestartedBoard, RacingPiecesDriveAgainAndWrappedPiecesAreWrappedAgain) {
    ReturningPlayer player("Main");
    StartGame();
    GameController* game = GameController::Instance();
    game->CurrCurrency(GameDataHost::Value(5000));
    for (int i = 0; i < 3; ++i) game->BuyButtonPressed();
    StepSeconds(1);
    ASSERT_TRUE(CarOn(0) && CarOn(1) && CarOn(2));
    CarOn(0)->HandleRaceStart(false);
    Car* wrapped = CarOn(1);
    wrapped->giftWrapped = true;
    ASSERT_TRUE(wrapped->giftWrapping);
    wrapped->giftWrapping->enabled(true);
    StepSeconds(1);
    ASSERT_TRUE(CarOn(0)->IsRacing());

    Restart();
    StepSeconds(1);  // restored racers set off after a short delay
    struct Expected {
        int spot;
        bool racing;
        bool wrapped;
    };
    for (Expected e : {Expected{0, true, false}, Expected{1, false, true}, Expected{2, false, false}}) {
        Car* car = CarOn(e.spot);
        ASSERT_NE(car, nullptr) << e.spot;
        EXPECT_EQ(car->CarLevel(), 0) << e.spot;
        EXPECT_EQ(car->IsRacing(), e.racing) << e.spot;
        EXPECT_EQ(car->giftWrapped, e.wrapped) << e.spot;
        EXPECT_EQ(car->GiftWrappingShown(), e.wrapped) << e.spot;
    }
    EXPECT_EQ(RaceController::Instance()->CurrCarsOnTrack(), 1);
    // A restored wrapped piece is a crate: not a gift box, not being opened, no level badge.
    Car* crate = CarOn(1);
    EXPECT_FALSE(crate->isGiftBox);
    EXPECT_FALSE(crate->pressedGiftBox);
    EXPECT_TRUE(Spot(1)->currentLevelSprite->sprite.name.empty());
    EXPECT_FALSE(Spot(2)->currentLevelSprite->sprite.name.empty());

    // And it stays wrapped through a second restart.
    Restart();
    StepSeconds(1);
    ASSERT_NE(CarOn(1), nullptr);
    EXPECT_TRUE(CarOn(1)->giftWrapped);
    EXPECT_TRUE(CarOn(0)->IsRacing());
}
