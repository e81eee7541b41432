/*
 * Checks how the energy bar is stored, filled by laps and spent on hypermode. The game controller
 * holds the energy and its drain, the ads controller holds the hypermode clock, and a press with a
 * full bar starts both. Capacity and duration depend on the player's level, so a test that relies
 * on either sets the level first.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/board/RaceFixture.h"

using Quarrystone::Ferrowind::Value;

// GoogleTest builds a new fixture for each test, so energy and clock changes in the race do not
// carry over. The one step gives the race its first frame before the test body runs.
class EnergyHypermode : public ::testing::Test {
  protected:
    void SetUp() override { f.Step(); }
    RaceFixture f;
};

TEST(EnergyTables, CapacityByPlayerLevel) {
    // The rows hold the edges of the bands, so a shifted limit shows: 50 for levels 2 to 10, 100
    // up to 15, 150 up to 20, then 200. Level 1 stands apart with 200.
    const std::pair<int, int> rows[] = {{1, 200},  {2, 50},   {10, 50},  {11, 100}, {15, 100},
                                        {16, 150}, {20, 150}, {21, 200}, {40, 200}};
    for (auto [level, pot] : rows) EXPECT_EQ(GameController::RaceEnergyPotForLevel(level), pot) << level;
}

TEST(EnergyTables, HypermodeSecondsByPlayerLevel) {
    const std::pair<int, int> rows[] = {{1, 240}, {2, 150}, {10, 150}, {11, 180}, {15, 180}, {16, 240}};
    for (auto [level, seconds] : rows)
        EXPECT_EQ(CM_AdController::HypermodeDurationForLevel(level), seconds) << level;
}

TEST_F(EnergyHypermode, ZeroInMemoryIsReadBackFromTheStoredEnergy) {
    f.game->CurrentRaceEnergy(Value(7));
    // Writing the field directly leaves the stored 7 alone. The getter takes a zero in memory as
    // its cue to look in the settings.
    f.game->currentRaceEnergy = Value(0);
    EXPECT_EQ(f.game->CurrentRaceEnergy(), Value(7));
    EXPECT_FLOAT_EQ(engine::Settings::GetFloat("energy"), 7.0f);
}

// A hand-edited settings file cannot put a negative or infinite amount into the bar.
TEST_F(EnergyHypermode, AStoredEnergyThatIsNoSoundAmountReadsAsAnEmptyBar) {
    const std::pair<float, double> rows[] = {{7, 7}, {-5, 0}, {std::numeric_limits<float>::infinity(), 0}};
    for (auto [stored, read] : rows) {
        engine::Settings::SetFloat(GameController::kEnergyKey, stored);
        f.game->currentRaceEnergy = Value(0);
        EXPECT_EQ(f.game->CurrentRaceEnergy(), Value(read)) << stored;
    }
}

TEST_F(EnergyHypermode, AFullBarStartsHypermodeAndDrainsInStepWithItsClock) {
    f.game->CurrLevel(2);
    f.game->CurrentRaceEnergy(Value(50));
    f.game->HypermodePressed();
    EXPECT_FALSE(f.ads->CanUseHyperMode());
    EXPECT_EQ(f.ads->currHypermodeDuration, 150);
    EXPECT_FLOAT_EQ(f.game->HypermodeTimescale(), 2);
    // At level 2 the bar holds 50 and hypermode lasts 150 seconds, so each step takes 50 / 150,
    // about 0.333. The first one falls on the press itself and leaves about 49.667.
    EXPECT_NEAR(f.game->CurrentRaceEnergy().ToFloat(), 50 - 50.0f / 150, 1e-4f) << "one step at once";
    f.StepSeconds(151);
    EXPECT_EQ(f.game->EnergyDrainSteps(), 150);
    EXPECT_EQ(f.game->CurrentRaceEnergy().ToFloat(), 0.0f) << "empty, never below zero";
    f.StepSeconds(3);
    EXPECT_EQ(f.game->EnergyDrainSteps(), 150) << "the routine has ended";
    EXPECT_TRUE(f.ads->CanUseHyperMode());
    EXPECT_TRUE(f.ads->HypermodeFinished());
}

TEST_F(EnergyHypermode, PressingWithAnEmptyBarDuringHypermodeDoesNothing) {
    f.ads->ExtendHypermode(60);
    // 3 is below the smallest capacity, 50, so the bar is not full at any level. The press must
    // neither restart nor lengthen the running 60 seconds.
    f.game->CurrentRaceEnergy(Value(3));
    f.game->HypermodePressed();
    EXPECT_FLOAT_EQ(f.ads->currHypermodeDuration, 60);
}

struct ExtensionCase {
    float left;
    float expected;
};

void PrintTo(const ExtensionCase& c, std::ostream* out) {
    *out << c.left << " s left";
}
class EnergyExtension : public EnergyHypermode, public ::testing::WithParamInterface<ExtensionCase> {};

// The result is the time left plus 150, capped at 300: 200 + 150 = 350 is cut to 300, 100 gives
// 250, and 150 lands exactly on the cap.
TEST_P(EnergyExtension, AddsOneHundredFiftySecondsUpToFiveMinutes) {
    f.ads->ExtendHypermode(GetParam().left);
    f.game->CompletedHypermodeExtension(true);
    EXPECT_FLOAT_EQ(f.ads->currHypermodeDuration, GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Seconds, EnergyExtension,
                         ::testing::Values(ExtensionCase{200, 300}, ExtensionCase{100, 250},
                                           ExtensionCase{150, 300}),
                         [](const auto& info) {
                             // The cast drops the decimals, since a dot from a float's text is not
                             // allowed in a test name.
                             return std::to_string(static_cast<int>(info.param.left)) + "SecondsLeft";
                         });

TEST_F(EnergyHypermode, AnExtensionAfterHypermodeEndedStartsAFreshOne) {
    // No hypermode was started before this call, so there is no time left for the extension to add
    // to.
    f.game->CompletedHypermodeExtension(true);
    EXPECT_FALSE(f.ads->CanUseHyperMode());
    EXPECT_FLOAT_EQ(f.ads->currHypermodeDuration, 0) << "no seconds added; the resumed clock runs out";
    f.game->CompletedHypermodeExtension(false);
}

TEST_F(EnergyHypermode, AFailedExtensionChangesNothing) {
    f.ads->ExtendHypermode(100);
    f.game->CompletedHypermodeExtension(false);
    EXPECT_FLOAT_EQ(f.ads->currHypermodeDuration, 100);
}

// --- energy from laps ------------------------------------------------------------------------------

class LapEnergy : public EnergyHypermode {
  protected:
    void SetUp() override {
        EnergyHypermode::SetUp();
        f.game->WatchedTutorial(1);
        f.game->currLevel = 2;  // a capacity of 50, without the level-up popup over the board
        car = f.Place(0);
        f.SendOffAndArrive(car);
    }
    void Laps(int n) {
        for (int i = 0; i < n; ++i) {
            f.CrossFinish(car);
            f.Step();
        }
        f.StepSeconds(1.2f);
    }
    Car* car = nullptr;
};

TEST_F(LapEnergy, LapsNowAndThenAddOneUnitButNeverAboveTheCapacity) {
    // There is room for 5 units only. 200 laps have to bring at least those 5, and any further
    // unit must be dropped at 50.
    f.game->CurrentRaceEnergy(Value(45));
    Laps(200);
    EXPECT_EQ(f.game->CurrentRaceEnergy(), Value(50));
}

TEST_F(LapEnergy, NoEnergyDuringHypermode) {
    f.game->CurrentRaceEnergy(Value(10));
    // The 600 seconds have to outlast the laps. The exact 10 at the end also shows that extending
    // hypermode, unlike pressing the button, starts no drain.
    f.ads->ExtendHypermode(600);
    Laps(100);
    EXPECT_EQ(f.game->CurrentRaceEnergy(), Value(10));
}
