// The reward wheel in the real level scene, played with the pointer: opened from the HUD, the
// inner ring spun, the outer ring spun by video, the reward collected into the balance; and the
// spins that survive a restart and a clock moved on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"
#include "game/persistence/DataController.h"
#include "game/persistence/SaveInspector.h"
#include "game/rewards/DoubleSpinner.h"
#include "game/rewards/RewardWheelPopup.h"
#include "game/scenes/RewardWheelBuilder.h"
#include "tests/game/scenes/StartedGame.h"

using Quarrystone::Ferrowind::Value;
using Quarrystone::Module::DoubleSpinner::DoubleSpinner;
using Quarrystone::Module::DoubleSpinner::SpinLayer;
using B = RewardWheelBuilder;

namespace {

constexpr double kHour = 3600;

double Plain(Value v) {
    return v.value();
}

class RewardWheelScene : public StartedGame {
  protected:
    void SetUp() override {
        engine::Clock::UseVirtualClock(engine::DateTime::FromCalendar({2026, 5, 2, 9, 0, 0}));
        StartedGame::SetUp();
    }
    void TearDown() override {
        StartedGame::TearDown();
        engine::Clock::UseRealClock();
    }
    static DoubleSpinner* Wheel() { return DoubleSpinner::Instance(); }
    void Open() {
        Tap(B::kHudButtonName);
        backend().StepSeconds(0.5);
        ASSERT_TRUE(RewardWheelPopup::Instance()->IsOpen());
        ASSERT_TRUE(game->UIIsOpen());
    }
    // Taps the spin button and waits until the rings stand still.
    void SpinAndSettle() {
        Tap(B::kSpinButtonName);
        ASSERT_TRUE(Wheel()->AnyRingSpinning() || Wheel()->RewardOpen());
        for (int i = 0; i < 600 && (Wheel()->AnyRingSpinning() || !Wheel()->RewardOpen()); ++i)
            backend().StepFrames(1);
        ASSERT_FALSE(Wheel()->AnyRingSpinning());
        backend().StepFrames(2);  // the result's buttons are laid out where they now show
    }
    static Value Total(GameController* g) { return g->CurrCurrency() + g->CurrencyToAdd(); }
    // The segment of `ring` whose icon stands nearest the pointer's tip, as the player sees it.
    int SegmentUnderThePointer(const std::string& ring) {
        engine::Transform* rt = Object(ring)->transform();
        const engine::RectF pointer = ScreenRect("Pointer");
        const engine::Vec2 tip{pointer.x + pointer.w / 2, pointer.y + pointer.h};
        int nearest = -1;
        float best = 1e9f;
        for (int i = 0; i < rt->childCount(); ++i) {
            engine::Transform* icon = rt->GetChild(i)->Find("Icon");
            if (!icon) continue;
            auto* rect = icon->gameObject()->GetComponent<engine::RectTransform>();
            const engine::RectF r = rect->screenRect();
            const float d = std::hypot(r.x + r.w / 2 - tip.x, r.y + r.h / 2 - tip.y);
            if (d < best) best = d, nearest = i;
        }
        return nearest;
    }
};

TEST_F(RewardWheelScene, TheInnerSpinLandsOnTheSegmentItReportsAndItsRewardReachesTheBalance) {
    Open();
    const int before = Wheel()->SpinCount();
    SpinAndSettle();
    EXPECT_EQ(Wheel()->SpinCount(), before - 1);
    const SpinLayer& inner = Wheel()->layers[0];
    EXPECT_EQ(SegmentUnderThePointer("InnerRing"), inner.spunIndex);
    EXPECT_FLOAT_EQ(Wheel()->Reward(), inner.spunReward.value);
    EXPECT_TRUE(Shown(B::kCollectButtonName));

    const Value coins = RewardWheelPopup::CoinsFor(Wheel()->Reward());
    ASSERT_GT(Plain(coins), 0);
    const Value total = Total(game);
    Tap(B::kCollectButtonName);
    EXPECT_EQ(RewardWheelPopup::LastGrant(), coins);
    const double gained = Plain(Total(game) - total);
    EXPECT_GE(gained, Plain(coins) * 0.999);
    EXPECT_LE(gained, Plain(coins) * 1.01 + 100) << "no more than two frames of racing on top";
    EXPECT_FALSE(Shown(B::kCollectButtonName));
    backend().StepSeconds(3);  // the count-up moves it into the balance
    EXPECT_GE(Plain(game->CurrCurrency() - total), Plain(coins) * 0.999);
}

// A game killed right after the collect finds the coins on its next start, as it finds the
// spin they cost: the collect writes the save, with no quit or focus loss after it.
TEST_F(RewardWheelScene, ACollectedRewardIsOnDiskAtOnce) {
    Open();
    SpinAndSettle();
    const double coins = Plain(RewardWheelPopup::CoinsFor(Wheel()->Reward()));
    const double lifetime = Plain(game->LifetimeEarnings());
    Tap(B::kCollectButtonName);
    const InspectorResult decoded = SaveInspector::DecodeSave(DataController::Instance()->FullSavePath());
    ASSERT_EQ(decoded.exitCode, SaveInspector::kExitOk) << decoded.message;
    const std::optional<GameData> onDisk = GameData::FromJson(decoded.output, nullptr);
    ASSERT_TRUE(onDisk.has_value());
    const double saved = onDisk->lifetimeEarningsVal * std::pow(10.0, onDisk->lifetimeEarningsExp);
    EXPECT_GE(saved, (lifetime + coins) * 0.999) << "the collected coins were not written";
}

TEST_F(RewardWheelScene, TheOuterSpinByVideoChangesTheInnerResultAndCollectsOnce) {
    Open();
    SpinAndSettle();
    const float inner = Wheel()->Reward();
    ASSERT_TRUE(Shown("WheelSpinButton/VideoIcon")) << "the next spin costs a video";
    SpinAndSettle();  // the editor's answer: a rewarded video at once
    const SpinLayer& outer = Wheel()->layers[1];
    ASSERT_GE(outer.spunIndex, 0);
    EXPECT_EQ(SegmentUnderThePointer("OuterRing"), outer.spunIndex);
    Quarrystone::Module::DoubleSpinner::CumulativeReward expected;
    expected.ApplyModification(Wheel()->layers[0].spunReward.effect, inner);
    expected.ApplyModification(outer.spunReward.effect, outer.spunReward.value);
    EXPECT_FLOAT_EQ(Wheel()->Reward(), expected.Evaluate());
    EXPECT_FALSE(Shown(B::kSpinButtonName)) << "hidden after the outer spin until the player collects";
    Tap(B::kCollectButtonName);
    EXPECT_TRUE(Shown(B::kSpinButtonName));
    Tap(B::kCloseButtonName);
    backend().StepSeconds(0.5);
    EXPECT_FALSE(RewardWheelPopup::Instance()->IsOpen());
    EXPECT_FALSE(game->UIIsOpen());
}

TEST_F(RewardWheelScene, TheWheelDoesNotCloseWhileARingTurns) {
    Open();
    Tap(B::kSpinButtonName);
    Tap(B::kCloseButtonName);
    EXPECT_TRUE(RewardWheelPopup::Instance()->IsOpen());
}

TEST_F(RewardWheelScene, SpinsAndTheRefillSurviveARestartAndAClockMovedNineHoursOn) {
    Open();
    for (int spin = 0; spin < 2; ++spin) {
        SpinAndSettle();
        Tap(B::kCollectButtonName);
    }
    ASSERT_EQ(Wheel()->SpinCount(), 3);
    const engine::DateTime refill = Wheel()->NewSpinTime();

    Start();
    EXPECT_EQ(Wheel()->SpinCount(), 3);
    EXPECT_LT(std::fabs(Wheel()->NewSpinTime().SecondsSince(refill)), 1.0);

    engine::Clock::Advance(9 * kHour);  // refills 4 and 8 hours after the first spin: full again
    Start();
    EXPECT_EQ(Wheel()->SpinCount(), 5);
    // Full, the countdown starts over.
    EXPECT_NEAR(Wheel()->NewSpinTime().SecondsSince(engine::Clock::LocalNow()), 4 * kHour, 60);
}

// A stored count no play can give (edited by hand) is repaired, logged, while more than five,
// which a long absence leaves, stays; a stored refill time off the calendar starts the countdown
// again.
TEST_F(RewardWheelScene, AStoredSpinCountOutOfRangeIsRepairedOnTheNextStart) {
    struct Case {
        int32_t stored;
        int restored;
    };
    const int most = 5 + 21'914'550;  // a catch-up over ten thousand years, one spin every 4 hours
    for (Case c : {Case{-40, 0}, Case{2'000'000'000, most}, Case{4, 4}, Case{6, 6}}) {
        engine::LogCapture log;
        Start([&] {
            engine::Settings::SetInt(DoubleSpinner::kSpinCountKey, c.stored);
            // Tick bits beyond 9999-12-31 by 10^17: a wrapped negative of 1.4e18 ticks.
            engine::Settings::SetString(DoubleSpinner::kSpinCountNewKey, "-5967993060854775809");
        });
        EXPECT_EQ(Wheel()->SpinCount(), c.restored) << c.stored;
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "Reward wheel: the stored spin count"),
                  c.stored != c.restored)
            << c.stored;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is no packed time")) << c.stored;
        EXPECT_NEAR(Wheel()->NewSpinTime().SecondsSince(engine::Clock::LocalNow()), 4 * kHour, 60);
    }
}

}  // namespace
