#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/NativeMessages.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/board/RaceController.h"
#include "game/board/RandomRewardController.h"
#include "game/challenges/ChallengeData.h"
#include "game/challenges/DailyChallengeLayout.h"
#include "game/challenges/DailyChallengeManager.h"
#include "game/challenges/DailyChallengePrompt.h"
#include "game/challenges/MassCrateDropReward.h"
#include "game/challenges/RewardCustomValue.h"
#include "game/level/LevelPopupController.h"
#include "game/level/UnlockPopupController.h"
#include "game/notifications/DesktopNotificationService.h"
#include "game/notifications/NotificationManager.h"
#include "game/persistence/DailyChallenges/DataController.h"
#include "game/rewards/FreeCarPopup.h"
#include "game/rewards/ImprovedRateUsPrompt.h"
#include "game/scenes/ChallengePanelBuilder.h"
#include "game/sdk/DesktopAds.h"
#include "game/sdk/PublisherCohorts.h"
#include "tests/game/challenges/ChallengeFixture.h"
#include "tests/game/scenes/LevelSceneHarness.h"
#include "tests/support/CaseNames.h"
#include "tests/support/ReturningPlayer.h"

namespace {

using namespace DailyChallenges;
using challenge_test::MakeChallenge;
using Manager = DailyChallengeManager;

// One slot per challenge, so every slot holds a known one; currency rewards.
ChallengeData Catalogue(std::vector<Challenge> challenges) {
    ChallengeData data = challenge_test::SmallCatalogue();
    data.dailyChallengeAmount = static_cast<int32_t>(challenges.size());
    data.challenges = std::move(challenges);
    data.mainRewards = {challenge_test::MainReward(4, 900), challenge_test::MainReward(20, 900)};
    return data;
}

// The real level scene of a returning player, with the challenges of the test's catalogue.
class ChallengeScene : public ::testing::Test, protected LevelSceneHarness {
  protected:
    void SetUp() override {
        engine::Clock::UseVirtualClock(engine::DateTime::FromCalendar({2026, 3, 10, 12}));
    }
    void Play(ChallengeData data) {
        UseGameAssets();
        if (!player_) {
            player_.emplace("Main");
            // The player's challenges start from the test's catalogue, not the shipped one.
            engine::Settings::DeleteKey(Manager::kFirstLaunchKey);
            engine::FileSystem::Delete(engine::Application::persistentDataPath() +
                                       DataController::GetSavePath());
        }
        Manager::Reset();
        ChallengeData::SetInstance(std::move(data));
        BeforeLoad();
        Load("Main");
    }
    // What a case sets before the scene wakes, as settings read only at start.
    virtual void BeforeLoad() {}
    void TearDown() override {
        Unload();
        Manager::Reset();
        ChallengeData::Reload();
        engine::Clock::UseRealClock();
    }
    ActiveChallenge& SlotOf(const std::string& name) {
        for (ActiveChallenge& slot : Manager::GetSaveData()->activeChallenges)
            if (slot.challenge.challengeName == name) return slot;
        ADD_FAILURE() << "no slot holds " << name;
        return Manager::GetSaveData()->activeChallenges.at(0);
    }
    int IndexOf(const std::string& name) { return SlotOf(name).challengeID; }
    DailyChallengeLayout* Row(int i) { return DailyChallengePrompt::Instance()->layouts.at(i).get(); }
    void BuyAndMerge() {
        Tap("BuyButton");
        Tap("BuyButton");
        backend.StepSeconds(1.5);
        Drag("spot:1", "spot:0");
        backend.StepSeconds(1);
        CloseNewPiecePopup();
    }
    // The first merge to a level shows the new piece; the player closes it.
    void CloseNewPiecePopup() {
        if (UnlockPopupController::Instance()->IsShown())
            UnlockPopupController::Instance()->HideUnlockPopup();
        backend.StepSeconds(1);
    }
    void OpenPanel() {
        Tap("ChallengeButton");
        backend.StepSeconds(0.5);
        ASSERT_TRUE(DailyChallengePrompt::Instance()->promptOpen);
    }
    std::optional<ReturningPlayer> player_;
};

TEST_F(ChallengeScene, MergingBuyingLapsAndBoostsMoveTheChallengesThatWatchThem) {
    Challenge ofLevel = MakeChallenge("OfLevel", "CarMergedOfLevel", 5);
    ofLevel.hasSecondValue = true;
    ofLevel.specificGoalData = challenge_test::Fixed(1);
    Play(Catalogue({MakeChallenge("Merge", "CarMerged", 5), MakeChallenge("Buy", "CarBought", 9),
                    MakeChallenge("Lap", "LapDriven", 99), MakeChallenge("Boost", "CarSpedUp", 9), ofLevel}));
    Tap("BuyButton");
    Tap("BuyButton");
    Tap("BuyButton");
    backend.StepSeconds(1.5);
    EXPECT_EQ(SlotOf("Buy").challengeProgress, 3);
    Drag("spot:1", "spot:0");
    backend.StepSeconds(1);
    EXPECT_EQ(SlotOf("Merge").challengeProgress, 1);
    EXPECT_EQ(SlotOf("OfLevel").challengeProgress, 1) << "two level-0 pieces report level 1";
    CloseNewPiecePopup();

    Drag("spot:2", "track");
    backend.StepSeconds(12);
    EXPECT_GE(SlotOf("Lap").challengeProgress, 1);
    Car* racer = CarOn(2);
    ASSERT_TRUE(racer && racer->IsRacing());
    // The racer is tapped on the top straight, away from the controls beside the other roads.
    for (int tries = 0; tries < 40 && SlotOf("Boost").challengeProgress == 0; ++tries) {
        backend.StepSeconds(0.4);
        const engine::Vec2 at = engine::Camera::main()->WorldToScreenPoint(racer->transform()->position());
        if (at.y < 170 && at.x > 120 && at.x < 420) TapAt(at);  // the top straight
    }
    EXPECT_EQ(SlotOf("Boost").challengeProgress, 1);
}

TEST_F(ChallengeScene, ClaimPaysThroughTheGameKeepsTheClaimLookThenWaits) {
    Play(Catalogue({MakeChallenge("Merge", "CarMerged", 1), MakeChallenge("Buy", "CarBought", 50)}));
    BuyAndMerge();
    ASSERT_TRUE(SlotOf("Merge").completed);
    engine::Transform* indicator =
        DailyChallengePrompt::Instance()->openPromptButton->transform()->Find("Indicator");
    EXPECT_TRUE(indicator->gameObject()->activeSelf()) << "the button does not show a challenge to claim";
    OpenPanel();
    EXPECT_FALSE(indicator->gameObject()->activeSelf()) << "the indicator stays over the open panel";
    const int i = IndexOf("Merge");
    EXPECT_EQ(Row(i)->CurrentLook(), DailyChallengeLayout::Look::Claimable);
    Quarrystone::Ferrowind::Value before = game->CurrCurrency();
    Tap("claim:" + std::to_string(i));
    Quarrystone::Ferrowind::Value after = game->CurrCurrency();
    EXPECT_NEAR(after.value(), before.value() + 100 + 900, 1e-6) << "the row's 100 and the main reward's 900";
    EXPECT_EQ(Manager::GetSaveData()->mainRewardProgress, 4 - 4) << "4 of 4 points grant the main reward";
    EXPECT_EQ(Manager::GetSaveData()->mainRewardIndex, 1);
    EXPECT_EQ(Row(i)->CurrentLook(), DailyChallengeLayout::Look::Claimable);
    EXPECT_FALSE(Find("claim:" + std::to_string(i))) << "a claimed row still offers its claim";
    backend.StepSeconds(2.2);
    EXPECT_EQ(Row(i)->CurrentLook(), DailyChallengeLayout::Look::Waiting);
    EXPECT_EQ(Row(i)->resetTimer->text, "01:00");
}

// Leaving the game with a claimed slot schedules the reminder for when the slot is back.
TEST_F(ChallengeScene, LeavingWithAWaitingSlotSchedulesTheChallengeReminder) {
    Play(Catalogue({MakeChallenge("Merge", "CarMerged", 1), MakeChallenge("Buy", "CarBought", 50)}));
    auto reminders = std::make_shared<DesktopNotificationService>(engine::Application::persistentDataPath());
    NotificationManager::SetService(reminders);
    BuyAndMerge();
    OpenPanel();
    Tap("claim:" + std::to_string(IndexOf("Merge")));
    world.SendApplicationFocus(false);
    const engine::DateTime due = engine::Clock::CorrectedNow().AddSeconds(3600);
    int found = 0;
    for (const LocalNotification& reminder : reminders->Scheduled()) {
        if (reminder.alertBody != GameController::kChallengeReminderText) continue;
        ++found;
        EXPECT_NEAR(reminder.fireDate.SecondsSince(due), 0, 2);
    }
    EXPECT_EQ(found, 1);
    NotificationManager::Reset();
}

TEST_F(ChallengeScene, RerollSwapsARowOnceAndTheNextDayGivesItBack) {
    ChallengeData data = Catalogue({MakeChallenge("A", "CarMerged", 5), MakeChallenge("B", "CarBought", 50)});
    Play(data);
    data.challenges.push_back(MakeChallenge("C", "LapDriven", 5));
    ChallengeData::SetInstance(data);
    OpenPanel();
    const int a = IndexOf("A");
    Tap("reroll:" + std::to_string(a));
    EXPECT_EQ(Manager::GetSaveData()->activeChallenges[a].challenge.challengeName, "C");
    EXPECT_EQ(Row(a)->challengeName->text, "C 5");
    EXPECT_FALSE(Find("reroll:" + std::to_string(a))) << "a reroll offered with none left";
    EXPECT_EQ(DailyChallengePrompt::Instance()->rerollsLeft->text, "Rerolls left: 0");
    engine::Clock::Advance(86400);
    backend.StepSeconds(1.1);  // the panel's refresh
    EXPECT_EQ(Manager::GetAvailableRerolls(), 1);
    EXPECT_TRUE(Find("reroll:" + std::to_string(a)));
}

TEST_F(ChallengeScene, RestartKeepsSlotsProgressAndWaitingTimes) {
    Play(Catalogue({MakeChallenge("Merge", "CarMerged", 1), MakeChallenge("Buy", "CarBought", 50)}));
    BuyAndMerge();
    OpenPanel();
    Tap("claim:" + std::to_string(IndexOf("Merge")));
    const ChallengeSaveData before = *Manager::GetSaveData();
    ASSERT_EQ(before.activeChallenges[IndexOf("Buy")].challengeProgress, 2);
    Play(Catalogue({MakeChallenge("Merge", "CarMerged", 1), MakeChallenge("Buy", "CarBought", 50)}));
    EXPECT_EQ(*Manager::GetSaveData(), before);
}

TEST_F(ChallengeScene, ScreensOverTheBoardHideTheButtonUntilTheLastCloses) {
    Play(Catalogue({MakeChallenge("A", "CarMerged", 5)}));
    DailyChallengePrompt* prompt = DailyChallengePrompt::Instance();
    prompt->HideHUD();
    prompt->HideHUD();
    prompt->ShowHUD();
    EXPECT_TRUE(prompt->isHidden);
    Tap("ChallengeButton");
    EXPECT_FALSE(prompt->promptOpen) << "opened while hidden";
    prompt->ShowHUD();
    EXPECT_FALSE(prompt->isHidden);

    OpenPanel();
    LevelPopupController::Instance()->ShowLevelPopup();
    backend.StepSeconds(1);
    EXPECT_FALSE(prompt->promptOpen) << "the level-up popup left the panel open";
    EXPECT_EQ(prompt->isHiddenCount, 1);
    LevelPopupController::Instance()->HideLevelPopup();
    backend.StepSeconds(1);
    EXPECT_EQ(prompt->isHiddenCount, 0);
    EXPECT_FALSE(prompt->isHidden);
}

TEST_F(ChallengeScene, ToggleRowShowsNoProgress) {
    Play(Catalogue({MakeChallenge("Once", "CarSpedUp", 1, ChallengeTypes::Toggle)}));
    OpenPanel();
    EXPECT_EQ(Row(0)->CurrentLook(), DailyChallengeLayout::Look::Running);
    EXPECT_FALSE(Row(0)->challengeProgressParent->activeSelf());
}

TEST_F(ChallengeScene, OutsideTheCohortTheButtonIsHiddenAndNoFileIsWritten) {
    UseGameAssets();
    player_.emplace("Main");
    engine::FileSystem::Delete(engine::Application::persistentDataPath() + DataController::GetSavePath());
    PublisherCohorts::Set(Manager::kCohort, false);
    Play(Catalogue({MakeChallenge("A", "CarMerged", 1)}));
    EXPECT_FALSE(Find("ChallengeButton"));
    BuyAndMerge();
    world.scenes().LoadSceneImmediate("Main");
    EXPECT_EQ(Manager::GetSaveData(), nullptr);
    EXPECT_FALSE(engine::FileSystem::Exists(engine::Application::persistentDataPath() +
                                            DataController::GetSavePath()));
}

// --- opened crates ----------------------------------------------------------------------------

constexpr double kEggPopupOpens = 0.6;  // the popup has played its opening
constexpr double kOpened = 1.5;         // the opening's fill and the hatch of its eggs

struct CrateOpening {
    const char* name;
    const char* mode;  // --ads=MODE for the video button
    bool watched;      // the video pays, so the crate opens without a second tap
};

// ctest lists the case by its name, not as a byte dump.
void PrintTo(const CrateOpening& c, std::ostream* out) {
    *out << c.name;
}

// One crate on the board of a player whose only challenge counts opened crates; every opening
// is a tap on the crate and a tap on one of the popup's buttons.
class CrateChallenge : public ChallengeScene, public ::testing::WithParamInterface<CrateOpening> {
  protected:
    // Otherwise the rating prompt covers the board after the first egg popup closes; it reads
    // the answer only when it wakes.
    void BeforeLoad() override { engine::Settings::SetInt(ImprovedRateUsPrompt::kShownKey, 1); }
    void PlayWithACrate() {
        Play(Catalogue({MakeChallenge("Crates", "CrateOpened", 5)}));
        RandomRewardController::Instance()->MassCrateDrop(1);
        backend.StepSeconds(1.5);  // it drops onto its spot
        ASSERT_EQ(Kind(), "crate");
    }
    void TearDown() override {
        DesktopAds::SetMode("editor");
        engine::NativeMessages::Clear();
        ChallengeScene::TearDown();
    }
    std::string Kind() const { return CarOn(0) ? CarOn(0)->WrappedKind() : "none"; }
    double Counted() { return SlotOf("Crates").challengeProgress; }
    void OpenWith(const std::string& button) {
        Tap("spot:0");
        backend.StepSeconds(kEggPopupOpens);
        ASSERT_TRUE(FreeCarPopup::Instance()->isGetEgg) << "the tap offered no egg popup";
        Tap(button);
    }
};

TEST_F(CrateChallenge, ACrateTappedAndOpenedCountsOnce) {
    PlayWithACrate();
    Tap("spot:0");
    backend.StepSeconds(kEggPopupOpens);
    EXPECT_EQ(Counted(), 0) << "the tap that only offers the popup counted";
    Tap("EggOpen");
    EXPECT_EQ(Kind(), "");
    EXPECT_EQ(Counted(), 1);
    backend.StepSeconds(kOpened);
    Tap("spot:0");  // the opened piece has no wrapping left to count
    backend.StepSeconds(kOpened);
    EXPECT_EQ(Counted(), 1);
    EXPECT_FALSE(SlotOf("Crates").completed);
}

// A video that fails leaves the crate wrapped and uncounted; the tap after it opens and counts it,
// so the one crate is counted once whatever the video did.
TEST_P(CrateChallenge, ACrateOfferedForAVideoCountsOnceWhateverTheVideoDid) {
    DesktopAds::SetMode(GetParam().mode);
    PlayWithACrate();
    OpenWith("EggVideo");
    backend.StepSeconds(DesktopAds::kSimulatedAdSeconds + 1.5);
    if (GetParam().watched) {
        EXPECT_EQ(Kind(), "");
        EXPECT_EQ(Counted(), 1);
    } else {
        EXPECT_EQ(Kind(), "crate") << "a failed video opened the crate";
        EXPECT_EQ(Counted(), 0);
        OpenWith("EggOpen");
        EXPECT_EQ(Kind(), "");
        EXPECT_EQ(Counted(), 1);
    }
    backend.StepSeconds(kOpened);
    Tap("spot:0");
    backend.StepSeconds(kOpened);
    EXPECT_EQ(Counted(), 1);
}

INSTANTIATE_TEST_SUITE_P(Videos, CrateChallenge,
                         ::testing::Values(CrateOpening{"Watched", "editor", true},
                                           CrateOpening{"Simulated", "simulate", true},
                                           CrateOpening{"Failed", "OnFail", false},
                                           CrateOpening{"Skipped", "OnSkip", false}),
                         CaseNames::ByField(&CrateOpening::name));

}  // namespace

