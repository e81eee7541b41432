// The reward wheel on its own: spin counting with the refill that survives restarts, the spins of
// both rings and where they stop, the reward they build, the outer spin by video and the labels.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/NativeMessages.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "game/persistence/PackedDateTime.h"
#include "game/rewards/Ad.h"
#include "game/rewards/DoubleSpinner.h"
#include "game/sdk/DesktopAds.h"
#include "tests/support/CaseNames.h"
#include "tests/support/FreshDataFolder.h"

using namespace Quarrystone::Module::DoubleSpinner;
using engine::DateTime;

namespace {

const DateTime kStart = DateTime::FromCalendar({2026, 3, 14, 12, 0, 0});
constexpr double kHour = 3600;

std::vector<SpinReward> Ring(std::vector<SpinReward> rewards) {
    return rewards;
}

// A wheel with two rings of objects, the ad guard, and its buttons; started by Start().
class Wheel {
  public:
    explicit Wheel(int fps = 30) : frame_(1.0f / static_cast<float>(fps)) {
        engine::World::BuildScope scope(world);
        engine::GameObject* root = world.Create("Wheel");
        root->AddComponent<Quarrystone::Lanternfall::Ads::Ad>();
        spin = world.Create("Spin")->AddComponent<engine::Button>();
        collect = world.Create("Collect")->AddComponent<engine::Button>();
        wheel = root->AddComponent<DoubleSpinner>();
        for (const char* name : {"Inner", "Outer"}) {
            SpinLayer layer;
            layer.layerName = name;
            layer.RingTransform = world.Create(name, root->transform());
            wheel->layers.push_back(layer);
        }
        wheel->layers[0].Rewards = Ring({{"100", RewardEffect::Equals, 100},
                                         {"20", RewardEffect::Equals, 20},
                                         {"50", RewardEffect::Equals, 50},
                                         {"5", RewardEffect::Equals, 5}});
        wheel->layers[1].Rewards = Ring({{"x3", RewardEffect::Multiply, 3},
                                         {"+10", RewardEffect::Add, 10},
                                         {"x2", RewardEffect::Multiply, 2}});
        wheel->spin.SpinSpeedFallCurve = SpinCurve({{0, 1}, {1, 0.1f}});
        wheel->spinButton = spin;
        wheel->collectButton = collect;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Clock::Advance(frame_);
            world.Step(frame_);
        }
    }
    // Frames until no ring turns (the longest spin is well under ten seconds).
    void Settle() {
        Step();
        for (int i = 0; i < 2000 && wheel->AnyRingSpinning(); ++i) Step();
        ASSERT_FALSE(wheel->AnyRingSpinning());
    }
    SpinLayer& Inner() { return wheel->layers[0]; }
    SpinLayer& Outer() { return wheel->layers[1]; }

    engine::World world;
    DoubleSpinner* wheel = nullptr;
    engine::Button* spin = nullptr;
    engine::Button* collect = nullptr;

  private:
    float frame_;
};

class DoubleSpinnerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Clock::UseVirtualClock(kStart);
        engine::Random::Seed(7);
    }
    void TearDown() override {
        engine::NativeMessages::Clear();
        DesktopAds::SetMode("editor");
        engine::Clock::UseRealClock();
    }
    // What the settings file on disk holds: what a killed game finds on its next start.
    nlohmann::json StoredOnDisk() const {
        std::ifstream file(engine::Settings::FilePath());
        return nlohmann::json::parse(file, nullptr, false);
    }
    static void StoreSpins(int count, DateTime nextLocal) {
        engine::Settings::SetInt(DoubleSpinner::kSpinCountKey, count);
        engine::Settings::SetString(DoubleSpinner::kSpinCountNewKey,
                                    std::to_string(PackedDateTime::Pack(nextLocal)));
    }
    FreshDataFolder data_;
};

TEST_F(DoubleSpinnerTest, ANewPlayerHasFiveSpinsAndTheFirstRefillFourHoursLater) {
    Wheel w;
    w.Step();
    EXPECT_EQ(w.wheel->SpinCount(), 5);
    EXPECT_NEAR(w.wheel->NewSpinTime().SecondsSince(engine::Clock::LocalNow()), 4 * kHour, 1);
    EXPECT_EQ(w.wheel->SpinCounterLabel(), "Spins: 5");
    EXPECT_EQ(w.wheel->NewSpinLabel(), "No new spins currently available!");
    EXPECT_EQ(w.wheel->SpinButtonCaption(), "Spin inner!");
    EXPECT_FALSE(w.wheel->CollectButtonShown());
}

