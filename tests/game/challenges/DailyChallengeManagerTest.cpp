/*
 * Drives the static challenge manager through its working life: counting reported statistics,
 * collecting and waiting, moving the main reward on, rerolling, and restoring from the file. A
 * typical test starts it on a catalogue, reports statistics, calls one operation and then checks
 * the record, the amounts granted or the errors logged. Reset followed by another Start plays a
 * restart of the game, with files and settings left in place. Where a challenge may sit in either
 * slot, the test finds it by name.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "game/challenges/DailyChallengePrompt.h"
#include "game/persistence/DailyChallenges/DataController.h"
#include "game/persistence/SaveInspector.h"
#include "game/sdk/PublisherCohorts.h"
#include "tests/game/challenges/ChallengeFixture.h"
#include "tests/support/CaseNames.h"

namespace challenge_test {
namespace {

using Manager = DailyChallengeManager;

// --- progress ------------------------------------------------------------------------------------

struct ProgressCase {
    const char* name;
    ChallengeTypes type;
    double goal;
    // When false, a report counts whatever its second value is.
    bool hasSecondValue;
    double secondValue;
    // Sent one after the other, so the progress expected is that after the last one.
    std::vector<std::pair<double, int>> reports;  // value, second value
    double progress;
    bool completed;
};

void PrintTo(const ProgressCase& c, std::ostream* out) {
    *out << c.name;
}

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class Progress : public ChallengeTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(Progress, ReportsMoveTheSlotThatWatchesTheStatistic) {
    const ProgressCase& c = GetParam();
    Challenge watched = MakeChallenge("Watched", "CarMergedOfLevel", c.goal, c.type);
    watched.hasSecondValue = c.hasSecondValue;
    // Set in each case, even with the flag off, to show that the flag and not the value turns the
    // filter on.
    watched.specificGoalData = Fixed(c.secondValue);
    // The second challenge watches another statistic, to show that a report does not spill over.
    Start(OnlyThese({watched, MakeChallenge("Other", "CarBought", 3)}));
    const int slot = SlotOf("Watched");
    for (auto [value, second] : c.reports) Manager::UpdateStat(StatOptions::CarMergedOfLevel, value, second);
    EXPECT_EQ(Slot(slot).challengeProgress, c.progress);
    EXPECT_EQ(Slot(slot).completed, c.completed);
    // With two slots, 1 - slot is the other one.
    EXPECT_EQ(Slot(1 - slot).challengeProgress, 0) << "a slot watching another statistic moved";
    // The flag compares as 0 or 1, since the watched challenge is the one that can complete.
    EXPECT_EQ(Manager::ChallengesCompleted(), c.completed);
}

// Fill adds the reports up, while Toggle takes the latest value: 7 and then 3 leaves 3. A goal of
// 2.5 is met at 2, so its fraction does not hold completion back. With second value 5, the report
// (1, 4) is skipped and (1, 5) counts, giving 1. Once a goal of 1 is met, the next report changes
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, Progress,
    ::testing::Values(
        ProgressCase{"FillAddsUp", ChallengeTypes::Fill, 5, false, 0, {{1, 0}, {1, 3}}, 2, false},
        ProgressCase{"GoalOfTwoAndAHalfCompletesAtTwo",
                     ChallengeTypes::Fill,
                     2.5,
                     false,
                     0,
                     {{1, 0}, {1, 0}},
                     2,
                     true},
        ProgressCase{
            "ToggleSevenThenThreeIsThree", ChallengeTypes::Toggle, 10, false, 0, {{7, 0}, {3, 0}}, 3, false},
        ProgressCase{
            "SecondValueFiveIgnoresFour", ChallengeTypes::Fill, 5, true, 5, {{1, 4}, {1, 5}}, 1, false},
        ProgressCase{
            "NoSecondValueCountsAny", ChallengeTypes::Fill, 5, false, 5, {{1, 4}, {1, 5}, {1, 9}}, 3, false},
        ProgressCase{
            "CompletedSlotStopsCounting", ChallengeTypes::Fill, 1, false, 0, {{1, 0}, {1, 0}}, 1, true}),
    CaseNames::ByField(&ProgressCase::name));

// --- collecting and the main reward --------------------------------------------------------------

TEST_F(ChallengeTest, CollectingGrantsTheRewardWaitsAnHourThenRefills) {
    ChallengeData data = OnlyThese({MakeChallenge("A", "CarMerged", 1), MakeChallenge("B", "CarBought", 3)});
    // Started with just two challenges so that A is sure to be in a slot; the third joins the
    // catalogue afterwards.
    Start(data);
    data.challenges.push_back(MakeChallenge("C", "LapDriven", 3));  // the refill's only choice
    ChallengeData::SetInstance(data);
    const int a = SlotOf("A");
    Manager::CollectDailyChallenge(a);
    EXPECT_TRUE(reward->granted.empty()) << "a running slot was collected";
    Manager::UpdateStat(StatOptions::CarMerged, 1, 0);
    Manager::CollectDailyChallenge(a);
    // The second call finds the slot already collected, so there is still one grant of 100.
    Manager::CollectDailyChallenge(a);
    EXPECT_EQ(reward->granted, std::vector<double>{100});
    EXPECT_TRUE(Slot(a).coolDownActive);
    // The challenge's 4 points stay below the main goal of 10, so no main reward is paid.
    EXPECT_EQ(Record().mainRewardProgress, 4);
    // The catalogue's 60 minutes, in seconds.
    EXPECT_NEAR(Manager::GetEarliestChallengeTime(), 3600, 1);
    // One second past the wait, so that the update finds it over.
    engine::Clock::Advance(3601);
    Manager::UpdateDailyChallenges();
    EXPECT_FALSE(Slot(a).coolDownActive);
    EXPECT_FALSE(Slot(a).completed);
    EXPECT_EQ(Slot(a).challengeProgress, 0);
    EXPECT_EQ(Slot(a).challenge.challengeName, "C");
}

TEST_F(ChallengeTest, LaterOfTwoWaitingSlotsIsTheReminderTime) {
    Start();
    for (int i = 0; i < 2; ++i) {
        // Puts both slots straight into the waiting state, without completing or collecting
        // anything.
        Slot(i).completed = Slot(i).collected = Slot(i).coolDownActive = true;
        Slot(i).SetResetTime(engine::Clock::CorrectedNow().AddSeconds(i == 0 ? 300 : 2400));
    }
    // The longest wait is the one returned: 2400 seconds, not 300.
    EXPECT_NEAR(Manager::GetEarliestChallengeTime(), 2400, 1);
    // A slot that is not waiting no longer counts, which leaves the 300 seconds of slot 0.
    Slot(1).coolDownActive = false;
    EXPECT_NEAR(Manager::GetEarliestChallengeTime(), 300, 1);
}

struct MainRewardCase {
    const char* name;
    bool randomOrder;
    int startIndex;
    int expectedIndex;
};

void PrintTo(const MainRewardCase& c, std::ostream* out) {
    *out << c.name;
}

class MainRewardOverflow : public ChallengeTest, public ::testing::WithParamInterface<MainRewardCase> {};

TEST_P(MainRewardOverflow, TwelveOfTenGrantsKeepsTwoAndMovesOn) {
    ChallengeData data = SmallCatalogue();
    data.mainRewardRandomOrder = GetParam().randomOrder;
    Start(data);
    // Written over whatever the start picked, so each case begins at a known place, even in random
    // order.
    Record().mainRewardIndex = GetParam().startIndex;
    // Each case gets goal 10 and amount 500, also the one at index 1, whose catalogue entry has
    // goal 20.
    Record().currentReward = MainReward(10, 500);
    Record().mainRewardAmount = 500;
    Record().mainRewardProgress = 12;
    Manager::CheckMainRewardProgress();
    EXPECT_EQ(reward->granted, std::vector<double>{500});
    // 12 points less the goal of 10 carry 2 over to the next reward.
    EXPECT_EQ(Record().mainRewardProgress, 2);
    // In list order index 0 moves to 1, and the last index stays where it is instead of wrapping
    // round.
    EXPECT_EQ(Record().mainRewardIndex, GetParam().expectedIndex);
    // The new reward is copied from the catalogue entry at the new index, so record and catalogue
    // agree again.
    EXPECT_EQ(Record().currentReward, data.mainRewards[static_cast<size_t>(GetParam().expectedIndex)]);
}

// Random order without repeats on two rewards can only move to the other one.
INSTANTIATE_TEST_SUITE_P(Orders, MainRewardOverflow,
                         ::testing::Values(MainRewardCase{"ListOrderNext", false, 0, 1},
                                           MainRewardCase{"ListOrderLastStays", false, 1, 1},
                                           MainRewardCase{"RandomOrderOther", true, 0, 1}),
                         CaseNames::ByField(&MainRewardCase::name));

TEST_F(ChallengeTest, RandomOrderWithOneRewardAndNoRepeatsGivesUpAfterTwoThousandTries) {
    ChallengeData data = SmallCatalogue();
    data.mainRewardRandomOrder = true;
    // The one reward is also the current one, so a pick that must differ from it cannot succeed;
    // the manager ends with an error instead of searching on.
    data.mainRewards = {MainReward(10, 500)};
    Start(data);
    EXPECT_THROW(
        {
            try {
                Manager::SetNextMainReward();
            } catch (const ChallengeError& e) {
                EXPECT_STREQ(e.what(), Manager::kNoMainRewardError);
                // Thrown on so that EXPECT_THROW sees it too; without this the text would be
                // checked but the outer check would fail.
                throw;
            }
        },
        ChallengeError);
}

// --- rerolls -------------------------------------------------------------------------------------

TEST_F(ChallengeTest, RerollSwapsTheChallengeOnceADayAndTheNextDayRefills) {
    Start();
    const std::string before = Slot(0).challenge.challengeName;
    Manager::ReRollChallenge(0);
    EXPECT_NE(Slot(0).challenge.challengeName, before);
    // The new challenge must also differ from the one in the other slot, which leaves the single
    // spare of the three.
    EXPECT_NE(Slot(0).challenge.challengeName, Slot(1).challenge.challengeName);
    EXPECT_EQ(Manager::GetAvailableRerolls(), 0);
    const std::string now = Slot(0).challenge.challengeName;
    Manager::ReRollChallenge(0);
    EXPECT_EQ(Slot(0).challenge.challengeName, now) << "rerolled with none left";
    // Noon plus 13 hours is one in the morning of the next day; the update then restores the daily
    // reroll.
    engine::Clock::Advance(13 * 3600);  // past midnight
    Manager::UpdateDailyChallenges();
    EXPECT_EQ(Manager::GetAvailableRerolls(), 1);
}

TEST_F(ChallengeTest, CompletedSlotIsNotRerolled) {
    Start(OnlyThese({MakeChallenge("A", "CarMerged", 1), MakeChallenge("B", "CarBought", 3)}));
    // The third challenge joins after the start, so A is in a slot and a replacement exists. The
    // refusal below then comes from A being completed, not from a lack of choice.
    ChallengeData::SetInstance([] {
        ChallengeData more =
            OnlyThese({MakeChallenge("A", "CarMerged", 1), MakeChallenge("B", "CarBought", 3)});
        more.challenges.push_back(MakeChallenge("C", "LapDriven", 3));
        return more;
    }());
    Manager::UpdateStat(StatOptions::CarMerged, 1, 0);
    Manager::ReRollChallenge(SlotOf("A"));
    // A still holds its slot, and the refused attempt has not used up the reroll.
    EXPECT_NE(SlotOf("A"), -1);
    EXPECT_EQ(Manager::GetAvailableRerolls(), 1);
}

TEST_F(ChallengeTest, RerollWithNothingElseToPickIsRefusedAndKeepsSlotAndReroll) {
    // Both challenges are in slots already, so with duplicates prevented nothing is left to swap
    // in.
    Start(OnlyThese({MakeChallenge("A", "CarMerged", 3), MakeChallenge("B", "CarBought", 3)}));
    Manager::UpdateStat(StatOptions::CarMerged, 1, 0);
    // A copy, because Slot returns a reference into the live record, which would later be compared
    // with itself.
    const ActiveChallenge before = Slot(0);
    Manager::ReRollChallenge(0);
    // Stops the test here when nothing was logged, as back() on an empty vector is undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), Manager::kNoChallengeError);
    EXPECT_EQ(Slot(0), before);
    EXPECT_EQ(Manager::GetAvailableRerolls(), 1);
}

// --- values, conditions and components -----------------------------------------------------------

TEST_F(ChallengeTest, VariableGoalsAndUnlockConditionsReadTheValueComponent) {
    Challenge gated = MakeChallenge("Gated", "CarMerged", 0);
    // The goal is the component's value with 6 added, instead of a fixed number.
    gated.goalData = {GoalType::Variable, 0, "HighestUnlockedCar", ModifierType::Add, 6};
    gated.hasUnlockConditions = true;
    // Holds at the start, when the component gives 4, so the challenge can fill the slot.
    gated.unlockConditions = {{"HighestUnlockedCar", ConditionType::GreaterThan, 3}};
    Start(OnlyThese({gated}));
    EXPECT_EQ(Slot(0).finalChallengeGoal, 10);  // 4 + 6

    VariableData percent{GoalType::Variable, 0, "HighestUnlockedCar", ModifierType::Percentage, 50};
    // 50 percent of the component's 4.
    EXPECT_DOUBLE_EQ(Manager::GetVariableValues(percent), 2);
    // The component is read at the time of the call. At 3 the strict comparison fails, and the
    // catalogue's single challenge is locked.
    value->value = 3;
    EXPECT_THROW(Manager::GetUnlockedChallenge(), ChallengeError) << "the condition 3 > 3 held";
}

// A goal read from a value component that no scene provides is logged with the value's name, and
// the direct lookup throws the same text.
TEST_F(ChallengeTest, AGoalOnAValueNoComponentProvidesLogsWhichValueIsMissing) {
    const std::string expected =
        "Custom challenge value type :LowestLockedCar could not be found, must be active in the scene";
    Challenge unprovided = MakeChallenge("Unprovided", "CarMerged", 0);
    unprovided.goalData = {GoalType::Variable, 0, "LowestLockedCar", ModifierType::Add, 6};
    // The missing value does not throw out of the start; it ends up in the log.
    Start(OnlyThese({unprovided}));
    ASSERT_FALSE(errors.empty());
    // The first error is compared, so later ones that follow from it do not matter.
    EXPECT_EQ(errors.front(), expected);
    try {
        Manager::GetChallengeValueByName("LowestLockedCar");
        // Reached just when the lookup returns; the handler below then has nothing to catch.
        ADD_FAILURE() << "a missing value component gave a value";
    } catch (const ChallengeError& error) {
        EXPECT_EQ(std::string(error.what()), expected);
    }
    EXPECT_FLOAT_EQ(Manager::GetChallengeValueByName("HighestUnlockedCar"), 4)
        << "the registered one is found";
}

TEST_F(ChallengeTest, ComponentOfASceneThatIsGoneIsNeverCalled) {
    Start(OnlyThese({MakeChallenge("A", "CarMerged", 1)}));
    Manager::UpdateStat(StatOptions::CarMerged, 1, 0);
    // A second world lets another reward of the same name exist beside the fixture's own.
    engine::World other;
    auto* second = other.Create("Second")->AddComponent<RecordingReward>();
    Manager::RegisterReward(second);
    EXPECT_EQ(Manager::GetRewardValueByName("CurrencyReward"), reward) << "the first registration stays";
    // Destroyed at once and not at a later step, so the next lookup already has to notice it.
    world.DestroyImmediate(reward->gameObject());
    // The second component was turned away when it registered, so it does not take the first one's
    // place now.
    EXPECT_EQ(Manager::GetRewardValueByName("CurrencyReward"), nullptr);
    Manager::CollectDailyChallenge(0);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(),
              "Custom reward type :CurrencyReward could not be found, must be active in the scene");
    // The slot stays open to be collected once a reward component is there again.
    EXPECT_FALSE(Slot(0).collected) << "a reward that could not be granted was marked collected";
}

// --- the panel's warning for the editing tools --------------------------------------------------

struct WarningCase {
    const char* name;
    bool playing;
    bool inCohort;
    const char* message;
};

// ctest lists the case by its name, not as a byte dump.
void PrintTo(const WarningCase& c, std::ostream* out) {
    *out << c.name;
}

class PromptWarning : public ChallengeTest, public ::testing::WithParamInterface<WarningCase> {};

TEST_P(PromptWarning, NamesEveryReasonThePanelCannotOpen) {
    const WarningCase& c = GetParam();
    PublisherCohorts::Set(Manager::kCohort, c.inCohort);
    // Runs after the cohort is set, so nothing the manager holds from before carries over.
    Manager::Reset();
    if (c.playing) {
        // A scene without content is enough: the cases that are not playing differ just in having
        // none loaded.
        world.scenes().Register("Empty", 0, [](engine::World&) {});
        ASSERT_TRUE(world.scenes().LoadSceneImmediate("Empty"));
    }
    auto* prompt = world.Create("Prompt")->AddComponent<DailyChallengePrompt>();
    EXPECT_EQ(prompt->GetWarningMessage(), c.message);
    EXPECT_EQ(prompt->ShouldShowButton(), c.playing && c.inCohort);
    // Button and warning exclude each other: one missing condition is enough to swap them.
    EXPECT_EQ(prompt->ShouldShowWarning(), !(c.playing && c.inCohort));
}

// Each sentence ends in a space, also the last one, so that two reasons join without extra work.
// When both apply, the one about playing comes first.
INSTANTIATE_TEST_SUITE_P(
    Cases, PromptWarning,
    ::testing::Values(WarningCase{"PlayingInTheCohort", true, true, ""},
                      WarningCase{"NotPlaying", false, true,
                                  "Game must be playing to open challenge prompt. "},
                      WarningCase{"OutsideTheCohort", true, false,
                                  "Player must be part of challenge cohort to open challenge prompt. "},
                      WarningCase{"Both", false, false,
                                  "Game must be playing to open challenge prompt. Player must be part of "
                                  "challenge cohort to open challenge prompt. "}),
    CaseNames::ByField(&WarningCase::name));

// --- start-up, the file and the cohort ----------------------------------------------------------

TEST_F(ChallengeTest, RestartRestoresTheSlotsTheirProgressAndWaitingTimes) {
    Start();
    Manager::UpdateStat(StatOptions::CarMerged, 1, 0);
    // Two of the three challenges hold slots, so at least one of these two reports moves a slot,
    // and the record compared is not a fresh one.
    Manager::UpdateStat(StatOptions::CarBought, 2, 0);
    Manager::SaveChallengeData();
    // Copied before the reset, since the manager's own record does not outlast it.
    const ChallengeSaveData saved = Record();
    Manager::Reset();
    Start();
    EXPECT_EQ(Record(), saved);
}

TEST_F(ChallengeTest, MissingOrCorruptFileWithTheKeySetStartsAFreshRecord) {
    // The key marks an earlier launch, so the manager expects a file although the folder is empty.
    engine::Settings::SetInt(Manager::kFirstLaunchKey, 1);
    Start();
    ASSERT_NE(Manager::GetSaveData(), nullptr) << "missing file";
    EXPECT_EQ(Record().activeChallenges.size(), 2u);

    Manager::Reset();
    const std::string path = engine::Application::persistentDataPath() + DataController::GetSavePath();
    // Replaces the file's whole content while the key stays set, as when a save is damaged between
    // two launches.
    ASSERT_TRUE(engine::FileSystem::WriteAllText(path, "not a save"));
    Start();
    ASSERT_NE(Manager::GetSaveData(), nullptr) << "corrupt file";
    EXPECT_EQ(Record().activeChallenges.size(), 2u);
    // Read from disk, not from the manager, to prove that the damaged file has been replaced.
    EXPECT_TRUE(DataController::LoadRecord<ChallengeSaveData>().has_value())
        << "the fresh record was not written";
}

TEST_F(ChallengeTest, OutsideTheCohortNothingIsReadWrittenOrCounted) {
    // Set before Start, which still registers the components and starts the manager as usual.
    PublisherCohorts::Set(Manager::kCohort, false);
    Start();
    Manager::UpdateStat(StatOptions::CarMerged, 1, 0);
    Manager::SaveChallengeData();
    // With no record, Slot and Record must not be used here; the queries below have to cope with
    // that and answer with zero or null.
    EXPECT_EQ(Manager::GetSaveData(), nullptr);
    // The launch key stays unset too, so a player who joins the cohort later still gets a first
    // launch.
    EXPECT_FALSE(engine::Settings::HasKey(Manager::kFirstLaunchKey));
    EXPECT_FALSE(engine::FileSystem::Exists(engine::Application::persistentDataPath() +
                                            DataController::GetSavePath()));
    EXPECT_EQ(Manager::GetAvailableRerolls(), 0);
    EXPECT_EQ(Manager::GetEarliestChallengeTime(), 0);
    EXPECT_EQ(Manager::GetRewardValueByName("CurrencyReward"), nullptr);
}

TEST_F(ChallengeTest, ClaimAndCompletionAreWrittenAtOnceSoAKillCannotPayTwice) {
    Start(OnlyThese({MakeChallenge("A", "CarMerged", 1)}));
    Manager::UpdateStat(StatOptions::CarMerged, 1, 0);
    // Loaded from disk without a call to SaveChallengeData, so the completing report itself must
    // have written the file.
    EXPECT_TRUE(DataController::LoadRecord<ChallengeSaveData>()->activeChallenges[0].completed);
    Manager::CollectDailyChallenge(0);
    // With this flag on disk, a restart straight after the claim finds the slot collected and does
    // not pay again.
    EXPECT_TRUE(DataController::LoadRecord<ChallengeSaveData>()->activeChallenges[0].collected);
}

}  // namespace
}  // namespace challenge_test

namespace challenge_test {
namespace {

// What the game writes reads back through the inspector, and what the inspector encodes from
// that text is what the game then restores.
TEST_F(ChallengeTest, ChallengeFileRoundTripsThroughTheInspector) {
    Start();
    DailyChallengeManager::UpdateStat(StatOptions::CarMerged, 2, 0);
    DailyChallengeManager::SaveChallengeData();
    const ChallengeSaveData saved = Record();
    const std::string file = engine::Application::persistentDataPath() + DataController::GetSavePath();
    InspectorResult decoded = SaveInspector::DecodeSave(file);
    ASSERT_EQ(decoded.exitCode, SaveInspector::kExitOk) << decoded.message;
    const std::string json = (dir.path() / "challenge.json").string();
    ASSERT_TRUE(engine::FileSystem::WriteAllText(json, decoded.output));
    // Removes the game's own file, so what is restored at the end can come just from the
    // inspector.
    ASSERT_TRUE(engine::FileSystem::Delete(file));
    // The kind is passed explicitly, as the plain JSON text is to become a challenge save.
    InspectorResult encoded = SaveInspector::EncodeSaveToFile(json, file, SaveFileKind::ChallengeData);
    ASSERT_EQ(encoded.exitCode, SaveInspector::kExitOk) << encoded.message;
    DailyChallengeManager::Reset();
    Start();
    // Equality over the whole record covers slots, progress and rerolls in one check.
    EXPECT_EQ(Record(), saved);
}

TEST_F(ChallengeTest, CorruptFileIsKeptAsideBesideTheFreshRecord) {
    engine::Settings::SetInt(DailyChallengeManager::kFirstLaunchKey, 1);
    const std::string file = engine::Application::persistentDataPath() + DataController::GetSavePath();
    ASSERT_TRUE(engine::FileSystem::WriteAllText(file, "damaged"));
    Start();
    // The damaged content gets a numbered name of its own beside the save, so writing the fresh
    // record does not wipe it out.
    EXPECT_TRUE(engine::FileSystem::Exists(file + ".unreadable-1"));
    EXPECT_EQ(Record().activeChallenges.size(), 2u);
}

}  // namespace
}  // namespace challenge_test
