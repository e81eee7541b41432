// A rewarded video in the real game, its ad shown by the Java side: the player
// taps through the hypermode tip, the game asks Java over JNI, and Java's answer
// from one of its own threads decides the reward between frames.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/platform/JavaBridge.h"
#include "game/rewards/CM_AdController.h"
#include "game/sdk/OrvaneControl.h"
#include "game/sdk/Push_GP.h"
#include "game/ui/InformationPopupController.h"
#include "tests/game/scenes/StartedGame.h"
#include "tests/jvm/support/TestJvm.h"
#include "tests/support/CaseNames.h"

using engine::JavaArgs;

namespace {

struct JavaAnswer {
    const char* name;
    const char* method;  // "" when Java throws instead of answering
    const char* text;
    bool grantsHypermode;
};

void PrintTo(const JavaAnswer& answer, std::ostream* out) {
    *out << answer.name;
}

class VideoOverJni : public StartedGame, public ::testing::WithParamInterface<JavaAnswer> {
  protected:
    void SetUp() override {
        engine::JavaBridge::SetCurrent(TestJvm::NewCalls());
        Script("reset", {});
        const JavaAnswer& answer = GetParam();
        if (*answer.method)
            Script("setReply",
                   JavaArgs{std::string("AdSDKApi.ShowWithCallbackName"), std::string(answer.method),
                            std::string(answer.text), std::string("thread")});
        else
            Script("setThrowing", JavaArgs{std::string("AdSDKApi.ShowWithCallbackName")});
        // The phone's ad layer: the one a desktop run never picks.
        OrvaneControl::Reset();
        OrvaneControl::mPush = std::make_shared<OrvaneSDKPUSH::Push_GP>();
        StartedGame::SetUp();
    }
    void TearDown() override {
        StartedGame::TearDown();
        OrvaneControl::Reset();
        engine::JavaBridge::SetCurrent(nullptr);
    }
    static void Script(const std::string& method, const JavaArgs& args) {
        ASSERT_TRUE(engine::JavaBridge::Current().CallStatic(TestJvm::kRecorder, method, args)) << method;
    }
    static std::string Received() {
        return engine::JavaBridge::Current().CallStaticString(TestJvm::kRecorder, "take", {}).value_or("");
    }
};

TEST_P(VideoOverJni, TheAnswerFromAJavaThreadDecidesTheReward) {
    Tap("HypermodeButton");
    backend().StepSeconds(0.5);
    ASSERT_TRUE(Shown("VideoTips/Panel"));
    Received();
    Tap("VideoTips/Panel/VideoButton");
    EXPECT_NE(Received().find("AdSDKApi.ShowWithCallbackName(int -4, String \"AdCallback_"),
              std::string::npos);
    Script("joinRepliers", {});
    backend().StepSeconds(1);

    EXPECT_FALSE(Shown("VideoTips"));
    EXPECT_EQ(!CM_AdController::Instance()->CanUseHyperMode(), GetParam().grantsHypermode);
    if (!GetParam().grantsHypermode) {
        EXPECT_EQ(InformationPopupController::Instance()->NotificationString(), "Sorry, Ad is not available");
    }
    EXPECT_FALSE(engine::Audio::IsAudioClosed());  // the sound comes back whatever the answer
}

INSTANTIATE_TEST_SUITE_P(Answers, VideoOverJni,
                         ::testing::Values(JavaAnswer{"Watched", "OnSuccess", "1", true},
                                           JavaAnswer{"VipSkipped", "OnVIPSkip", "1", true},
                                           JavaAnswer{"Skipped", "OnSkip", "1", false},
                                           JavaAnswer{"CoolingDown", "OnCD", "1_12.5", false},
                                           JavaAnswer{"NotAVideo", "OnSuccess", "0", false},
                                           JavaAnswer{"JavaThrew", "", "", false}),
                         CaseNames::ByField(&JavaAnswer::name));

}  // namespace
