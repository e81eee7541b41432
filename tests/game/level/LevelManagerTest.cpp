/*
 * Drives LevelManager through focus changes, unlocks, level switches, indicator timers and
 * restarts, then checks its records, its stored data and what it shows. A typical test builds a
 * manager with MakeManager, brings in a scene with Load or Enter, moves time and reads the
 * manager's public state. Time comes in two kinds: Clock::Advance moves the clock that stamps
 * focus records, while Frames and RealSeconds step the world and with it fades and timers. A level
 * scene has to be in before focus is reported, because focus in a start-up scene leaves no record.
 * The fixture is rebuilt for each test, so a restart is played out within one test by destroying
 * the manager and making another.
 */
#include "game/level/LevelManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/level/GameController.h"
#include "game/persistence/PackedDateTime.h"
#include "game/persistence/SaveDataUtility.h"
#include "tests/support/FrameTime.h"
#include "tests/support/FreshDataFolder.h"

namespace {

using engine::DateTime;

// Two start-up scenes and three level scenes, each level with its own game
// controller, a fresh data folder and a virtual clock at 2024-01-01 10:00.
class LevelManagerTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::Clock::UseVirtualClock(DateTime::FromCalendar({2024, 1, 1, 10, 0, 0}), 0);
        world.scenes().Register("Boot", 0, [](engine::World&) {});
        world.scenes().Register("Start", 1, [](engine::World&) {});
        // Only the first element names std::pair. It fixes the element type of the list, and the
        // other braces convert to it.
        for (auto [name, index] : {std::pair{"Main", 2}, {"A2_Main", 3}, {"C_Main", 4}})
            world.scenes().Register(name, index, [](engine::World& w) {
                // The controller is created by the scene's own loader, so
                // GameController::Instance() can be used only after one of these three scenes has
                // been loaded.
                w.Create("GameController")->AddComponent<GameController>();
            });
    }
    // The clock is switched through static functions, so a virtual clock left in place would
    // outlast this fixture and reach the tests that follow.
    void TearDown() override { engine::Clock::UseRealClock(); }

    // What a test says about one level before the manager wakes. The flag is only the starting
    // value: stored unlocks can turn false into true, which the restart tests rely on.
    struct Level {
        const char* scene;
        bool unlocked;
    };

    // A manager with one button and one indicator per level and a loading screen, woken and started.
    LevelManager* MakeManager(std::vector<Level> levels = {{"Main", true}, {"A2_Main", false}}) {
        engine::GameObject* object = world.Create("LevelManager");
        // Kept inactive while it is put together. Otherwise the manager could wake as soon as the
        // component is added, with no level settings and no loading screen.
        object->SetActive(false);
        auto* manager = object->AddComponent<LevelManager>();
        for (const Level& level : levels) {
            LevelSetting setting;
            setting.sceneName = level.scene;
            setting.unlocked = level.unlocked;
            setting.button = world.Create(std::string("Button_") + level.scene, object->transform());
            setting.NotificationIcon = world.Create(std::string("Icon_") + level.scene, object->transform());
            manager->levelSettings.push_back(setting);
        }
        engine::GameObject* screen = world.Create("LoadingScreen", object->transform());
        manager->loadingScreenGroup = screen->AddComponent<engine::CanvasGroup>();
        engine::GameObject* background = world.Create("Background", screen->transform());
        manager->LoadingScreenBackground = background->AddComponent<engine::Image>();
        // Waking comes here, after levelSettings and the loading screen are filled in. Files or
        // settings that the manager should find at start must therefore be written before
        // MakeManager is called.
        object->SetActive(true);
        world.Step(kFrame);
        return manager;
    }

    // Puts the scene in directly, without the manager's button, fade or loading screen.
    void Load(const std::string& scene) { world.scenes().LoadSceneImmediate(scene); }
    // A level scene in, and its game controller reporting the focus it starts with.
    void Enter(LevelManager* manager, const std::string& scene) {
        Load(scene);
        manager->OnApplicationFocus(true);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }
    // Steps in quarter seconds and rounds up to a whole step: 1.5 takes six steps, 0.3 takes two.
    // The small tolerance keeps a rounding error in the argument from adding one step too many.
    void RealSeconds(double seconds) {
        for (double t = 0; t < seconds - 1e-6; t += 0.25) world.Step(0.25f);
    }
    // An empty reference counts as not shown, so EXPECT_FALSE(Shown(x)) also passes when the
    // object was never assigned.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }

    // Declared before the world, so it is built first and destroyed last. The data folder is still
    // there while the world is being torn down.
    FreshDataFolder dir;
    engine::World world;
};

