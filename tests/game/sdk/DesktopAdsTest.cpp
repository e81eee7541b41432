/*
 * Requests ads through the Push facade and checks when and how the desktop implementation answers.
 * The mode decides the route: editor mode answers inside the call, simulate answers after two
 * seconds of real time, and a failure mode queues a native message that the next frame delivers.
 * The fixture's callback appends to a list, so a test can check the number and order of the
 * answers as well as their content. The mode must be set before the ad is shown.
 */
#include "game/sdk/DesktopAds.h"

#include "SdkTestSupport.h"
#include "engine/core/Log.h"
#include "game/sdk/Push.h"
#include "tests/support/CaseNames.h"

using OrvaneSDKPUSH::AdPlayResultCode;
using OrvaneSDKPUSH::PushType;

namespace {

// Whole seconds, as in the callback given to ShowAdAndVideo, so a cooldown of 12.5 arrives as 12.
// The defaulted equality lets tests compare whole lists of answers.
struct Answer {
    bool success;
    PushType type;
    AdPlayResultCode code;
    int seconds;
    bool operator==(const Answer&) const = default;
};

class DesktopAdsTest : public SdkTest {
  protected:
    void Show(int position) {
        // The sign of the position goes with the expected ad type in these tests: negative ones
        // such as -6 answer as Video, positive ones such as 2 as AD.
        OrvaneSDKPUSH::Push::ShowAdAndVideo(position,
                                            [this](bool s, PushType t, AdPlayResultCode c, int sec) {
                                                answers.push_back({s, t, c, sec});
                                            });
    }
    std::vector<Answer> answers;
};

struct ModeCase {
    const char* mode;
    int position;
    Answer expected;
};

void PrintTo(const ModeCase& c, std::ostream* out) {
    *out << c.mode;
}

class DesktopAdsModeTest : public DesktopAdsTest, public ::testing::WithParamInterface<ModeCase> {};

}  // namespace

TEST_F(DesktopAdsTest, DesktopBuildUsesDesktopAds) {
    EXPECT_NE(dynamic_cast<DesktopAds*>(&OrvaneControl::getPushImpl()), nullptr);
}

TEST_F(DesktopAdsTest, EditorModeAnswersAtOnce) {
    Show(-6);
    Show(2);
    // No frame has been stepped, so both answers must have arrived before their Show calls
    // returned.
    EXPECT_EQ(answers, (std::vector<Answer>{{true, PushType::Video, AdPlayResultCode::成功, 0},
                                            {true, PushType::AD, AdPlayResultCode::成功, 0}}));
}

TEST_F(DesktopAdsTest, SimulatedAdSucceedsAfterTwoRealSeconds) {
    ASSERT_TRUE(DesktopAds::SetMode("simulate"));
    // With game time frozen, a wait counted in scaled time would never end.
    world.time().timeScale = 0;  // real time, not game time
    Show(-8);
    for (int i = 0; i < 5; ++i) Frame(0.35f);  // 1.75 s
    EXPECT_TRUE(answers.empty());
    // Brings the total from 1.75 s to 2.8 s; the two-second mark is passed on the first of these
    // frames, at 2.1 s. The single entry in the list also shows that the later frames do not
    // answer again.
    for (int i = 0; i < 3; ++i) Frame(0.35f);
    EXPECT_EQ(answers, (std::vector<Answer>{{true, PushType::Video, AdPlayResultCode::成功, 0}}));
}

TEST_P(DesktopAdsModeTest, FailureModeArrivesAsTheNativeMessage) {
    ASSERT_TRUE(DesktopAds::SetMode(GetParam().mode));
    Show(GetParam().position);
    EXPECT_TRUE(answers.empty());  // it comes as a message, between frames
    EXPECT_EQ(engine::NativeMessages::PendingCount(), 1u);
    Frame();
    EXPECT_EQ(answers, (std::vector<Answer>{GetParam().expected}));
}

INSTANTIATE_TEST_SUITE_P(
    EveryFailureKind, DesktopAdsModeTest,
    ::testing::Values(ModeCase{"OnFail", -1, {false, PushType::Video, AdPlayResultCode::未知, 0}},
                      ModeCase{"OnSkip", -1, {false, PushType::Video, AdPlayResultCode::跳过, 0}},
                      ModeCase{"OnNoData", 4, {false, PushType::AD, AdPlayResultCode::无数据, 0}},
                      ModeCase{
                          "OnPlaying", -1, {false, PushType::Video, AdPlayResultCode::其他广告播放中, 0}},
                      ModeCase{"OnLimit", -1, {false, PushType::Video, AdPlayResultCode::上限, 0}},
                      ModeCase{"OnCD", -1, {false, PushType::Video, AdPlayResultCode::CD, 12}}),
    CaseNames::ByField(&ModeCase::mode));

TEST_F(DesktopAdsTest, CooldownMessageCarriesTypeAndSeconds) {
    // The data is the type number, an underscore and the seconds, with Video as 1 and AD as 0.
    // Other failures, such as OnSkip, carry the type number alone.
    EXPECT_EQ(DesktopAds::MessageData("OnCD", PushType::Video), "1_12.5");
    EXPECT_EQ(DesktopAds::MessageData("OnSkip", PushType::AD), "0");
}

TEST_F(DesktopAdsTest, UnknownModeIsRefusedAndTheOldOneKept) {
    // A mode other than the default is set first, so keeping it can be told apart from falling
    // back to the editor mode.
    ASSERT_TRUE(DesktopAds::SetMode("OnSkip"));
    engine::LogCapture log;
    EXPECT_FALSE(DesktopAds::SetMode("sometimes"));
    EXPECT_EQ(DesktopAds::Mode(), "OnSkip");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "sometimes"));
}

TEST_F(DesktopAdsTest, OtherOperationsAnswerAsTheEditor) {
    ASSERT_TRUE(DesktopAds::SetMode("OnNoData"));
    // Starts empty so that a callback that never ran differs from one that answered false. No
    // frame follows, so the answer has to come within the call, even in a mode where showing an ad
    // fails.
    std::optional<bool> ready;
    OrvaneSDKPUSH::Push::isVideoReady([&](bool r) { ready = r; });
    EXPECT_EQ(ready, true);
    EXPECT_TRUE(OrvaneSDKPUSH::Push::canPlayToday(-1, 1));
    EXPECT_TRUE(OrvaneSDKPUSH::Push::checkCanDisplayVideoEnter(-1));
    EXPECT_EQ(OrvaneSDKPUSH::Push::GetBannerHeight(), 0);
    EXPECT_FALSE(OrvaneSDKPUSH::Push::HasBannerShow());
    EXPECT_EQ(OrvaneSDKPUSH::Push::getVideoPosInfo(), "");
}
