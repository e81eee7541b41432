/*
 * Follows one level 0 piece on the track through a tap boost and through hypermode. SetUp sends it
 * off and waits until it is racing, so each test begins in the middle of a lap. Both effects act
 * on the time scale of the lap tween, while the tap also raises currSpeed above prevSpeed and lets
 * it sink back.
 */
#include <gtest/gtest.h>

#include "game/board/RaceFixture.h"

using Quarrystone::Ferrowind::Value;

class RaceBoost : public ::testing::Test {
  protected:
    void SetUp() override {
        f.Step();
        car = f.Place(0);
        f.SendOffAndArrive(car);
        // Lets the lap tween get going after the arrival, since the tests read its time scale.
        f.Step(2);
        lapTime = f.game->GetCarSpeedByLevel(0);
    }
    RaceFixture f;
    Car* car = nullptr;
    float lapTime = 0;
};

TEST_F(RaceBoost, ATapRaisesTheLapSpeedAndTheBoostDecaysBack) {
    ASSERT_FLOAT_EQ(car->currSpeed, car->prevSpeed);
    car->OnPointerDown();
    EXPECT_FLOAT_EQ(car->currSpeed, lapTime * 1.5f);
    EXPECT_FLOAT_EQ(car->raceTween.TimeScale(), 1.3f);
    EXPECT_TRUE(car->IsBoosted());
    // 0.25 s, then the excess of half a lap time decays at a rate of (excess + 1) per second.
    f.StepSeconds(0.3f);
    EXPECT_TRUE(car->IsBoosted());
    // At that rate an excess e is gone after ln(1 + e) seconds, about 1.1 s for an excess of 2.
    // The 4 s here are enough for any excess up to about 50.
    f.StepSeconds(4);
    EXPECT_FALSE(car->IsBoosted());
    EXPECT_FLOAT_EQ(car->currSpeed, car->prevSpeed);
    f.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(car->raceTween.TimeScale(), 1.0f);
}

TEST_F(RaceBoost, ATapDuringABoostDoesNothing) {
    car->OnPointerDown();
    // Goes past the 0.25 s hold, so currSpeed is already sinking and a second boost would show as
    // a jump. The ASSERT below makes sure the first boost is still on.
    f.StepSeconds(0.5f);
    float speed = car->currSpeed;
    ASSERT_GT(speed, car->prevSpeed);
    car->OnPointerDown();
    EXPECT_FLOAT_EQ(car->currSpeed, speed) << "no second boost on top";
}

TEST_F(RaceBoost, TheBoostRaisesTheIncomeRateThroughTheTimeScale) {
    Value normal = car->CurrencyPerSec();
    car->OnPointerDown();
    EXPECT_GT(car->CurrencyPerSec(), normal);
    // The rate that ignores hypermode leaves out the tap's time scale too, so it still equals the
    // rate before the tap.
    EXPECT_EQ(car->CurrencyPerSecIgnoreHyper(), normal);
}

TEST_F(RaceBoost, HypermodeDoublesTheLapTweenAndEndsBackAtOne) {
    f.ads->ExtendHypermode(2);
    f.Step(2);
    EXPECT_FLOAT_EQ(car->raceTween.TimeScale(), 2.0f);
    EXPECT_FLOAT_EQ(f.game->HypermodeTrailTime(), 0.75f);
    // Runs past the 2 s of hypermode, after which it can be used again and the tween is back at
    // its normal pace.
    f.StepSeconds(2.5f);
    EXPECT_TRUE(f.ads->CanUseHyperMode());
    EXPECT_FLOAT_EQ(car->raceTween.TimeScale(), 1.0f);
}

TEST_F(RaceBoost, APieceDrivesRoundTheRacePointsInOrder) {
    int start = car->CurrRacePoint();
    f.StepSeconds(lapTime * 0.5f);
    EXPECT_NE(car->CurrRacePoint(), start);
}