// Two focus records the given number of seconds apart. firstFocus is the state in the first record
// and the second holds the opposite, so false stands for time away and true for time in the game.
struct SpanCase {
    bool firstFocus;
    double seconds;
    double active;
    double idle;
};

// The limit itself belongs to idle: 179 seconds away count as 179 active, 180 as 180 idle. Time
// that starts with a gain of focus has no such limit. One manager serves all the cases because
// CalulateEarnings empties the list, which the last check of each round confirms; leftover records
// would add to the next case's sums.
TEST_F(LevelManagerTest, SpansBetweenFocusRecordsAreActiveOrIdle) {
    const SpanCase cases[] = {
        {false, 179, 179, 0},   // back within three minutes: the game counts as open
        {false, 180, 0, 180},   // three minutes or more closed: idle
        {true, 3600, 3600, 0},  // gained then lost: open the whole hour
        {true, 10, 10, 0},
    };
    LevelManager* manager = MakeManager();
    Load("Main");
    for (const SpanCase& c : cases) {
        manager->FocusChanged(c.firstFocus);
        engine::Clock::Advance(c.seconds);
        manager->FocusChanged(!c.firstFocus);
        const Earnings earnings = manager->CalulateEarnings("Main");
        EXPECT_DOUBLE_EQ(earnings.totalActiveSeconds, c.active) << c.seconds;
        EXPECT_DOUBLE_EQ(earnings.totalIdleSeconds, c.idle) << c.seconds;
        EXPECT_TRUE(manager->levelSaveData.levelData.Find("Main")->list.empty());
    }
}