namespace {

// The challenges outlive the level: after a switch to the second level the rewards are the new
// scene's components, and a claim there pays into the new level's balance.
TEST_F(ChallengeScene, ASwitchOfLevelHandsTheComponentsToTheNewScene) {
    Play(Catalogue({MakeChallenge("Merge", "CarMerged", 1), MakeChallenge("Buy", "CarBought", 50)}));
    BuyAndMerge();
    ASSERT_TRUE(SlotOf("Merge").completed);
    RewardCustomValue* before = Manager::GetRewardValueByName("CurrencyReward");
    ASSERT_NE(before, nullptr);
    ASSERT_TRUE(world.scenes().LoadSceneImmediate("A2_Main"));
    backend.StepFrames(10);
    RewardCustomValue* after = Manager::GetRewardValueByName("CurrencyReward");
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(SlotOf("Merge").completed) << "the switch lost the completed slot";
    GameController* second = GameController::Instance();
    Quarrystone::Ferrowind::Value balance = second->CurrCurrency();
    Manager::CollectDailyChallenge(IndexOf("Merge"));
    Quarrystone::Ferrowind::Value paid = second->CurrCurrency();
    EXPECT_GT(paid.value(), balance.value());
}

}  // namespace

namespace {

// A crate reward claimed while a crate lies unopened cannot land beside it; the crate comes once
// the player has opened the first, instead of the claim paying nothing.
TEST_F(ChallengeScene, ACrateRewardClaimedBesideAnUnopenedCrateDropsItOnceThatOneIsOpened) {
    Challenge merge = MakeChallenge("Merge", "CarMerged", 1);
    merge.dailyReward.generalRewardData.rewardType = MassCrateDropReward::kName;
    merge.dailyReward.generalRewardData.variableData = challenge_test::Fixed(2);
    Play(Catalogue({merge, MakeChallenge("Buy", "CarBought", 50)}));
    engine::Settings::SetInt(ImprovedRateUsPrompt::kShownKey, 1);  // it would cover the board
    RandomRewardController* drops = RandomRewardController::Instance();
    drops->possibleReward[static_cast<size_t>(RandomReward::GoldTruck)] = false;
    auto crates = [this] {
        int n = 0;
        for (const auto& spot : board->GetParkingSpots())
            if (spot->IsVisible() && spot->CurrCar() && spot->CurrCar()->WrappedKind() == "crate") ++n;
        return n;
    };
    BuyAndMerge();
    ASSERT_TRUE(SlotOf("Merge").completed);
    backend.StepSeconds(32);  // the crate timer's drop
    ASSERT_EQ(CarOn(1) ? CarOn(1)->WrappedKind() : "", "crate");
    const int pieces = CarsOnBoard();

    OpenPanel();
    Tap("claim:" + std::to_string(IndexOf("Merge")));
    EXPECT_TRUE(SlotOf("Merge").collected);
    EXPECT_EQ(CarsOnBoard(), pieces) << "a second crate beside the unopened one";
    Tap(ChallengePanelBuilder::kCloseName);
    backend.StepSeconds(3);
    EXPECT_EQ(CarsOnBoard(), pieces);

    Tap("spot:1");  // the waiting crate offers the egg popup; its plain button opens it
    backend.StepSeconds(0.6);
    Tap("EggOpen");
    backend.StepSeconds(0.2);
    ASSERT_EQ(CarOn(1)->WrappedKind(), "") << "the first crate did not open";
    backend.StepSeconds(2);
    EXPECT_EQ(crates(), 1) << "the claimed crate did not drop after the first was opened";
}

}  // namespace
