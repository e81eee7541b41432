// The video buttons of the real level scene and their ad-gated visibility: hidden on a fresh
// game until the first check after the guidance, the hypermode button's attention animation
// held back while hypermode runs, and the idle doubler following every ad outcome.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "game/rewards/CM_AdController.h"
#include "game/rewards/IdleEarningsPopupController.h"
#include "game/rewards/InterstitialTimingFix.h"
#include "game/rewards/VideoAdButtonDisabler.h"
#include "game/rewards/showHyperModeButton.h"
#include "game/sdk/DesktopAds.h"
#include "tests/game/scenes/LevelSceneHarness.h"
#include "tests/game/scenes/StartedGame.h"
#include "tests/support/CaseNames.h"
#include "tests/support/FreshDataFolder.h"

namespace {

engine::GameObject* Named(engine::World& world, const std::string& name) {
    return world.FindIncludingInactive(name);
}

// A new player's "Main": the guidance runs.
class FreshGameButtons : public ::testing::Test, public LevelSceneHarness {
  protected:
    void SetUp() override { Load("Main"); }
    void TearDown() override { Unload(); }
    bool HypermodeShown() { return Named(world, "HypermodeButton")->activeSelf(); }
    FreshDataFolder data_;
};

TEST_F(FreshGameButtons, TheHypermodeButtonIsHiddenUntilTheFirstCheckAfterTheGuidance) {
    EXPECT_FALSE(HypermodeShown());
    EXPECT_FALSE(Named(world, "EnergyBar")->activeSelf()) << "its bar goes with it";
    backend.StepSeconds(31);
    EXPECT_FALSE(HypermodeShown()) << "neither the first check nor the delayed reveal shows it mid-guidance";
    game->WatchedTutorial(1);
    backend.StepSeconds(25);
    EXPECT_FALSE(HypermodeShown()) << "not before the next check";
    backend.StepSeconds(6);
    EXPECT_TRUE(HypermodeShown());
    EXPECT_TRUE(Named(world, "EnergyBar")->activeSelf());
}

class ReturningGameButtons : public StartedGame {
  protected:
    VideoAdButtonDisabler* Gate(const std::string& name) {
        return Object(name)->GetComponent<VideoAdButtonDisabler>();
    }
};

TEST_F(ReturningGameButtons, EachVideoButtonIsConfiguredForWhatItIs) {
    struct Expect {
        const char* name;
        bool hyperMode, idleEarnings;
    };
    for (const Expect& e : {Expect{"HypermodeButton", true, false}, Expect{"IdleDoubleButton", false, true},
                            Expect{"VideoTips/Panel/VideoButton", false, false}}) {
        VideoAdButtonDisabler* gate = Gate(e.name);
        ASSERT_NE(gate, nullptr) << e.name;
        EXPECT_FALSE(gate->shopNotification) << e.name << " is no shop badge";
        EXPECT_EQ(gate->hyperMode, e.hyperMode) << e.name;
        EXPECT_EQ(gate->idleEarnings, e.idleEarnings) << e.name;
        EXPECT_FALSE(gate->freeBox) << e.name;
    }
    EXPECT_EQ(Object("WheelSpinButton")->GetComponent<VideoAdButtonDisabler>(), nullptr)
        << "the wheel decides when its spin button shows";
    EXPECT_TRUE(Shown("HypermodeButton")) << "a returning player sees it from the start";
    const InterstitialTimingFix::Conditions& pacing = InterstitialTimingFix::LastConditions();
    EXPECT_TRUE(pacing.set) << "the level hands the ad facade its interstitial pacing";
    EXPECT_EQ(pacing.firstSeconds, 60);
    EXPECT_EQ(pacing.betweenSeconds, 30);
    EXPECT_EQ(pacing.levelsBetween, 3);
}

TEST_F(ReturningGameButtons, TheHypermodeButtonDoesNotReplayItsAnimationWhileHypermodeRuns) {
    VideoAdButtonDisabler* gate = Gate("HypermodeButton");
    backend().StepSeconds(6);
    const int idle = gate->HyperReplays();
    EXPECT_GE(idle, 2);
    CM_AdController::Instance()->ExtendHypermode(60);
    const int atStart = gate->HyperReplays();
    backend().StepSeconds(20);
    EXPECT_EQ(gate->HyperReplays(), atStart);
    EXPECT_TRUE(Shown("HypermodeButton")) << "visible while hypermode runs";
    backend().StepSeconds(45);  // the minute of hypermode is over
    ASSERT_TRUE(CM_AdController::Instance()->CanUseHyperMode());
    backend().StepSeconds(6);
    EXPECT_GT(gate->HyperReplays(), atStart);
}

struct ModeCase {
    const char* mode;
    bool rewarded;
};

void PrintTo(const ModeCase& c, std::ostream* out) {
    *out << c.mode;
}

class IdleDoublerModes : public ReturningGameButtons, public ::testing::WithParamInterface<ModeCase> {};

// Whatever the ad answers, the doubler shows only while it can still double: a paid doubling
// hides it through the next checks, a failed video leaves it for another try.
TEST_P(IdleDoublerModes, TheDoublerFollowsTheAdOutcome) {
    DesktopAds::SetMode(GetParam().mode);
    IdleEarningsPopupController* idle = IdleEarningsPopupController::Instance();
    idle->ShowEarningsPopup(Quarrystone::Ferrowind::Value(1500));
    backend().StepSeconds(0.5);
    Tap("IdleDoubleButton");
    // The answer arrives (the simulated ad takes its time), before the popup closes by itself.
    backend().StepSeconds(std::string(GetParam().mode) == "simulate" ? DesktopAds::kSimulatedAdSeconds + 0.3
                                                                     : 0.3);
    EXPECT_EQ(idle->watchedIdleAd, GetParam().rewarded);
    Gate("IdleDoubleButton")->Check();
    EXPECT_EQ(Object("IdleDoubleButton")->activeSelf(), !GetParam().rewarded);
}

INSTANTIATE_TEST_SUITE_P(Modes, IdleDoublerModes,
                         ::testing::Values(ModeCase{"editor", true}, ModeCase{"simulate", true},
                                           ModeCase{"OnFail", false}, ModeCase{"OnSkip", false},
                                           ModeCase{"OnNoData", false}, ModeCase{"OnCD", false}),
                         CaseNames::ByField(&ModeCase::mode));

}  // namespace