// The machine's zone for one test: central European time with its daylight-saving rules.
class CentralEuropeanZone {
  public:
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may no longer be valid once the variable changes.
    CentralEuropeanZone() {
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
        // In this notation the sign counts westwards, so CET-1 is one hour ahead of UTC. Summer
        // time runs from the last Sunday in March to the last Sunday in October.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        // Makes the C library read TZ again; changing the variable alone need not affect later
        // conversions.
        tzset();
    }
    ~CentralEuropeanZone() {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    // Empty when TZ was not set at all. The destructor then removes the variable, since an empty
    // TZ is not the same as none.
    std::optional<std::string> saved_;
};

// One loss and one later-listed gain of focus as a wall clock would show them, with the idle
// seconds expected between the two.
struct AwayCase {
    const char* name;
    engine::CalendarTime lost;  // local readings of the two records
    engine::CalendarTime gained;
    double idle;
};

// A daylight-saving change between two records once paid an hour too much or too little: the
// local readings of 01:00 and 04:00 are two hours apart in spring and four in autumn. A gain of
// focus stamped before the loss (the clock set back) is time that never ran.
TEST_F(LevelManagerTest, TimeAwayIsCountedBetweenUtcInstants) {
    // In spring 01:00 is 00:00 UTC and 04:00, already summer time, is 02:00 UTC: two hours. In
    // autumn 01:00 is still summer time, 23:00 UTC of the day before, and 04:00 is 03:00 UTC: four
    // hours.
    const AwayCase cases[] = {
        {"SpringForward", {2024, 3, 31, 1, 0, 0}, {2024, 3, 31, 4, 0, 0}, 2 * 3600},
        {"FallBack", {2024, 10, 27, 1, 0, 0}, {2024, 10, 27, 4, 0, 0}, 4 * 3600},
        {"NoChange", {2024, 6, 1, 1, 0, 0}, {2024, 6, 1, 4, 0, 0}, 3 * 3600},
        {"ClockSetBack", {2024, 6, 1, 4, 0, 0}, {2024, 6, 1, 1, 0, 0}, 0},
    };
    LevelManager* manager = MakeManager();
    Load("Main");
    // A local object, so the machine's zone comes back when the test ends, also after a failed
    // assertion that returns early.
    CentralEuropeanZone zone;
    engine::Clock::UseRealClock();
    for (const AwayCase& c : cases) {
        const auto packed = [](const engine::CalendarTime& local) {
            return PackedDateTime::Pack(DateTime::FromCalendar(local, engine::DateTimeKind::Local));
        };
        // The records are written straight into the list, not through FocusChanged, so that their
        // stamps can be chosen freely, including a gain earlier than its loss.
        manager->levelSaveData.levelData.Find("Main")->list = {{packed(c.lost), false},
                                                               {packed(c.gained), true}};
        const Earnings earnings = manager->CalulateEarnings("Main");
        EXPECT_DOUBLE_EQ(earnings.totalIdleSeconds, c.idle) << c.name;
        // Matters most for ClockSetBack: minus three hours is below the three-minute limit, yet it
        // must not be paid as active time either.
        EXPECT_DOUBLE_EQ(earnings.totalActiveSeconds, 0) << c.name;
    }
}

// A span needs two records. A single one is thrown away with the rest of the list, so it cannot
// become the start of a span measured later.
TEST_F(LevelManagerTest, OneRecordOrNoneYieldsNothingAndEmptiesTheList) {
    LevelManager* manager = MakeManager();
    Load("Main");
    EXPECT_DOUBLE_EQ(manager->CalulateEarnings("Main").totalActiveSeconds, 0);
    manager->FocusChanged(true);
    const Earnings earnings = manager->CalulateEarnings("Main");
    EXPECT_DOUBLE_EQ(earnings.totalActiveSeconds + earnings.totalIdleSeconds, 0);
    EXPECT_TRUE(manager->levelSaveData.levelData.Find("Main")->list.empty());
}

// A loss of focus is recorded for every unlocked level, not just the one on screen, so the others
// can count their time as well. The remaining hypermode goes only to the level being played, here
// A2_Main. The level data file and the settings are both written in the same step.
TEST_F(LevelManagerTest, LossOfFocusRecordsUnlockedLevelsKeepsHypermodeAndWritesBothStores) {
    LevelManager* manager = MakeManager({{"Main", true}, {"A2_Main", true}, {"C_Main", false}});
    manager->hypermodeDurationSource = [] { return 42.5f; };
    Enter(manager, "A2_Main");
    // Sets the loss one minute after the gain, which gives the 10:01:00 stamp checked below.
    engine::Clock::Advance(60);
    world.SendApplicationFocus(false);
    // A reference, not a copy, so the check after the second loss reads the manager's current
    // records.
    const auto& map = manager->levelSaveData.levelData;
    ASSERT_EQ(map.Find("Main")->list.size(), 2u);
    EXPECT_TRUE(map.Find("Main")->list[0].focus);
    EXPECT_FALSE(map.Find("Main")->list[1].focus);
    EXPECT_EQ(
        map.Find("Main")->list[1].dateTimeString,
        PackedDateTime::Pack(DateTime::FromCalendar({2024, 1, 1, 10, 1, 0}, engine::DateTimeKind::Local)));
    EXPECT_TRUE(map.Find("C_Main")->list.empty());
    EXPECT_FLOAT_EQ(map.Find("A2_Main")->hyperModeLeft, 42.5f);
    EXPECT_FLOAT_EQ(map.Find("Main")->hyperModeLeft, 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "LevelData"));
    EXPECT_EQ(engine::Settings::GetInt("UnlockedLevel_0"), 1);
    EXPECT_EQ(engine::Settings::GetInt("UnlockedLevel_1"), 1);
    // A locked level gets no key at all rather than a key holding 0.
    EXPECT_FALSE(engine::Settings::HasKey("UnlockedLevel_2"));
    EXPECT_EQ(engine::Settings::GetInt("LevelManagerSaveExistsKey"), 1);

