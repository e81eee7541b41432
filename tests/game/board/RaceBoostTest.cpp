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

// The rate is kept between frames; each input it is worked out from, changed after it was kept,
// gives the rate worked out afresh, in the same form.
TEST_F(RaceBoost, TheRateFollowsEachInputItIsWorkedOutFrom) {
    struct Change {
        const char* what;
        void (*apply)(RaceFixture&, Car&);
    };
    const Change changes[] = {
        {"the time scale", [](RaceFixture&, Car& c) { c.raceTween.SetTimeScale(1.7f); }},
        {"the income per lap", [](RaceFixture& r, Car&) { r.game->carIncome = Value(1234.5); }},
        {"the lap time", [](RaceFixture& r, Car&) { r.game->carSpeeds.at(0) = 3.25f; }},
        {"the piece's level", [](RaceFixture&, Car& c) { c.carLevel = 1; }},
    };
    for (const Change& change : changes) {
        car->CurrencyPerSec();
        change.apply(f, *car);
        const float lap = f.game->GetCarSpeedByLevel(car->carLevel);
        const Value fresh = f.game->GetIncomePerLap(car->carLevel) /
                            Value(static_cast<double>(lap / car->raceTween.TimeScale()));
        EXPECT_TRUE(car->CurrencyPerSec().Equals(fresh)) << change.what;
    }
}

// A stopped lap (time scale 0) makes a rate whose working-out runs away and logs: it logs at every
// ask, as it did before rates were kept.
TEST_F(RaceBoost, ARateThatLogsIsWorkedOutAtEveryAsk) {
    car->raceTween.SetTimeScale(0);
    const uint64_t before = Value::SafetyReports();
    car->CurrencyPerSec();
    const uint64_t once = Value::SafetyReports() - before;
    ASSERT_GT(once, 0u);
    car->CurrencyPerSec();
    EXPECT_EQ(Value::SafetyReports() - before, 2 * once);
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
