/*
 * An ad request is followed to its three visible results: the answer given to the callback, the
 * toast and whether game audio is closed. Without a Java side the answer comes at once, and here
 * the negative positions stand for a video while 0 and 3 do not. With PlugJava and a push object
 * in place, the request waits on a receiver object until a native message addressed to its name
 * arrives, and a frame is run before the result is checked.
 */
#include "game/sdk/MarrowbyAds.h"

#include "SdkTestSupport.h"
#include "game/sdk/HostAdResultCallback.h"
#include "game/sdk/Push_GP.h"
#include "game/ui/InformationPopupController.h"
#include "tests/support/CaseNames.h"

namespace {

class MarrowbyAdsTest : public SdkTest {
  protected:
    void SetUp() override {
        SdkTest::SetUp();
        toast = world.Create("Toast")->AddComponent<InformationPopupController>();
    }
    // The name of the one show receiver still waiting for its answer.
    std::string WaitingReceiver() const {
        // Looks for the object by its component, so tests need not know its name. It must be
        // called after the show request and before the answer; with no receiver waiting the result
        // is an empty name.
        for (engine::GameObject* object : world.objects())
            if (object->GetComponent<HostAdResultCallback>()) return object->name();
        return "";
    }
    InformationPopupController* toast = nullptr;
    // Each answer is appended, so comparing with a list of one also fails when the callback never
    // ran or ran twice.
    std::vector<bool> rewards;
};

}  // namespace

TEST_F(MarrowbyAdsTest, EditorGrantsARewardedVideoAtOnce) {
    MarrowbyAds::ShowRewardedVideo([&](bool ok) { rewards.push_back(ok); }, -6);
    EXPECT_EQ(rewards, (std::vector<bool>{true}));
    EXPECT_FALSE(toast->IsActive());
    EXPECT_FALSE(engine::Audio::IsAudioClosed());
}

// Position 0 still answers the callback, with false, so the caller is not left waiting.
TEST_F(MarrowbyAdsTest, EditorPositionZeroIsNoVideoSoToastAndNoReward) {
    MarrowbyAds::ShowRewardedVideo([&](bool ok) { rewards.push_back(ok); }, 0);
    EXPECT_EQ(rewards, (std::vector<bool>{false}));
    EXPECT_TRUE(toast->IsActive());
    EXPECT_EQ(toast->NotificationString(), "Sorry, Ad is not available");
    EXPECT_FALSE(engine::Audio::IsAudioClosed());
}

TEST_F(MarrowbyAdsTest, AudioStaysClosedWhileTheAdPlays) {
    auto java = PlugJava();
    // Set before the request, together with the Java side, so that the ad stays pending and the
    // closed audio can be observed.
    OrvaneControl::mPush = std::make_shared<OrvaneSDKPUSH::Push_GP>();
    MarrowbyAds::ShowRewardedVideo([&](bool ok) { rewards.push_back(ok); }, -3);
    EXPECT_TRUE(engine::Audio::IsAudioClosed());
    engine::NativeMessages::Send(WaitingReceiver(), "OnSuccess", "1");
    Frame();
    EXPECT_EQ(rewards, (std::vector<bool>{true}));
    EXPECT_FALSE(engine::Audio::IsAudioClosed());
}

struct FailureCase {
    // The message name sent to the receiver; it also names the test case.
    const char* method;
    // The payload sent with it. OnCD carries a second part after an underscore, the others a plain
    // "1".
    const char* data;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.method << "(\"" << c.data << "\")";
}

class MarrowbyAdsFailureTest : public MarrowbyAdsTest, public ::testing::WithParamInterface<FailureCase> {};

// The failure is answered (false), so the screen that asked stops waiting; nothing is paid.
TEST_P(MarrowbyAdsFailureTest, FailedVideoGivesToastNoRewardAndAudioBack) {
    auto java = PlugJava();
    OrvaneControl::mPush = std::make_shared<OrvaneSDKPUSH::Push_GP>();
    // Started before the request so that the error line written on failure is caught.
    engine::LogCapture log;
    MarrowbyAds::ShowRewardedVideo([&](bool ok) { rewards.push_back(ok); }, -1);
    engine::NativeMessages::Send(WaitingReceiver(), GetParam().method, GetParam().data);
    Frame();
    EXPECT_EQ(rewards, (std::vector<bool>{false}));
    EXPECT_EQ(toast->NotificationString(), "Sorry, Ad is not available");
    EXPECT_FALSE(engine::Audio::IsAudioClosed());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Video 播放失败 原因:"));
}

INSTANTIATE_TEST_SUITE_P(EveryFailure, MarrowbyAdsFailureTest,
                         ::testing::Values(FailureCase{"OnCD", "1_12.5"}, FailureCase{"OnSkip", "1"},
                                           FailureCase{"OnFail", "1"}, FailureCase{"OnNoData", "1"},
                                           FailureCase{"OnPlaying", "1"}, FailureCase{"OnLimit", "1"}),
                         CaseNames::ByField(&FailureCase::method));

// The counter goes 0 for position 3, then 1 for -2, so the callback ran once and only for the
// second call.
TEST_F(MarrowbyAdsTest, InterstitialRunsItsCallbackOnlyForAVideo) {
    int runs = 0;
    MarrowbyAds::ShowInterstitial([&] { ++runs; }, 3);
    EXPECT_EQ(runs, 0);
    MarrowbyAds::ShowInterstitial([&] { ++runs; }, -2);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(toast->IsActive());
    EXPECT_FALSE(engine::Audio::IsAudioClosed());
}

TEST_F(MarrowbyAdsTest, FailedInterstitialShowsNoToast) {
    // Passes the failure straight to the handler with a null callback. Unlike a failed rewarded
    // video, it must leave the toast inactive.
    MarrowbyAds::HandleInterstitialResult(nullptr, false, OrvaneSDKPUSH::PushType::AD,
                                          OrvaneSDKPUSH::AdPlayResultCode::无数据);
    EXPECT_FALSE(toast->IsActive());
}

TEST_F(MarrowbyAdsTest, RewardedVideoIsAlwaysAvailable) {
    EXPECT_TRUE(MarrowbyAds::IsRewardedVideoAvailable());
}