// The catch-up itself (next refill 3 hours ahead) is in the model's table; above the maximum the
// countdown then starts over each frame, so spending down to 4 brings the next spin 4 hours on.
TEST_F(DoubleSpinnerTest, FourSpinsWithTheRefillNineHoursPastBecomeSevenAboveTheMaximum) {
    StoreSpins(4, engine::Clock::LocalNow().AddSeconds(-9 * kHour));
    Wheel w;
    w.Step();
    EXPECT_EQ(w.wheel->SpinCount(), 7);
    EXPECT_EQ(w.wheel->NewSpinLabel(), "No new spins currently available!");
    for (int spin = 0; spin < 3; ++spin) {
        w.wheel->OnSpinPress();
        w.Settle();
        w.wheel->OnCollectPress();
    }
    EXPECT_EQ(w.wheel->SpinCount(), 4);
    // Counting down since the count fell below the maximum, during the last spin.
    EXPECT_NEAR(w.wheel->NewSpinTime().SecondsSince(engine::Clock::LocalNow()), 4 * kHour, 10);
}

TEST_F(DoubleSpinnerTest, AtTheMaximumTheLabelSaysSoAndTheRefillKeepsMovingAhead) {
    Wheel w;
    w.Step();
    const DateTime first = w.wheel->NewSpinTime();
    engine::Clock::Advance(2 * kHour);
    w.Step();
    EXPECT_EQ(w.wheel->NewSpinLabel(), "No new spins currently available!");
    EXPECT_NEAR(w.wheel->NewSpinTime().SecondsSince(first), 2 * kHour, 1);
    EXPECT_EQ(w.wheel->SpinCount(), 5);
}

TEST_F(DoubleSpinnerTest, TheRefillLabelCountsDownInWholeSeconds) {
    StoreSpins(2, engine::Clock::LocalNow().AddSeconds(3723.9 + 1.0 / 30));
    Wheel w;
    w.Step();
    EXPECT_EQ(w.wheel->NewSpinLabel(), "New spin available afer 01:02:03");
}

TEST_F(DoubleSpinnerTest, ASpinIsStoredOnDiskAtOnceNotOnlyWhenTheWheelGoes) {
    Wheel w;
    w.Step();
    w.wheel->OnSpinPress();
    const nlohmann::json stored = StoredOnDisk();
    ASSERT_TRUE(stored.is_object());
    EXPECT_NE(stored.dump().find("\"SpinCount\""), std::string::npos) << stored.dump();
    engine::Settings::Open(data_.path().string());  // what a killed game reads back
    EXPECT_EQ(engine::Settings::GetInt(DoubleSpinner::kSpinCountKey), 4);
    const std::string next = engine::Settings::GetString(DoubleSpinner::kSpinCountNewKey);
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(next[0], '-');  // the local-time marker in the top bit
    EXPECT_EQ(PackedDateTime::Unpack(std::stoll(next)), w.wheel->NewSpinTime());
}

TEST_F(DoubleSpinnerTest, WithoutSpinsTheInnerSpinDoesNothing) {
    StoreSpins(0, engine::Clock::LocalNow().AddSeconds(kHour));
    Wheel w;
    w.Step();
    w.wheel->OnSpinPress();
    w.Step();
    EXPECT_FALSE(w.wheel->AnyRingSpinning());
    EXPECT_FALSE(w.wheel->WaitingForSpinResult());
    EXPECT_EQ(w.wheel->SpinCount(), 0);
    EXPECT_FALSE(w.spin->interactable()) << "a button that does nothing looked live";
    engine::Clock::Advance(kHour);
    w.Step();
    EXPECT_EQ(w.wheel->SpinCount(), 1);
    EXPECT_TRUE(w.spin->interactable()) << "the refilled spin left the button grey";
}

struct StopCase {
    const char* name;
    int fps;
    uint64_t seed;
};

void PrintTo(const StopCase& c, std::ostream* out) {
    *out << c.name;
}

const StopCase kStopCases[] = {
    {"ThirtyFpsSeedOne", 30, 1}, {"ThirtyFpsSeedTwo", 30, 2},  {"SixtyFpsSeedThree", 60, 3},
    {"SixtyFpsSeedFour", 60, 4}, {"TwentyFpsSeedFive", 20, 5}, {"HundredTwentyFpsSeedSix", 120, 6},
};

class DoubleSpinnerStopTest : public DoubleSpinnerTest, public ::testing::WithParamInterface<StopCase> {};

// The ring stands exactly at the rest angle of the segment it reports, and the reward is that
// segment's, whatever the frame rate.
TEST_P(DoubleSpinnerStopTest, TheRingStopsExactlyOnTheSegmentItReports) {
    engine::Random::Seed(GetParam().seed);
    Wheel w(GetParam().fps);
    w.Step();
    w.wheel->OnSpinPress();
    EXPECT_FALSE(w.spin->interactable());
    w.Settle();
    const SpinLayer& inner = w.Inner();
    ASSERT_GE(inner.spunIndex, 0);
    const int n = static_cast<int>(inner.Rewards.size());
    EXPECT_FLOAT_EQ(inner.Angle(), SpinLayer::RestAngle(inner.spunIndex, n));
    EXPECT_FLOAT_EQ(w.wheel->Reward(), inner.Rewards[static_cast<size_t>(inner.spunIndex)].value);
    EXPECT_TRUE(w.wheel->RewardOpen());
    EXPECT_TRUE(inner.onHold);
    EXPECT_TRUE(w.spin->interactable());
    EXPECT_EQ(w.wheel->SpinButtonCaption(), "Spin outer for ad!");
    EXPECT_EQ(w.wheel->CollectButtonCaption(),
              "Collect " + DoubleSpinner::FormatNumber(w.wheel->Reward()) + "!");
}