    world.SendApplicationPause(true);  // the same loss again: nothing new
    EXPECT_EQ(map.Find("Main")->list.size(), 2u);
}

// Neither a gain nor a loss counts in Start, and the loss does not trigger a save: the key that
// marks existing settings is still missing afterwards.
TEST_F(LevelManagerTest, StartUpScenesRecordNothing) {
    LevelManager* manager = MakeManager();
    Load("Start");
    world.SendApplicationFocus(true);
    world.SendApplicationFocus(false);
    EXPECT_TRUE(manager->levelSaveData.levelData.Find("Main")->list.empty());
    EXPECT_FALSE(engine::Settings::HasKey("LevelManagerSaveExistsKey"));
}

// Unlock flags by level index before and after the update, with the highest car level reached in
// the scene being played.
struct UnlockCase {
    const char* playing;
    std::vector<bool> before;
    int highestCarLevel;
    std::vector<bool> after;
};

TEST_F(LevelManagerTest, UnlocksOnlyTheLevelRightAfterTheOneBeingPlayed) {
    const UnlockCase cases[] = {
        {"Main", {true, false, false}, 14, {true, true, false}},
        {"Main", {true, false, false}, 13, {true, false, false}},
        {"Main", {true, true, false}, 20, {true, true, false}},  // level 2 is not after Main
        {"A2_Main", {true, true, false}, 14, {true, true, true}},
        {"C_Main", {true, true, true}, 20, {true, true, true}},  // the last level has no next one
    };
    for (const UnlockCase& c : cases) {
        LevelManager* manager =
            MakeManager({{"Main", c.before[0]}, {"A2_Main", c.before[1]}, {"C_Main", c.before[2]}});
        Load(c.playing);
        GameController* game = GameController::Instance();
        ASSERT_NE(game, nullptr);
        // The requirement is read from the controller of the loaded level. Reaching it exactly is
        // enough: 14 unlocks the next level and 13 does not.
        game->unlockCarLevel = 14;
        game->highestCarLevelUnlock = c.highestCarLevel;
        manager->UpdateUnlockRequirements();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(manager->levelSettings[i].unlocked, c.after[i]) << c.playing << " " << i;
        // A manager made while another one lives removes itself, so the old one has to be gone
        // before the next case. The frame after Destroy lets the removal finish.
        engine::Destroy(manager->gameObject());
        Frames(1);
    }
}

// With a single unlocked level there is nowhere to switch to, so even that level's button stays
// hidden. Once a second one is unlocked both appear, and the locked third stays hidden.
TEST_F(LevelManagerTest, ButtonsShowOnlyWithTwoUnlockedLevels) {
    LevelManager* manager = MakeManager({{"Main", true}, {"A2_Main", false}, {"C_Main", false}});
    for (const LevelSetting& s : manager->levelSettings) EXPECT_FALSE(Shown(s.button));
    manager->levelSettings[1].unlocked = true;
    // Changing the flag by hand shows nothing yet; the buttons follow when this is called.
    manager->UpdateButtons();
    EXPECT_TRUE(Shown(manager->levelSettings[0].button));
    EXPECT_TRUE(Shown(manager->levelSettings[1].button));
    EXPECT_FALSE(Shown(manager->levelSettings[2].button));
    EXPECT_TRUE(Shown(manager->levelSettings[1].NotificationIcon));
}

TEST_F(LevelManagerTest, PressingTheLevelBeingPlayedOnlyHidesItsIndicator) {
    LevelManager* manager = MakeManager({{"Main", true}, {"A2_Main", true}});
    Load("Main");
    ASSERT_TRUE(Shown(manager->levelSettings[0].NotificationIcon));
    // The level's game controller has recorded its start; the press itself records nothing.
    const size_t records = manager->levelSaveData.levelData.Find("Main")->list.size();
    manager->LevelButtonPressed(0);
    EXPECT_FALSE(Shown(manager->levelSettings[0].NotificationIcon));
    EXPECT_TRUE(manager->levelSettings[0].hasBeenClicked);
    EXPECT_FALSE(manager->isLoading);
    EXPECT_EQ(manager->levelSaveData.levelData.Find("Main")->list.size(), records);
    // More than twice the 25 frames after which the switching test finds its new scene, so a load
    // started by mistake would have shown up by now.
    Frames(60);
    EXPECT_EQ(world.scenes().GetActiveScene().name, "Main");
}

