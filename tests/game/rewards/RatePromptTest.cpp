// The rate-us prompt on its own: which requests show it, which are counted, what each button
// stores, the store address through the platform's opener, and the prompt that ends itself.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "game/rewards/ImprovedRateUsPrompt.h"
#include "tests/support/FrameTime.h"
#include "tests/support/FreshDataFolder.h"

namespace {

using P = ImprovedRateUsPrompt;

class RecordingUrlOpener : public engine::UrlOpener {
  public:
    explicit RecordingUrlOpener(std::vector<std::string>& opened) : opened_(opened) {}
    bool Open(const std::string& url) override {
        opened_.push_back(url);
        return true;
    }

  private:
    std::vector<std::string>& opened_;
};

class RatePromptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::UrlOpener::Install(std::make_unique<RecordingUrlOpener>(opened_));
        engine::Application::SetInternetReachable(true);
    }
    void TearDown() override {
        engine::UrlOpener::Install(nullptr);
        engine::Application::SetInternetReachable(true);
    }
    // The prompt as a scene makes it: on its own object, which it hides when it wakes.
    P* Build() {
        engine::World::BuildScope scope(world_);
        object_ = world_.Create("RateUsPrompt");
        return object_->AddComponent<P>();
    }
    void StepSeconds(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) world_.Step(kFrame);
    }
    bool Showing() const {
        return object_ && object_->activeSelf() && P::Instance() && P::Instance()->isActive;
    }
    // One request; what it did: "shown", "counted", "re-enabled".
    std::string Request() {
        P* prompt = P::Instance();
        const bool could = prompt->canRequest;
        prompt->RequestRateUs();
        if (Showing()) return "shown";
        return !could && prompt->canRequest ? "re-enabled" : "counted";
    }

    FreshDataFolder data_;
    engine::World world_;
    engine::GameObject* object_ = nullptr;
    std::vector<std::string> opened_;
};

TEST_F(RatePromptTest, AFreshInstallShowsOnTheFirstRequestThenCountsCountsReEnablesShows) {
    Build();
    world_.Step(kFrame);
    EXPECT_FALSE(object_->activeSelf()) << "the panel starts hidden";
    EXPECT_EQ(Request(), "shown");
    P::Instance()->PressedLater();
    EXPECT_EQ(P::Instance()->ThankYouLine(), P::kThanksForTime);
    StepSeconds(2);
    EXPECT_FALSE(object_->activeSelf()) << "hidden again once the thank-you has played";
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) seen.push_back(Request());
    EXPECT_EQ(seen, (std::vector<std::string>{"counted", "counted", "re-enabled", "shown"}));
    EXPECT_EQ(engine::Settings::GetInt(P::kTryCountKey), 3);
}

// TryCount is never reset: after the first showing every second request shows the panel.
TEST_F(RatePromptTest, AfterTheFirstShowingEverySecondRequestShows) {
    engine::Settings::SetInt(P::kTryCountKey, 5);
    engine::Settings::SetInt(P::kCanRequestKey, 0);
    Build();
    world_.Step(kFrame);
    EXPECT_EQ(Request(), "re-enabled");
    EXPECT_EQ(Request(), "shown");
}

TEST_F(RatePromptTest, AFeedbackSentKeepsCountedRequestsFromReEnablingIt) {
    engine::Settings::SetInt(P::kCanRequestKey, 0);
    engine::Settings::SetInt(P::kFeedbackSendKey, 1);
    Build();
    world_.Step(kFrame);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Request(), "counted");
}

struct GoneCase {
    const char* name;
    const char* key;
    int value;
};

void PrintTo(const GoneCase& c, std::ostream* out) {
    *out << c.name;
}

class RatePromptGoneTest : public RatePromptTest, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(RatePromptGoneTest, NeverShowsAndLeavesNoPromptToAsk) {
    engine::Settings::SetInt(GetParam().key, GetParam().value);
    P* prompt = Build();
    EXPECT_EQ(P::Instance(), nullptr);
    prompt->RequestRateUs();
    EXPECT_FALSE(object_->activeSelf());
    world_.Step(kFrame);
    EXPECT_EQ(world_.FindIncludingInactive("RateUsPrompt"), nullptr) << "gone from the next frame";
}

INSTANTIATE_TEST_SUITE_P(Keys, RatePromptGoneTest,
                         ::testing::Values(GoneCase{"AlreadyAnswered", P::kShownKey, 1},
                                           GoneCase{"SwitchedOff", P::kEnabledKey, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RatePromptTest, ButtonsPressedWhileHiddenDoNothing) {
    P* prompt = Build();
    world_.Step(kFrame);
    prompt->PressedRateUs();
    prompt->PressedNever();
    prompt->PressedLater();
    StepSeconds(2);
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(engine::Settings::GetInt(P::kShownKey, 0), 0);
    EXPECT_EQ(engine::Settings::GetInt(P::kCanRequestKey, 1), 1);
    EXPECT_EQ(P::Instance(), prompt);
}

struct AnswerCase {
    const char* name;
    void (P::*press)();
    bool network;
    bool endsForGood;
    const char* thanks;
    bool opensStore;
};

void PrintTo(const AnswerCase& c, std::ostream* out) {
    *out << c.name;
}

const AnswerCase kAnswers[] = {
    {"RateWithANetwork", &P::PressedRateUs, true, true, P::kThanksForRating, true},
    {"RateWithoutANetworkAsksAgainSomeDay", &P::PressedRateUs, false, false, P::kThanksForRating, true},
    {"Never", &P::PressedNever, true, true, P::kThanksForTime, false},
    {"Later", &P::PressedLater, true, false, P::kThanksForTime, false},
};

class RatePromptAnswerTest : public RatePromptTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(RatePromptAnswerTest, ThanksThePlayerAndEndsOnlyForAnAnswerForGood) {
    const AnswerCase& c = GetParam();
    engine::Application::SetInternetReachable(c.network);
    Build();
    world_.Step(kFrame);
    P::Instance()->RequestRateUs();
    ASSERT_TRUE(Showing());
    (P::Instance()->*c.press)();
    EXPECT_EQ(P::Instance() ? P::Instance()->ThankYouLine() : std::string(c.thanks), c.thanks);
    EXPECT_EQ(opened_, c.opensStore ? std::vector<std::string>{"market://details?id=com.mergederby.game"}
                                    : std::vector<std::string>{});
    StepSeconds(1.5f);
    EXPECT_EQ(engine::Settings::GetInt(P::kShownKey, 0), c.endsForGood ? 1 : 0);
    EXPECT_EQ(engine::Settings::GetInt(P::kCanRequestKey, 1), 0);
    EXPECT_EQ(P::Instance() == nullptr, c.endsForGood) << "an ended prompt reads empty, never dangling";
    EXPECT_EQ(world_.FindIncludingInactive("RateUsPrompt") == nullptr, c.endsForGood);
}

INSTANTIATE_TEST_SUITE_P(Answers, RatePromptAnswerTest, ::testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UrlOpenerTest, TheDesktopOpenerHandsTheAddressAsOneArgumentWithNoShell) {
    const std::string address = "market://details?id=x; rm -rf ~";
    EXPECT_EQ(engine::SystemUrlOpener::Arguments(address), (std::vector<std::string>{"xdg-open", address}));
}

}  // namespace