INSTANTIATE_TEST_SUITE_P(FrameRates, DoubleSpinnerStopTest, ::testing::ValuesIn(kStopCases),
                         CaseNames::ByField(&StopCase::name));

TEST_F(DoubleSpinnerTest, TheOuterSpinByVideoWorksOnTheInnerResultAndHidesTheSpinButtonUntilCollect) {
    Wheel w;
    w.Inner().Rewards = {{"100", RewardEffect::Equals, 100}};
    w.Outer().Rewards = {{"x3", RewardEffect::Multiply, 3}};
    w.Step();
    w.wheel->OnSpinPress();
    w.Settle();
    ASSERT_FLOAT_EQ(w.wheel->Reward(), 100);
    w.wheel->OnSpinPress();  // the result is open: this asks for the video
    EXPECT_TRUE(w.Outer().IsSpinning) << "the editor's answer to the wheel's placement is a rewarded video";
    w.Settle();
    EXPECT_EQ(w.wheel->IsSpinningType(), RewardSpinType::Double);
    EXPECT_FLOAT_EQ(w.wheel->Reward(), 300);
    EXPECT_EQ(w.wheel->SpinCount(), 4) << "the video's spin is free";
    EXPECT_FALSE(w.wheel->SpinButtonShown());
    EXPECT_TRUE(w.Outer().onHold);

    float collected = 0;
    w.wheel->onCollect.AddListener([&collected](float reward) { collected = reward; });
    w.wheel->OnCollectPress();
    EXPECT_FLOAT_EQ(collected, 300);
    EXPECT_TRUE(w.wheel->SpinButtonShown());
    EXPECT_FALSE(w.wheel->CollectButtonShown());
    EXPECT_EQ(w.wheel->SpinButtonCaption(), "Spin inner!");
    EXPECT_FALSE(w.Inner().onHold || w.Outer().onHold);
    w.wheel->OnCollectPress();  // nothing left to collect
    EXPECT_FLOAT_EQ(collected, 300);
}

TEST_F(DoubleSpinnerTest, AFailedVideoLeavesTheResultOpenForCollection) {
    DesktopAds::SetMode("OnFail");
    Wheel w;
    w.Step();
    w.wheel->OnSpinPress();
    w.Settle();
    const float reward = w.wheel->Reward();
    w.wheel->OnSpinPress();
    w.Step(3);
    EXPECT_FALSE(w.Outer().IsSpinning);
    EXPECT_TRUE(w.wheel->RewardOpen());
    EXPECT_FLOAT_EQ(w.wheel->Reward(), reward);
    EXPECT_TRUE(w.wheel->CollectButtonShown());
}

TEST_F(DoubleSpinnerTest, AVideoThatEndsAfterTheCollectPaysNothingMore) {
    DesktopAds::SetMode("simulate");
    Wheel w;
    w.Step();
    w.wheel->OnSpinPress();
    w.Settle();
    int collects = 0;
    w.wheel->onCollect.AddListener([&collects](float) { ++collects; });
    engine::LogCapture log;
    w.wheel->OnSpinPress();  // the video starts
    w.wheel->OnCollectPress();
    // The simulated video answers in real seconds, and its success reaches the wheel after the collect.
    w.Step(static_cast<int>(std::ceil((DesktopAds::kSimulatedAdSeconds + 1) * 30)));
    ASSERT_TRUE(log.Contains(engine::LogLevel::Error, "OnSuccess")) << "the video's answer never came";
    EXPECT_FALSE(w.Outer().IsSpinning);
    EXPECT_FALSE(w.wheel->RewardOpen());
    w.wheel->OnCollectPress();
    EXPECT_EQ(collects, 1);
}

TEST_F(DoubleSpinnerTest, ANewInnerSpinStartsFromAFreshReward) {
    Wheel w;
    w.Inner().Rewards = {{"+10", RewardEffect::Add, 10}};
    w.Step();
    for (int spin = 0; spin < 2; ++spin) {
        w.wheel->OnSpinPress();
        w.Settle();
        EXPECT_FLOAT_EQ(w.wheel->Reward(), 11) << "1 x 1 + 10, not added to the last spin's";
        w.wheel->OnCollectPress();
    }
}

}  // namespace
