#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "tests/game/lifecycle/LifecycleFixture.h"

using Quarrystone::Ferrowind::Value;

namespace {
double Number(const Value& v) {
    return v.coreValue * std::pow(10.0, static_cast<double>(v.coreExponent));
}
}  // namespace

// A run that starts at the splash (so the level manager keeps its focus records) with a board
// that earns a fixed rate from the first frame on, also while the start-up earnings are paid.
class QuitFocusRecord : public LifecycleFixture {
  protected:
    static constexpr double kRate = 100;

    void StartEarningGame() {
        world.reset();
        world = std::make_unique<engine::World>();
        GameScenes::RegisterAll(*world);
        world->scenes().Register(LevelSceneBuilder::kMainScene, LevelSceneBuilder::kMainBuildIndex,
                                 [](engine::World& w) {
                                     engine::World::BuildScope scope(w);
                                     LevelSceneBuilder::Build(w, LevelSceneBuilder::kMainScene);
                                     auto host = std::make_shared<FixedRateHost>();
                                     host->rate = Value(kRate);
                                     w.FindObjectOfType<DataController>(true)->host = host;
                                 });
        ASSERT_TRUE(world->scenes().LoadSceneImmediate(GameScenes::kSplashScene));
        Step(3);
        ASSERT_NE(GameController::Instance(), nullptr);
    }
    double Balance() {
        GameController* game = GameController::Instance();
        return Number(game->CurrCurrency() + game->CurrencyToAdd());
    }
};

// Played 29 s after a short break, quit straight from play, closed for 59 s: the next start pays
// the 59 s closed (under three minutes, so at the active rate) and nothing of the time played.
TEST_F(QuitFocusRecord, AQuitFromPlayPaysOnlyTheTimeClosedOnTheNextStart) {
    StartEarningGame();
    world->SendApplicationFocus(false);
    engine::Clock::Advance(10);
    world->SendApplicationFocus(true);  // the break is paid here: 10 s
    engine::Clock::Advance(29);
    QuitGame();
    engine::Clock::Advance(59);
    engine::Settings::Open(dir.path().string());
    StartEarningGame();
    const double paid = Balance() - Number(Value(1000) + Value(10 * kRate));
    EXPECT_NEAR(paid, 59 * kRate, 1e-6);
}

// A quit after the game was left records nothing more: the loss was recorded when it happened.
TEST_F(QuitFocusRecord, AQuitAfterLeavingPaysTheTimeAwayOnce) {
    StartEarningGame();
    engine::Clock::Advance(29);
    world->SendApplicationFocus(false);
    QuitGame();
    engine::Clock::Advance(59);
    engine::Settings::Open(dir.path().string());
    StartEarningGame();
    EXPECT_NEAR(Balance() - 1000, 59 * kRate, 1e-6);
}

// Quitting from play schedules the reminders as leaving does (clearing the old ones first); a quit
// after leaving schedules nothing more.
TEST_F(QuitFocusRecord, AQuitFromPlaySchedulesTheRemindersOnce) {
    StartEarningGame();
    const int clears = reminders->cancelAll;
    world->SendApplicationQuit();
    EXPECT_EQ(reminders->cancelAll, clears + 1);
    EXPECT_FALSE(GameController::Instance()->currentFocus);

    StartEarningGame();
    world->SendApplicationFocus(false);
    const int afterLeaving = reminders->cancelAll;
    world->SendApplicationQuit();
    EXPECT_EQ(reminders->cancelAll, afterLeaving);
}