// The press sets isLoading and currentLevel, shows the background and records the loss of focus at
// once. The scene change follows only after the screen has faded in, and isLoading rejects further
// presses until then.
TEST_F(LevelManagerTest, SwitchingLevelsFadesLoadsAndIgnoresPressesMeanwhile) {
    LevelManager* manager = MakeManager({{"Main", true}, {"A2_Main", true}});
    Enter(manager, "Main");
    manager->LevelButtonPressed(1);
    EXPECT_TRUE(manager->isLoading);
    EXPECT_EQ(manager->currentLevel, 1);
    EXPECT_TRUE(manager->LoadingScreenBackground->gameObject()->activeSelf());
    ASSERT_EQ(manager->levelSaveData.levelData.Find("Main")->list.size(), 2u);  // then the loss of focus
    manager->LevelButtonPressed(0);
    EXPECT_EQ(manager->currentLevel, 1);

    Frames(15);
    EXPECT_FLOAT_EQ(manager->loadingScreenGroup->alpha, 1);
    Frames(10);  // past 0.7 s: the new scene is in
    EXPECT_EQ(world.scenes().GetActiveScene().name, "A2_Main");
    // The flag drops as soon as the new scene is in, while the loading screen is still covering
    // it. The fade-out that follows does not block presses.
    EXPECT_FALSE(manager->isLoading);
    Frames(30);  // delay and fade-out
    EXPECT_FALSE(manager->LoadingScreenBackground->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(manager->loadingScreenGroup->alpha, 0);
}

// A hypermodeLeft of 0 means that no hypermode is running, not that it ends at once. The reason
// stays None when the crate wait decides.
struct IndicatorCase {
    float hypermodeLeft;
    double lightsAfter;
    NotificationReason reason;
};

// The crate wait is 120 seconds throughout. With 30 seconds of hypermode left the indicator lights
// after 30, with 200 left the crate wait is sooner, and with none left the crate wait is the only
// candidate.
TEST_F(LevelManagerTest, IndicatorLightsAfterCrateWaitOrHypermodeWhicheverIsSooner) {
    const IndicatorCase cases[] = {
        {30, 30, NotificationReason::HypermodeFinished},
        {200, 120, NotificationReason::None},
        {0, 120, NotificationReason::None},
    };
    for (const IndicatorCase& c : cases) {
        LevelManager* manager = MakeManager({{"Main", true}, {"A2_Main", true}});
        // The lambda refers to the loop's case instead of copying it, which holds because the
        // manager is destroyed before the round ends.
        manager->hypermodeDurationSource = [&c] { return c.hypermodeLeft; };
        manager->crateWaitSource = [] { return std::optional<float>(120); };
        // A clicked level has its indicator off, so the timer has something to switch on. When it
        // fires it also clears this flag.
        manager->levelSettings[0].hasBeenClicked = true;
        manager->UpdateButtons();
        world.time().timeScale = 2;  // hypermode speeds the game, not this timer
        // Passing 1 sets the timer on level 0, the other entry in the list.
        manager->SetIndicatorTimers(1);
        EXPECT_EQ(manager->levelSettings[0].notificationReason, c.reason) << c.hypermodeLeft;
        // Checks both sides of the moment: for 30 seconds the indicator is still dark at 29 and
        // lit at 30.5.
        RealSeconds(c.lightsAfter - 1);
        EXPECT_FALSE(Shown(manager->levelSettings[0].NotificationIcon)) << c.hypermodeLeft;
        RealSeconds(1.5);
        EXPECT_TRUE(Shown(manager->levelSettings[0].NotificationIcon)) << c.hypermodeLeft;
        EXPECT_FALSE(manager->levelSettings[0].hasBeenClicked);
        // The world is shared by all the cases, so the doubled speed must not carry over into the
        // next one.
        world.time().timeScale = 1;
        engine::Destroy(manager->gameObject());
        Frames(1);
    }
}

// No crate wait or hypermode source is set here, so there is nothing to wait for and no routine is
// started.
TEST_F(LevelManagerTest, NoDropControllerMeansNoIndicatorTimer) {
    LevelManager* manager = MakeManager({{"Main", true}, {"A2_Main", true}});
    manager->SetIndicatorTimers(1);
    EXPECT_TRUE(manager->crateDropRoutines.empty());
}

TEST_F(LevelManagerTest, LevelDataAndUnlocksSurviveARestart) {
    {
        LevelManager* manager = MakeManager({{"Main", true}, {"A2_Main", false}});
        Enter(manager, "Main");
        // Empties the list of the gain that Enter recorded. The loss below is then the only record
        // saved, which is why one is expected after the restart.
        manager->CalulateEarnings("Main");
        manager->levelSettings[1].unlocked = true;
        world.SendApplicationFocus(false);
        engine::Clock::Advance(600);
        engine::Destroy(manager->gameObject());
        Frames(1);
    }
    LevelManager* manager = MakeManager({{"Main", true}, {"A2_Main", false}});
    // The new manager was given false for this level, so true can only have come from storage.
    EXPECT_TRUE(manager->levelSettings[1].unlocked);
    const auto* main = manager->levelSaveData.levelData.Find("Main");
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(main->list.size(), 1u);
    EXPECT_FALSE(main->list[0].focus);
    Load("Main");
    manager->FocusChanged(true);
    // The loss was saved before the restart and the gain comes 600 seconds later. That is beyond
    // the three-minute limit, so all of it is idle.
    EXPECT_DOUBLE_EQ(manager->CalulateEarnings("Main").totalIdleSeconds, 600);
}

// A damaged settings.json is kept aside and the game starts with empty settings: the second
// level stays unlocked and the level data is loaded, not replaced by empty records.
TEST_F(LevelManagerTest, ADamagedSettingsFileKeepsTheSecondLevelAndTheLevelData) {
    {
        LevelManager* manager = MakeManager({{"Main", true}, {"A2_Main", false}});
        Enter(manager, "Main");
        manager->levelSettings[1].unlocked = true;
        // Writes the unlock and the records to LevelData as well as to the settings, so the file
        // alone can bring them back later.
        world.SendApplicationFocus(false);
        engine::Destroy(manager->gameObject());
        Frames(1);
    }
    // Damaged, and its last good copy too: only the level data knows the level was unlocked.
    TempFolder::Write(dir / engine::Settings::kFileName, "{\"UnlockedLevel_1\": 1,");
    TempFolder::Write(dir / (std::string(engine::Settings::kFileName) + ".previous"), "{\"Unlo");
    engine::Settings::Open(dir.str());
    // Makes sure that the settings really are lost; otherwise the checks below could pass without
    // using the level data.
    ASSERT_FALSE(engine::Settings::HasKey("LevelManagerSaveExistsKey"));
    LevelManager* manager = MakeManager({{"Main", true}, {"A2_Main", false}});
    EXPECT_TRUE(manager->levelSettings[1].unlocked);
    ASSERT_NE(manager->levelSaveData.levelData.Find("Main"), nullptr);
    // The gain from Enter and the loss before the restart, both still there.
    EXPECT_EQ(manager->levelSaveData.levelData.Find("Main")->list.size(), 2u);
}

// The level data as the game wrote it before it kept the unlocks there too: the second level
// has focus records, so it was unlocked, and a lost settings file does not relock it.
TEST_F(LevelManagerTest, TodaysLevelDataWithoutSettingsKeepsTheSecondLevel) {
    // The file has to be in place before MakeManager, as the manager reads it on waking. No
    // settings are written, so the records are the only sign of the unlock.
    std::filesystem::copy_file(MD_SOURCE_DIR "/tests/fixtures/saves/today/LevelData", dir / "LevelData");
    LevelManager* manager = MakeManager({{"Main", true}, {"A2_Main", false}});
    EXPECT_TRUE(manager->levelSettings[1].unlocked);
    EXPECT_EQ(manager->levelSaveData.levelData.Find("Main")->list.size(), 1u);
    EXPECT_EQ(manager->levelSaveData.levelData.Find("A2_Main")->list.size(), 5u);
}

// Unreadable level data must neither stop the game nor be overwritten. It is moved to a name
// beginning with "LevelData.", the levels get new records, and the next loss of focus writes a
// file that loads again.
TEST_F(LevelManagerTest, ACorruptLevelDataFileIsKeptAsideAndTheLevelsStartAfresh) {
    engine::Settings::SetInt("LevelManagerlevelDataExistsKey", 1);
    TempFolder::Write(dir / "LevelData", "this is not a save file");
    LevelManager* manager = MakeManager();
    EXPECT_EQ(manager->levelSaveData.levelData.Keys(), (std::vector<std::string>{"Main", "A2_Main"}));
    EXPECT_FALSE(std::filesystem::exists(dir / "LevelData"));
    int keptAside = 0;
    // The dot in the prefix leaves out a plain LevelData, so only files that were moved aside are
    // counted.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().filename().string().starts_with("LevelData.")) ++keptAside;
    EXPECT_EQ(keptAside, 1);
    Enter(manager, "Main");
    world.SendApplicationFocus(false);
    EXPECT_TRUE(SaveDataUtility::Load<LevelSaveData>("/LevelData").has_value());
}

TEST_F(LevelManagerTest, LoadingAddsScenesTheFileDoesNotKnow) {
    LevelSaveData old;
    // One record with stamp 1 and focus gained, and 3 seconds of hypermode. A2_Main is left out on
    // purpose, as in a file saved before that level existed.
    old.levelData.Set("Main", {{{1, true}}, 3});
    SaveDataUtility::Save("/LevelData", old);
    engine::Settings::SetInt("LevelManagerlevelDataExistsKey", 1);
    LevelManager* manager = MakeManager();
    EXPECT_EQ(manager->levelSaveData.levelData.Keys(), (std::vector<std::string>{"Main", "A2_Main"}));
    // Adding the unknown scene must leave the entry that was loaded as it was.
    EXPECT_FLOAT_EQ(manager->levelSaveData.levelData.Find("Main")->hyperModeLeft, 3);
}

TEST_F(LevelManagerTest, ASecondManagerRemovesItself) {
    LevelManager* first = MakeManager();
    MakeManager();
    // The second manager disappears only once a frame has run, so the count is taken after it.
    Frames(1);
    EXPECT_EQ(LevelManager::Instance(), first);
    EXPECT_EQ(world.FindObjectsOfType<LevelManager>().size(), 1u);
}

// Reads the real asset and not test data. Its build indices have to match the scene numbers the
// game uses, the same 2 and 3 that SetUp registers for these names.
TEST_F(LevelManagerTest, TheShippedLevelListHasBothLevels) {
    auto result = LevelManagerLevelList::FromFile(LevelManagerLevelList::PathIn(MD_SOURCE_DIR "/assets"));
    ASSERT_TRUE(result.levels) << result.error;
    ASSERT_EQ(result.levels->size(), 2u);
    EXPECT_EQ((*result.levels)[0].sceneName, "Main");
    EXPECT_EQ((*result.levels)[0].buildIndex, 2);
    EXPECT_TRUE((*result.levels)[0].unlocked);
    EXPECT_EQ((*result.levels)[1].sceneName, "A2_Main");
    EXPECT_EQ((*result.levels)[1].buildIndex, 3);
    EXPECT_FALSE((*result.levels)[1].unlocked);
    // Rejected input leaves levels empty instead of throwing. That holds for valid JSON with an
    // entry that is not acceptable as well as for text that is not JSON.
    EXPECT_FALSE(LevelManagerLevelList::FromText(R"({"levels":[{"sceneName":"X","buildIndex":1}]})").levels);
    EXPECT_FALSE(LevelManagerLevelList::FromText("not json").levels);
}

}  // namespace
