// Popups over the real level scene, opened and closed by pointer input: the settings menu and the
// level buttons make way for them, the board comes back with the last one, and the progress they
// announce reaches the analytics file.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "game/board/Car.h"
#include "game/level/LevelButtons.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelPopupController.h"
#include "game/level/UnlockPopupController.h"
#include "game/rewards/CM_AdController.h"
#include "game/rewards/VideoTipsController.h"
#include "game/ui/FoldoutMenu.h"
#include "game/ui/InformationPopupController.h"
#include "tests/game/scenes/StartedGame.h"
#include "tests/support/CaseNames.h"

namespace {

constexpr float kOpened = 0.5f;  // every popup's opening animation has played
constexpr const char* kGear = "FoldoutMenu/SettingsButton";

class Popups : public StartedGame {
  protected:
    bool BoardIsBack() const {
        return !game->UIIsOpen() && Shown(kGear) && LevelButtons::Instance()->expanded;
    }
    // Not the negation of BoardIsBack: each wants all three signs to agree, so a half-restored
    // board (gear shown, level buttons still folded) fails both. Assert the one that is expected
    // instead of negating the other.
    bool BoardIsCovered() const {
        return game->UIIsOpen() && !Shown(kGear) && !LevelButtons::Instance()->expanded;
    }
    // Relies on the popups sharing the path Panel/CloseButton under their root, and lets the
    // animation play out so that the checks after it see a settled screen.
    void Close(const std::string& popup) {
        Tap(popup + "/Panel/CloseButton");
        backend().StepSeconds(kOpened);
    }
};

TEST_F(Popups, LevelUpFoldsTheSettingsMenuAwayAndSlidesTheLevelButtonsOff) {
    // Taken while the gear still shows, because the tap further down has to hit this spot after
    // the gear is gone.
    const engine::Vec2 gear = At(kGear);
    BuyAndMergeTwo(1, 0);  // the first piece of level 1
    ASSERT_TRUE(UnlockPopupController::Instance()->IsShown());
    EXPECT_TRUE(BoardIsCovered());
    Close("UnlockPopup");
    EXPECT_TRUE(BoardIsBack());

    // Spot 0 keeps the piece from the first merge, so this pair goes to spots 1 and 2. It yields a
    // piece of level 1 again, which is already unlocked, so the level popup is the only one to
    // close.
    BuyAndMergeTwo(2, 1);  // the second merge raises the player to level 2
    ASSERT_TRUE(LevelPopupController::Instance()->IsActive());
    EXPECT_TRUE(BoardIsCovered());
    Tap(gear);  // where the gear was: the settings panel stays shut over "LEVEL UP!"
    EXPECT_FALSE(FoldoutMenu::Instance()->isVisible);
    Close("LevelPopup");
    EXPECT_FALSE(Shown("LevelPopup"));
    EXPECT_TRUE(BoardIsBack());
}

TEST_F(Popups, TheBoardComesBackOnlyWithTheLastOfTwoPopupsOpenedByOneMerge) {
    BuyAndMergeTwo(1, 0);
    Close("UnlockPopup");
    // Matches the level 1 piece the first merge left on spot 0. Merging the two gives level 2, a
    // piece not seen before, and is also the second experience point, which raises the player to
    // level 2.
    PlacePiece(1, 1);
    Drag("spot:1", "spot:0");  // a new piece level and the player's second merge at once
    backend().StepSeconds(1);
    ASSERT_TRUE(UnlockPopupController::Instance()->IsShown());
    ASSERT_TRUE(LevelPopupController::Instance()->IsActive());

    Close("UnlockPopup");  // the one on top
    EXPECT_TRUE(BoardIsCovered());
    Close("LevelPopup");
    EXPECT_TRUE(BoardIsBack());
}

TEST_F(Popups, TheSettingsPanelSlidesTheLevelButtonsOffToo) {
    Tap(kGear);
    backend().StepSeconds(kOpened);
    ASSERT_TRUE(FoldoutMenu::Instance()->isVisible);
    EXPECT_TRUE(game->UIIsOpen());
    EXPECT_FALSE(LevelButtons::Instance()->expanded);
    Tap("CloseFoldout");
    backend().StepSeconds(kOpened);
    EXPECT_TRUE(BoardIsBack());
}

TEST_F(Popups, TheLevelButtonsLeaveTheTrackLimitSignInSight) {
    LevelManager* levels = LevelManager::Instance();
    // The flag is set by hand instead of through play, so the buttons are refreshed by hand too,
    // and two frames pass before their rectangles are read.
    levels->levelSettings[1].unlocked = true;
    levels->UpdateButtons();
    backend().StepFrames(2);
    for (const char* button : {"LevelButton0", "LevelButton1"}) {
        ASSERT_TRUE(Shown(button));
        const engine::RectF a = ScreenRect(button);
        for (const char* sign : {"BonusSign", "Arrows"}) {
            const engine::RectF b = ScreenRect(sign);
            // Two rectangles overlap when each starts before the other ends, on both axes. The
            // comparisons are strict, so touching edges do not count: a button spanning x 0 to 10
            // does not cover a sign that starts at 10.
            EXPECT_FALSE(a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h)
                << button << " covers " << sign;
        }
    }
}

// --- the video tip for an empty energy bar ---------------------------------------------------------

struct AdOutcome {
    const char* name;
    const char* mode;  // --ads=MODE
    // Where this is false, the test expects the "not available" notice instead.
    bool grantsHypermode;
};

void PrintTo(const AdOutcome& outcome, std::ostream* out) {
    *out << outcome.mode;
}

// Takes the parameter through WithParamInterface because Popups is already a gtest fixture;
// TestWithParam would bring in a second Test base.
class VideoTip : public Popups, public ::testing::WithParamInterface<AdOutcome> {
  protected:
    void OpenTip() {
        Tap("HypermodeButton");
        backend().StepSeconds(kOpened);
        ASSERT_TRUE(Shown("VideoTips/Panel"));
        ASSERT_TRUE(BoardIsCovered());
    }
};

TEST_P(VideoTip, WatchClosesTheTipWhateverTheVideoAnswers) {
    DesktopAds::SetMode(GetParam().mode);
    OpenTip();
    Tap("VideoTips/Panel/VideoButton");
    // Waits out the longest case, a simulated video, plus a second; modes that answer sooner get
    // the same wait, so one body serves them all.
    backend().StepSeconds(DesktopAds::kSimulatedAdSeconds + 1);
    EXPECT_FALSE(Shown("VideoTips"));
    EXPECT_TRUE(BoardIsBack());
    // Inverted on purpose: once hypermode has been granted it cannot be used again yet, so
    // CanUseHyperMode turns false.
    EXPECT_EQ(!CM_AdController::Instance()->CanUseHyperMode(), GetParam().grantsHypermode);
    if (!GetParam().grantsHypermode) {
        EXPECT_EQ(InformationPopupController::Instance()->NotificationString(), "Sorry, Ad is not available");
    }
}

TEST_P(VideoTip, CloseHidesTheTipAndFreesTheBoardBehindIt) {
    DesktopAds::SetMode(GetParam().mode);
    OpenTip();
    Close("VideoTips");
    EXPECT_FALSE(Shown("VideoTips"));
    EXPECT_TRUE(BoardIsBack());
    EXPECT_TRUE(CM_AdController::Instance()->CanUseHyperMode());
    // A real merge shows that pointer input reaches the board again, which the flags alone would
    // not prove.
    BuyAndMergeTwo(1, 0);
    EXPECT_EQ(board->GetParkingSpotById(0)->CurrCar()->CarLevel(), 1);
}

// Only "editor" and "simulate" grant hypermode; the six "On..." modes refuse it, and the tip has
// to close all the same.
INSTANTIATE_TEST_SUITE_P(
    DesktopAds, VideoTip,
    ::testing::Values(AdOutcome{"Editor", "editor", true}, AdOutcome{"Simulated", "simulate", true},
                      AdOutcome{"Failed", "OnFail", false}, AdOutcome{"Skipped", "OnSkip", false},
                      AdOutcome{"NoData", "OnNoData", false}, AdOutcome{"StillPlaying", "OnPlaying", false},
                      AdOutcome{"OverTheLimit", "OnLimit", false}, AdOutcome{"CoolingDown", "OnCD", false}),
    CaseNames::ByField(&AdOutcome::name));

// --- the next area --------------------------------------------------------------------------------

TEST_F(Popups, APieceOfTheAreaLevelOpensTheNextLevelAndIsFollowedByThePostcard) {
    // Stops one short of the area level, so the merge below is the first to reach it. Were that
    // level 5, pieces 1 to 4 would be unlocked here and two pieces of level 4 would merge into the
    // 5.
    for (int level = 1; level < game->unlockCarLevel; ++level) game->UnlockCar(level, false);
    PlacePiece(0, game->unlockCarLevel - 1);
    PlacePiece(1, game->unlockCarLevel - 1);
    LevelManager* levels = LevelManager::Instance();
    ASSERT_FALSE(levels->levelSettings[1].unlocked);

    Drag("spot:1", "spot:0");
    backend().StepSeconds(1);
    UnlockPopupController* popup = UnlockPopupController::Instance();
    ASSERT_TRUE(popup->IsShown());
    EXPECT_FALSE(popup->IsPostcardShown());  // first the new piece
    EXPECT_TRUE(levels->levelSettings[1].unlocked);
    EXPECT_TRUE(levels->levelSettings[1].button->activeSelf());

    // One popup shows both pictures in turn: the first close swaps the new piece for the postcard,
    // and only the second gives the board back.
    Close("UnlockPopup");
    ASSERT_TRUE(popup->IsPostcardShown());
    EXPECT_EQ(popup->ShownSprite(), game->unlockArea);
    EXPECT_TRUE(game->areaUnlocked);
    Close("UnlockPopup");
    EXPECT_FALSE(popup->IsShown());
    EXPECT_TRUE(BoardIsBack());
}

TEST_F(Popups, ASaveThatReachedTheAreaLevelShowsThePostcardOnceWhenTheGameStarts) {
    // Includes the area level itself, unlike the loop in the test above, so the level is reached
    // without a merge and the postcard is left for the next start.
    for (int level = 1; level <= game->unlockCarLevel; ++level) game->UnlockCar(level, false);
    Start();
    UnlockPopupController* popup = UnlockPopupController::Instance();
    ASSERT_TRUE(popup->IsPostcardShown());
    EXPECT_TRUE(LevelManager::Instance()->levelSettings[1].unlocked);
    backend().StepSeconds(kOpened);
    Close("UnlockPopup");
    EXPECT_TRUE(BoardIsBack());

    // The postcard has been seen, and that has to outlast another start.
    Start();
    EXPECT_FALSE(UnlockPopupController::Instance()->IsShown());
}

// --- analytics at a level-up ----------------------------------------------------------------------

struct LevelUp {
    const char* name;
    int level;       // the player's level before the merge
    int experience;  // one merge short of the next level
    const char* streamEvent;
    // The complete list expected, so an empty one means that the level-up reports nothing here.
    std::vector<std::string> attribution;
};

void PrintTo(const LevelUp& levelUp, std::ostream* out) {
    *out << "level " << levelUp.level << " with " << levelUp.experience << " experience";
}

class LevelUpAnalytics : public StartedGame, public ::testing::WithParamInterface<LevelUp> {};

TEST_P(LevelUpAnalytics, TheMergeThatLevelsUpReportsTheNewLevel) {
    // Sets the player one merge short of the next level: at level 4 with 9 experience, a single
    // merge makes 10 and raises the level to 5.
    game->currLevel = GetParam().level;
    game->currExp = GetParam().experience;
    BuyAndMergeTwo(1, 0);
    ASSERT_EQ(game->CurrLevel(), GetParam().level + 1);
    std::vector<std::string> stream = AnalyticsEvents(AnalyticsLog::kStreamKind);
    // Counts one event among whatever else the stream holds, while the attribution list below has
    // to match as a whole.
    EXPECT_EQ(std::count(stream.begin(), stream.end(), GetParam().streamEvent), 1);
    EXPECT_EQ(AnalyticsEvents("attribution"), GetParam().attribution);
}

// Levels 5 and 10 are the ones expected in the attribution list; 2 and 6 check that other levels
// stay out of it.
INSTANTIATE_TEST_SUITE_P(Levels, LevelUpAnalytics,
                         ::testing::Values(LevelUp{"Two", 1, 1, "player_Current_Level=2", {}},
                                           LevelUp{"Five", 4, 9, "player_Current_Level=5", {"Level5"}},
                                           LevelUp{"Six", 5, 12, "player_Current_Level=6", {}},
                                           LevelUp{"Ten", 9, 29, "player_Current_Level=10", {"Level10"}}),
                         CaseNames::ByField(&LevelUp::name));

}  // namespace
