/*
 * Drives a running game through losing focus, pausing, quitting and loading scenes, then checks
 * what is left behind: the save file, the reminders, the sound state, the gift box and the
 * pictures on show. Most tests call StartGame("Main"), which skips the start-up scene, then act on
 * the GameController singleton and read results from it or from the recording reminder service.
 * Tests that need the state before the level loads, or two level scenes, build the world
 * themselves. Singletons belong to the loaded scene, so they are fetched again after each load.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/Car.h"
#include "game/board/ParkingController.h"
#include "game/board/ParkingSpot.h"
#include "game/persistence/GameData.h"
#include "tests/game/lifecycle/LifecycleFixture.h"
#include "tests/support/ReturningPlayer.h"

using Quarrystone::Ferrowind::Value;

namespace {

// Scales the coefficient by its power of ten, so coreValue 1.5 with coreExponent 3 gives 1500. A
// value past the range of double becomes infinity.
double Number(const Value& v) {
    return v.coreValue * std::pow(10.0, static_cast<double>(v.coreExponent));
}

// Positive when the reminder lies ahead. The fixture's virtual clock is what lets callers compare
// the result with exact seconds.
double SecondsFromNow(const LocalNotification& n) {
    return GameData::SecondsBetween(engine::Clock::LocalNow(), n.fireDate);
}

// Collects the part before the first bar (title) or after it (body) of each text. Tests look a
// reminder up in the set, so they hold whichever entry was picked.
std::set<std::string> Halves(const std::vector<std::string>& texts, bool title) {
    std::set<std::string> out;
    // A text without a bar goes in whole either way: find returns npos, and npos + 1 wraps round
    // to 0.
    for (const std::string& t : texts)
        out.insert(title ? t.substr(0, t.find('|')) : t.substr(t.find('|') + 1));
    return out;
}

}  // namespace

class GameLifecycle : public LifecycleFixture {};

TEST_F(GameLifecycle, FocusLossThenPauseSavesOnceAndSchedulesOnce) {
    StartGame("Main");
    // With no file at the start, the one found after the focus loss must come from that loss.
    ASSERT_FALSE(engine::FileSystem::Exists(SavePath()));
    // Starting the game may already have cleared reminders, so later counts are compared with this
    // one.
    const int clearsBefore = reminders->cancelAll;

    world->SendApplicationFocus(false);
    ASSERT_TRUE(engine::FileSystem::Exists(SavePath()));
    EXPECT_FALSE(GameController::Instance()->currentFocus);
    EXPECT_EQ(reminders->cancelAll, clearsBefore + 1);
    // A second save would write the file again.
    engine::FileSystem::Delete(SavePath());
    world->SendApplicationPause(true);
    world->SendApplicationFocus(false);
    EXPECT_FALSE(engine::FileSystem::Exists(SavePath()));
    EXPECT_EQ(reminders->cancelAll, clearsBefore + 1);

    // Coming back clears the reminders once, and resuming after that changes nothing.
    world->SendApplicationFocus(true);
    world->SendApplicationPause(false);
    EXPECT_TRUE(GameController::Instance()->currentFocus);
    EXPECT_EQ(reminders->cancelAll, clearsBefore + 2);

    // Pausing alone (no focus loss first) saves too; quitting always does.
    world->SendApplicationPause(true);
    EXPECT_TRUE(engine::FileSystem::Exists(SavePath()));
    // Removed again so that the file found below can only be the one written by quitting.
    engine::FileSystem::Delete(SavePath());
    world->SendApplicationQuit();
    EXPECT_TRUE(engine::FileSystem::Exists(SavePath()));
}

// The default cap of 480 minutes gives 480 x 60 = 28,800 s for the first reminder; the second adds
// a day of 86,400 s, which makes 115,200 s.
TEST_F(GameLifecycle, IdleRemindersAtTheCapAndADayLaterWithTextsSplitAtTheBar) {
    StartGame("Main");
    GameController* game = GameController::Instance();
    ASSERT_EQ(game->timeCapInMinutes, 480);
    game->ScheduleIdleNotifications();
    ASSERT_EQ(reminders->scheduled.size(), 2u);
    // These references point into the recorder's vector, so nothing may schedule or cancel until
    // the last check.
    const LocalNotification& full = reminders->scheduled[0];
    const LocalNotification& later = reminders->scheduled[1];
    EXPECT_DOUBLE_EQ(SecondsFromNow(full), 28800);
    EXPECT_DOUBLE_EQ(SecondsFromNow(later), 115200);
    EXPECT_TRUE(Halves(game->idleEarningsText, true).count(full.contentTitle)) << full.contentTitle;
    EXPECT_TRUE(Halves(game->idleEarningsText, false).count(full.alertBody)) << full.alertBody;
    EXPECT_TRUE(Halves(game->idleEarningsReminderText, true).count(later.contentTitle)) << later.contentTitle;
    EXPECT_TRUE(Halves(game->idleEarningsReminderText, false).count(later.alertBody)) << later.alertBody;
    EXPECT_NE(full.tag, later.tag);
}

TEST_F(GameLifecycle, AReminderShorterThanThreeMinutesIsDropped) {
    StartGame("Main");
    GameController* game = GameController::Instance();
    struct Case {
        float capMinutes;
        double firstSeconds;  // 0: not scheduled
    };
    for (Case c : {Case{2.9f, 0}, Case{3.0f, 180}, Case{10, 600}}) {
        // Emptied by hand so that the count below covers this pass alone.
        reminders->scheduled.clear();
        game->timeCapInMinutes = c.capMinutes;
        game->ScheduleIdleNotifications();
        const size_t expected = c.firstSeconds > 0 ? 2 : 1;
        ASSERT_EQ(reminders->scheduled.size(), expected) << c.capMinutes;
        if (c.firstSeconds > 0) {
            EXPECT_DOUBLE_EQ(SecondsFromNow(reminders->scheduled[0]), c.firstSeconds);
        }
        // The day-later reminder is always long enough.
        EXPECT_NEAR(SecondsFromNow(reminders->scheduled.back()), c.capMinutes * 60 + 86400, 1.0);
    }
}

TEST_F(GameLifecycle, NothingRacingMeansNoIdleReminderOnLeaving) {
    StartGame("Main");
    // The same start yields reminders when ScheduleIdleNotifications is called directly, so the
    // check for an earning board belongs to the path taken on leaving.
    ASSERT_EQ(Number(ParkingController::Instance()->GetCurrentTotalCurrencyPerSecond()), 0);
    world->SendApplicationFocus(false);
    EXPECT_TRUE(reminders->scheduled.empty());
}

TEST_F(GameLifecycle, SoundOffIsAppliedOnTheLevelSceneAndNotOnTheStartUpScene) {
    // Stored before the world exists, so the settings menu finds the sound already off when its
    // scene comes up.
    engine::Settings::SetInt(FoldoutMenu::SfxKey, 0);
    // StartGame would step three frames and be past the start-up scene, so the world is built here
    // and stepped by hand.
    world = std::make_unique<engine::World>();
    GameScenes::RegisterAll(*world);
    world->scenes().Register(LevelSceneBuilder::kMainScene, LevelSceneBuilder::kMainBuildIndex,
                             [](engine::World& w) { BuildLevel(w, LevelSceneBuilder::kMainScene); });
    ASSERT_TRUE(world->scenes().LoadSceneImmediate(GameScenes::kStartScene));
    EXPECT_EQ(world->scenes().GetActiveScene().buildIndex, 1);
    EXPECT_FALSE(engine::Audio::IsMuted());
    // The start-up scene loads the first level at the end of its first frame.
    Step(2);
    EXPECT_EQ(world->scenes().GetActiveScene().buildIndex, 2);
    EXPECT_TRUE(engine::Audio::IsMuted());
    FoldoutMenu* menu = FoldoutMenu::Instance();
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->sfxButtons.empty());
    EXPECT_EQ(menu->sfxButtons[0]->sprite().name, menu->inactiveSFX.name);
}

TEST_F(GameLifecycle, TheStartUpGiftIsFourWrappedPiecesOnAFreshSecondLevelOnly) {
    world = std::make_unique<engine::World>();
    // The scene name is captured by value because the builder runs long after this loop variable
    // is gone.
    for (const char* scene : {LevelSceneBuilder::kMainScene, LevelSceneBuilder::kSecondScene})
        world->scenes().Register(scene, std::string(scene) == "Main" ? 2 : 3,
                                 [scene](engine::World& w) { BuildLevel(w, scene); });
    struct Case {
        const char* scene;
        int gifts;
    };
    for (Case c : {Case{"Main", 0}, Case{"A2_Main", 4}}) {
        ASSERT_TRUE(world->scenes().LoadSceneImmediate(c.scene));
        Step(2);
        EXPECT_EQ(ParkingController::Instance()->GetCarCount(), c.gifts) << c.scene;
        EXPECT_EQ(GameController::Instance()->CarsOwned(), c.gifts) << c.scene;
        // Nothing was bought: the price has not moved.
        EXPECT_EQ(GameController::Instance()->carsBought[0], 0) << c.scene;
    }
    // Back on the second level after a save: it has pieces, so no new gift.
    world->SendApplicationQuit();
    // Loading the other level first makes the second one come up anew from its save instead of
    // staying as it was.
    ASSERT_TRUE(world->scenes().LoadSceneImmediate("Main"));
    ASSERT_TRUE(world->scenes().LoadSceneImmediate("A2_Main"));
    Step(2);
    EXPECT_EQ(ParkingController::Instance()->GetCarCount(), 4);
}

// The first wait is about 120 s, counted only from level 3: the 130 s before it add nothing, 119 s
// are too few and 121 s are enough. After the reward 31 s suffice, with currentTimer_1 at 30.
TEST_F(GameLifecycle, GiftBoxOneWaitsForLevelThreeAndRestartsAfterItsReward) {
    ReturningPlayer player("Main");  // the box also waits for the tutorial
    StartGame("Main");
    GameController* game = GameController::Instance();
    auto* box = world->Create("Box1");
    // Starts hidden, so that seeing it active later proves the timer showed it.
    box->SetActive(false);
    game->button = {world->Create("Box0"), box, world->Create("Box2")};
    game->currentTimer_1 = 30;
    // The cast drops the fraction of a frame, so the stepped time never exceeds the seconds asked
    // for.
    Step(static_cast<int>(130 / kFrame));
    EXPECT_FALSE(game->canEarn_1) << "levels 1 and 2 never show the box";
    game->CurrLevel(3);
    Step(static_cast<int>(119 / kFrame));
    EXPECT_FALSE(box->activeSelf());
    Step(static_cast<int>(2 / kFrame));
    EXPECT_TRUE(game->canEarn_1);
    EXPECT_TRUE(box->activeSelf());
    EXPECT_EQ(game->currentShowButtonCount, 1);
    // The reward is taken: the popup names the box and restarts its timer.
    game->currentID = 1;
    game->ResetTimer();
    Step();
    EXPECT_FALSE(box->activeSelf());
    EXPECT_EQ(game->currentID, -1);
    EXPECT_EQ(game->currentShowButtonCount, 0);
    Step(static_cast<int>(31 / kFrame));
    EXPECT_TRUE(box->activeSelf());
}

TEST_F(GameLifecycle, BoxCoinsFollowPlayerLevelAndHighestPiece) {
    StartGame("Main");
    GameController* game = GameController::Instance();
    game->CurrLevel(4);
    // Unlocks piece levels in order up to 6, because the highest one raises the reward.
    for (int level = 1; level <= 6; ++level) game->UnlockCar(level, false);
    // Both amounts are multiplied by 28 at player level 4: 10,000 x 28 = 280,000 and 50,000 x 28 =
    // 1,400,000.
    EXPECT_EQ(game->BoxCoins(10000), 280000);
    EXPECT_EQ(game->BoxCoins(50000), 1400000);
}

// Language 0 takes the first sprite list and 1 the second; the others tried (2, 3 and 9) share the
// third. The caption has no groups and uses the language as its index.
TEST_F(GameLifecycle, TitlePicturesFollowTheLanguageGroup) {
    StartGame("Main");
    GameController* game = GameController::Instance();
    auto* title = world->Create("Title")->AddComponent<engine::Image>();
    game->titleImage = {title};
    game->usaSprites = {"icons/star"};
    game->chinaSprites = {"icons/coin"};
    game->fantiSprites = {"icons/gift_golden"};
    auto* caption = world->Create("PerSecond")->AddComponent<engine::Text>();
    game->persecondText = caption;
    // Ten entries, because language 9 below reads the last one.
    game->persecondARRY = {"/sec", "/秒", "/秒.", "/s", "/Sek", "/sec", "/秒", "/seg", "/сек", "/seg"};
    struct Case {
        int language;
        const char* sprite;
    };
    FoldoutMenu* menu = FoldoutMenu::Instance();
    for (Case c : {Case{0, "icons/star"}, Case{1, "icons/coin"}, Case{2, "icons/gift_golden"},
                   Case{3, "icons/gift_golden"}, Case{9, "icons/gift_golden"}}) {
        // Only the field changes; the controller picks the new language up during the next frame.
        menu->laguaID = c.language;
        Step();
        EXPECT_EQ(title->sprite().name, c.sprite) << c.language;
        EXPECT_EQ(caption->text, game->persecondARRY[static_cast<size_t>(c.language)]) << c.language;
    }
}

TEST_F(GameLifecycle, UpgradeShowPlacesBothPiecesThenTheNewOneAlone) {
    StartGame("Main");
    GameController* game = GameController::Instance();
    auto* show = world->Create("DragonUnlockShow");
    // Child index equals piece level, so showing level 1 uses children 1 and 2. They start hidden
    // so that each activation can be seen.
    for (int i = 0; i < 3; ++i)
        world->Create("Level" + std::to_string(i), show->transform())->SetActive(false);
    game->dragonUnlockShow = show;
    const float y = game->transform()->localPosition().y;
    auto child = [show](int i) { return show->transform()->GetChild(i); };
    game->ShowUpgradeDragon(1);
    EXPECT_TRUE(child(1)->gameObject()->activeSelf());
    EXPECT_TRUE(child(2)->gameObject()->activeSelf());
    EXPECT_EQ(child(1)->localPosition().x, -1);
    EXPECT_EQ(child(2)->localPosition().x, 1.5f);
    EXPECT_EQ(child(2)->localPosition().y, y);
    // The old piece goes away while the new one moves from 1.5 to the centre and grows to 1.4;
    // closing then hides it and returns its scale to 0.7.
    game->OnComplteDragonshow(1);
    EXPECT_FALSE(child(1)->gameObject()->activeSelf());
    EXPECT_EQ(child(2)->localPosition().x, 0);
    EXPECT_EQ(child(2)->localScale().x, 1.4f);
    game->CloseDragonShow(1);
    EXPECT_FALSE(child(2)->gameObject()->activeSelf());
    EXPECT_EQ(child(2)->localScale().y, 0.7f);
    // The last level has no next piece: nothing breaks.
    game->ShowUpgradeDragon(2);
    game->CloseDragonShow(2);
}

TEST_F(GameLifecycle, BreakingAnEggTellsEverySubscriber) {
    StartGame("Main");
    int heard = 0;
    // Adding 1 and 10 tells the subscribers apart: 11 means both ran, while 1 or 10 would name the
    // only one that did.
    GameController::DragonEggBreakEvent.push_back([&heard] { ++heard; });
    GameController::DragonEggBreakEvent.push_back([&heard] { heard += 10; });
    GameController::Instance()->DragonEggBreakAction();
    // The event list is static and outlives the test, but its callbacks refer to the local
    // counter, so they must be removed here.
    GameController::DragonEggBreakEvent.clear();
    EXPECT_EQ(heard, 11);
    GameController::Instance()->DragonEggBreakAction();  // none subscribed
}

TEST_F(GameLifecycle, AGameControllerTakesItsLevelsIndicatorReasonWhenItWakes) {
    // Starts from the first scene because "Main" alone would bring no level manager.
    StartGame();
    LevelManager::Instance()->levelSettings[0].notificationReason = NotificationReason::HypermodeFinished;
    // The reason was changed after the first controller woke, so the level is loaded again to
    // create one that reads it.
    ASSERT_TRUE(world->scenes().LoadSceneImmediate(LevelSceneBuilder::kMainScene));
    GameController* game = GameController::Instance();
    EXPECT_EQ(game->notificationReason, NotificationReason::HypermodeFinished);
    EXPECT_EQ(game->hypermodeIndicatorTimer, game->hypermodeIndicatorTime);
}
