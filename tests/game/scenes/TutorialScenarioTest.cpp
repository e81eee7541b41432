/*
 * A new player's tutorial is played through Buy, Merge, Race, Recall and Free by pointer input on
 * the real scene, and the stage, hint and refusal texts are read back through LevelDump as JSON.
 * The base fixture loads and unloads "Main"; its helpers each carry the play one step further, so
 * they must be called in stage order. Derived fixtures change what is in place before the load: a
 * data folder, a save or a language. The last tests need no tutorial steps, because there the
 * scene starts in Free.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "engine/localisation/Localization.h"
#include "engine/platform/Application.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/board/RaceController.h"
#include "game/board/TutorialController.h"
#include "game/level/UnlockPopupController.h"
#include "game/ui/InformationPopupController.h"
#include "tests/game/scenes/LevelSceneHarness.h"
#include "tests/support/CaseNames.h"
#include "tests/support/FreshDataFolder.h"
#include "tests/support/ReturningPlayer.h"

using Quarrystone::Ferrowind::Value;

// The first-run tutorial on the real "Main" scene of a new player, played with the pointer.
class Tutorial : public ::testing::Test, public LevelSceneHarness {
  protected:
    void SetUp() override { Load("Main"); }
    void TearDown() override { Unload(); }

    LevelDump::Json State() { return LevelDump::Tutorial(); }
    std::string Stage() { return State()["TutStage"]; }
    std::string Hint() { return State()["hint"]; }
    std::string ToastLine() { return LevelDump::Toast()["notificationText"]; }
    std::string RefusalLine() { return LevelDump::Toast()["cantSellMessage"]; }
    int OnTrack() { return RaceController::Instance()->CurrCarsOnTrack(); }

    // Taps the centre of the object's screen rectangle: with x 100 and width 40 the tap lands at x
    // 120. The ASSERT leaves only this helper, so after a missing object the calling test still
    // runs on, marked as failed.
    void TapObject(const std::string& name) {
        engine::GameObject* go = world.Find(name);
        ASSERT_NE(go, nullptr) << name;
        engine::RectF r = go->GetComponent<engine::RectTransform>()->screenRect();
        TapAt({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    }
    // Leaves level 0 pieces on spots 0 and 1, which is where the merge and the hint checks expect
    // them. The wait comes before any drag, since callers use the pieces straight away.
    void BuyTwo() {
        Tap("BuyButton");
        Tap("BuyButton");
        backend.StepSeconds(1.5);
    }
    // The tutorial's merge, then the unlock popup of the new level is closed.
    void Merge() {
        // The direction matters: during the Merge stage the drag from spot 1 to spot 0 is accepted
        // and the reverse is refused. The merged piece of level 1 then stands on spot 0, from
        // where later steps drag it to the track.
        Drag("spot:1", "spot:0");
        backend.StepSeconds(1.5);
        // The popup is closed only if it came up, so the helper does not fail on a missing close
        // button when there is nothing to close.
        if (UnlockPopupController::Instance()->IsShown()) TapObject("CloseButton");
        backend.StepSeconds(0.5);
    }
    // Frame by frame until `done`, at most `seconds`; false if it never came.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        // Counts 30 frames to the second, so 2 seconds allow 60 steps. The condition is tested
        // before each step and once more after the last, which makes 61 tests, and a condition
        // that already holds costs no frame.
        for (int frames = static_cast<int>(seconds * 30); frames > 0; --frames) {
            if (done()) return true;
            backend.StepFrames(1);
        }
        return done();
    }
    // Ends with the piece of spot 0 still on the track and the tutorial not yet watched. The first
    // income must arrive within 20 seconds. As in TapObject, a failed ASSERT returns from the
    // helper alone.
    void ReachRecall() {
        BuyTwo();
        Merge();
        Drag("spot:0", "track");
        ASSERT_TRUE(StepUntil([this] { return Stage() == "Recall"; }, 20));
    }
    // Where a hint stands on screen, and where an object does.
    engine::Vec2 HintPoint(const char* hint) {
        // The hint has a world position, so it is projected through the main camera to become
        // comparable with the screen points that Target gives.
        return engine::Camera::main()->WorldToScreenPoint(world.Find(hint)->transform()->position());
    }
};

// Checks every change of stage in one run. State() is compared as a whole object at both ends, so
// an unexpected extra field fails as well as a wrong value.
TEST_F(Tutorial, WholePathBuyMergeRaceRecallEndsFreeAndWatched) {
    EXPECT_EQ(State(), (LevelDump::Json{{"active", true}, {"TutStage", "Buy"}, {"hint", "buy"}}));

    BuyTwo();
    EXPECT_EQ(Stage(), "Merge");
    EXPECT_EQ(Hint(), "merge");
    EXPECT_FALSE(game->buyButton->activeSelf()) << "the merge step hides the buy button";

    Merge();
    EXPECT_EQ(CarOn(0)->CarLevel(), 1);
    EXPECT_EQ(Stage(), "Race");
    EXPECT_EQ(Hint(), "race");

    // Putting the piece on the track removes the race hint but does not end the Race stage; that
    // takes the first income, which is awaited further down.
    Drag("spot:0", "track");
    backend.StepFrames(2);
    EXPECT_EQ(OnTrack(), 1);
    EXPECT_EQ(Stage(), "Race");
    EXPECT_EQ(Hint(), "") << "the race hint goes once a piece is on the track";

    // The recall step comes with the first income and not a frame before.
    ASSERT_TRUE(StepUntil([this] { return Stage() == "Recall"; }, 20));
    EXPECT_GT(game->CurrencyToAdd(), Value(0));
    EXPECT_EQ(Hint(), "recall");
    EXPECT_EQ(game->WatchedTutorial(), 0);

    Tap("recall:0");
    EXPECT_EQ(OnTrack(), 0);
    EXPECT_EQ(game->WatchedTutorial(), 1) << "watched as soon as the recall step ends";
    EXPECT_TRUE(State()["active"]) << "the tutorial hides half a second later";
    EXPECT_TRUE(game->buyButton->activeSelf());
    // Just past the half second after which the tutorial hides. The checks above it must therefore
    // come before this wait, while the tutorial is still active although already counted as
    // watched.
    backend.StepSeconds(0.6);
    EXPECT_EQ(State(), (LevelDump::Json{{"active", false}, {"TutStage", "Free"}, {"hint", ""}}));
    EXPECT_FALSE(game->tutorialObject->activeSelf());
}

TEST_F(Tutorial, EachHintStandsOverWhatItAsksToTouch) {
    // Both axes must be less than 2 screen units apart: a gap of 1.9 passes and a gap of 2 does
    // not.
    auto near = [](engine::Vec2 a, engine::Vec2 b) {
        return std::abs(a.x - b.x) < 2 && std::abs(a.y - b.y) < 2;
    };
    backend.StepFrames(1);
    EXPECT_TRUE(near(HintPoint("BuyHint"), Target("BuyButton")));
    BuyTwo();
    EXPECT_TRUE(near(HintPoint("MergeHint"), Target("spot:1"))) << "the merge starts on spot 1";
    Merge();
    EXPECT_TRUE(near(HintPoint("RaceHint"), Target("spot:0"))) << "the first spot with a piece";
    Drag("spot:0", "track");
    ASSERT_TRUE(StepUntil([this] { return Stage() == "Recall"; }, 20));
    // StepUntil returns as soon as the new stage is seen, so one more frame is given before the
    // hint's position is read.
    backend.StepFrames(1);
    EXPECT_TRUE(near(HintPoint("RecallHint"), Target("recall:0"))) << "the racer's recall control";
}

// The wrong direction is tried first, because it must leave both pieces and the stage alone for
// the right one to work afterwards. The count going from 2 to 1 is what shows the merge.
TEST_F(Tutorial, InMergeOnlySpotOneMayBeDroppedOntoItsPartner) {
    BuyTwo();
    Drag("spot:0", "spot:1");
    backend.StepSeconds(1);
    EXPECT_EQ(CarsOnBoard(), 2);
    EXPECT_EQ(ToastLine(), "Please complete the tutorial");
    EXPECT_EQ(Stage(), "Merge");

    Drag("spot:1", "spot:0");
    backend.StepSeconds(1);
    EXPECT_EQ(CarsOnBoard(), 1);
    EXPECT_EQ(CarOn(0)->CarLevel(), 1);
}

// The recall control can be found before the Recall stage begins, so the same tap is made in both
// stages. The early one leaves the piece racing and writes its reason to the second text, with the
// main toast text still empty.
TEST_F(Tutorial, RecallingInRaceIsRefusedAndInRecallEndsTheTutorial) {
    BuyTwo();
    Merge();
    Drag("spot:0", "track");
    ASSERT_TRUE(StepUntil([this] { return Find("recall:0").has_value(); }, 2));
    ASSERT_EQ(Stage(), "Race");
    Tap("recall:0");
    EXPECT_EQ(OnTrack(), 1);
    EXPECT_TRUE(CarOn(0)->IsRacing());
    EXPECT_EQ(ToastLine(), "");
    EXPECT_EQ(RefusalLine(), "Wait for the fish to finish");

    ASSERT_TRUE(StepUntil([this] { return Stage() == "Recall"; }, 20));
    Tap("recall:0");
    EXPECT_FALSE(CarOn(0)->IsRacing());
    backend.StepSeconds(0.6);
    EXPECT_EQ(Stage(), "Free");
}

// A new player with a data folder of their own, so what the game saves stays out of other tests.
class TutorialInOwnFolder : public Tutorial {
  protected:
    // Built before SetUp loads the scene and destroyed after TearDown has unloaded it, so the
    // folder outlasts everything the scene writes.
    FreshDataFolder folder_;
};

TEST_F(TutorialInOwnFolder, FinishedTutorialStaysFinishedOnTheNextStart) {
    ReachRecall();
    Tap("recall:0");
    backend.StepSeconds(0.6);
    // Quitting is what saves. The same world then loads "Main" again, and the controller is
    // fetched anew through Instance(), since the `game` pointer was taken at the first load.
    world.SendApplicationQuit();
    ASSERT_TRUE(world.scenes().LoadSceneImmediate("Main"));
    backend.StepFrames(2);
    EXPECT_EQ(State(), (LevelDump::Json{{"active", false}, {"TutStage", "Free"}, {"hint", ""}}));
    EXPECT_EQ(GameController::Instance()->WatchedTutorial(), 1);
}

// The moves that are not the current step, each tried with the pointer on the real board.
struct Refusal {
    // Becomes the test's name suffix, so it must be unique in the table and a valid identifier.
    const char* name;
    const char* stage;  // reached by playing the tutorial up to it
    // The refused move. The lambdas are written outside the fixture, so they can use the public
    // harness members such as Drag and `game`, but not Tutorial's protected helpers.
    std::function<void(Tutorial&)> act;
    // Expected main text, compared exactly. It is empty for a refused sale, whose reason stands in
    // the second line instead.
    const char* toast;
    // For moves answered by the main text this is a single space, not an empty string.
    const char* secondLine;
};

// GoogleTest finds this by its name and argument types and uses it to print the parameter when a
// case fails.
void PrintTo(const Refusal& c, std::ostream* out) {
    *out << c.name;
}

class TutorialRefusal : public Tutorial, public ::testing::WithParamInterface<Refusal> {
  protected:
    // In "Buy" a single purchase gives a piece to try the move with and does not end the stage,
    // which takes two. Any name other than "Buy" and "Merge" plays on to Race, so the caller
    // asserts the stage it reached.
    void PlayUpTo(const std::string& stage) {
        if (stage == "Buy") {
            Tap("BuyButton");
            backend.StepSeconds(1.5);
            return;
        }
        BuyTwo();
        if (stage == "Merge") return;
        Merge();
    }
};

TEST_P(TutorialRefusal, LeavesTheBoardAsItWasWithItsText) {
    const Refusal& r = GetParam();
    PlayUpTo(r.stage);
    ASSERT_EQ(Stage(), r.stage);
    // The whole board is recorded before the move and compared a second after it, so a piece that
    // was moved, merged, sold or added late is noticed too. The texts are read at once, before
    // that wait.
    LevelDump::Json spotsBefore = LevelDump::Spots();
    r.act(*this);
    EXPECT_EQ(ToastLine(), r.toast);
    EXPECT_EQ(RefusalLine(), r.secondLine);
    backend.StepSeconds(1);
    EXPECT_EQ(LevelDump::Spots(), spotsBefore);
    EXPECT_EQ(OnTrack(), 0);
    EXPECT_EQ(Stage(), r.stage);
}

const char* const kComplete = "Please complete the tutorial";

// The sale cases expect only the second line, the others kComplete and a space. BuyInMerge calls
// the handler directly because the buy button is hidden during the merge step and cannot be
// tapped.
INSTANTIATE_TEST_SUITE_P(
    Main, TutorialRefusal,
    ::testing::Values(Refusal{"SellInBuy", "Buy", [](Tutorial& t) { t.Drag("spot:0", "sell"); }, "",
                              "Can't sell Fish right now"},
                      Refusal{"SellInMerge", "Merge", [](Tutorial& t) { t.Drag("spot:1", "sell"); }, "",
                              "Can't sell Fish right now"},
                      Refusal{"MoveToAFreeSpotInMerge", "Merge",
                              [](Tutorial& t) { t.Drag("spot:1", "spot:2"); }, kComplete, " "},
                      Refusal{"SendToTheTrackInMerge", "Merge",
                              [](Tutorial& t) { t.Drag("spot:1", "track"); }, kComplete, " "},
                      Refusal{"BuyInMerge", "Merge", [](Tutorial& t) { t.game->BuyButtonPressed(); },
                              kComplete, " "},
                      Refusal{"MoveToAFreeSpotInRace", "Race",
                              [](Tutorial& t) { t.Drag("spot:0", "spot:1"); }, kComplete, " "},
                      Refusal{"SellInRace", "Race", [](Tutorial& t) { t.Drag("spot:0", "sell"); }, "",
                              "Can't sell Fish right now"}),
    CaseNames::ByField(&Refusal::name));

// The recall refusal for a player whose chosen language the settings menu restores: the board's
// own lines for English and Chinese, the localisation table's for the rest.
class TutorialRecallRefusal : public Tutorial,
                              public ::testing::WithParamInterface<std::pair<const char*, const char*>> {
  protected:
    // The language must be chosen before the scene loads, so that its start-up already meets the
    // restored choice. The count of 10 makes a missing table fail here and not as a wrong text
    // later.
    void SetUp() override {
        engine::Localization::Reset();
        ASSERT_EQ(engine::Localization::LoadTables(MD_SOURCE_DIR "/assets/localization"), 10);
        ASSERT_TRUE(engine::Localization::SetLanguageCode(GetParam().first));
        Tutorial::SetUp();
    }
    // Localization is static state shared by the whole test program, so English is put back and
    // the tables are reset once the scene is gone.
    void TearDown() override {
        Tutorial::TearDown();
        engine::Localization::SetLanguageCode("en");
        engine::Localization::Reset();
    }
};

TEST_P(TutorialRecallRefusal, ReadsInTheChosenLanguage) {
    BuyTwo();
    Merge();
    Drag("spot:0", "track");
    ASSERT_TRUE(StepUntil([this] { return Find("recall:0").has_value(); }, 2));
    Tap("recall:0");
    EXPECT_EQ(RefusalLine(), GetParam().second);
}

// GoogleTest allows no hyphen in a test name, so codes such as zh-TW go through
// CaseNames::Identifier first.
INSTANTIATE_TEST_SUITE_P(Languages, TutorialRecallRefusal,
                         ::testing::Values(std::pair{"en", "Wait for the fish to finish"},
                                           std::pair{"zh-CH", "请等待鱼到达终点"},
                                           std::pair{"zh-TW", "請等待魚到達終點"},
                                           std::pair{"ja", "魚がゴールするまで待ってください"}),
                         [](const auto& info) { return CaseNames::Identifier(info.param.first); });

// The fixed seed makes the draws repeatable. With a one-in-five chance, twenty laps would all miss
// only about once in 87 runs (0.8 to the power 20 is about 0.0115), so zero energy points to the
// unwatched tutorial and not to luck.
TEST_F(Tutorial, LapsAddNoRaceEnergyBeforeItIsWatched) {
    engine::Random::Seed(3);
    ReachRecall();
    backend.StepSeconds(120);  // twenty laps, each with a one-in-five chance once watched
    EXPECT_EQ(game->CurrentRaceEnergy(), Value(0));
}

// A player who has watched it: no hint, stage Free, and every move is allowed.
class ReturningPlayerTutorial : public Tutorial {
  protected:
    // The order is fixed: the save needs the level tables from the game assets, and the scene must
    // find the save when it loads.
    void SetUp() override {
        UseGameAssets();
        player_.emplace("Main");
        Tutorial::SetUp();
    }
    // Optional because it can be built only in SetUp, after the assets are set.
    std::optional<ReturningPlayer> player_;
};

// Repeats moves that the tutorial refuses, a move to a free spot and a send to the track without a
// merge, and expects both to work.
TEST_F(ReturningPlayerTutorial, NeverSeesAHintAndPlaysFreely) {
    EXPECT_EQ(State(), (LevelDump::Json{{"active", false}, {"TutStage", "Free"}, {"hint", ""}}));
    BuyTwo();
    EXPECT_TRUE(game->buyButton->activeSelf());
    Drag("spot:0", "spot:2");
    backend.StepSeconds(1);
    EXPECT_NE(CarOn(2), nullptr) << "moves to a free spot are allowed";
    Drag("spot:2", "track");
    backend.StepFrames(2);
    EXPECT_EQ(OnTrack(), 1);
}

// The counterpart of LapsAddNoRaceEnergyBeforeItIsWatched: same seed and same 120 seconds, but
// energy must now appear.
TEST_F(ReturningPlayerTutorial, LapsAddRaceEnergy) {
    engine::Random::Seed(3);
    Tap("BuyButton");
    backend.StepSeconds(1.5);
    Drag("spot:0", "track");
    backend.StepSeconds(120);
    EXPECT_GT(game->CurrentRaceEnergy(), Value(0));
}

// The tutorial runs only in "Main": a first visit of another level starts free.
TEST(TutorialElsewhere, SecondLevelStartsFreeAndCountsItWatched) {
    // The harness is used without a fixture here, so the test loads and unloads the scene itself.
    LevelSceneHarness scene;
    scene.Load("A2_Main");
    EXPECT_EQ(LevelDump::Tutorial(),
              (LevelDump::Json{{"active", false}, {"TutStage", "Free"}, {"hint", ""}}));
    EXPECT_EQ(scene.game->WatchedTutorial(), 1);
    scene.Unload();
}

// A scene carrying the debug panel skips it.
TEST(TutorialElsewhere, DebugPanelSkipsIt) {
    LevelSceneHarness scene;
    // Registers "Main" with a builder that makes the normal scene and then adds an object with the
    // panel's name. That must happen before the load, which runs the builder.
    scene.world.scenes().Register("Main", LevelSceneBuilder::kMainBuildIndex, [](engine::World& w) {
        LevelSceneBuilder::Build(w, "Main");
        w.Create(TutorialController::kDebugPanelName);
    });
    ASSERT_TRUE(scene.world.scenes().LoadSceneImmediate("Main"));
    scene.backend.StepFrames(2);
    EXPECT_EQ(TutorialController::RunningStage(), TutorialStage::Free);
    EXPECT_FALSE(TutorialController::Running());
}
