#include "game/rewards/IdleEarningsPopupController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "engine/audio/Audio.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Json.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Resources.h"
#include "engine/ui/Text.h"
#include "game/board/ParkingController.h"
#include "game/level/GameController.h"
#include "game/notifications/NotificationManager.h"
#include "game/rewards/CM_AdController.h"
#include "game/scenes/IdlePopupBuilder.h"
#include "game/scenes/IdlePopupDump.h"
#include "game/scenes/LevelDump.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "game/sdk/AnalyticsLog.h"
#include "game/sdk/DesktopAds.h"
#include "game/ui/FoldoutMenu.h"
#include "game/ui/InformationPopupController.h"
#include "tests/support/CaseNames.h"
#include "tests/support/PointerGestures.h"
#include "tests/support/ReturningPlayer.h"

using Quarrystone::Ferrowind::Value;
using IdlePopup = IdleEarningsPopupController;

namespace {

// One run of the real "Main" scene, tapped and dragged at screen points like a player.
struct PlayedScene {
    // The backend is built on the world, so the world must be declared first; members are
    // destroyed in reverse, which takes the backend down before it.
    engine::World world;
    engine::HeadlessBackend backend{world};

    PlayedScene() {
        world.time().targetFrameRate = 30;
        LevelSceneBuilder::Register(world);
        EXPECT_TRUE(world.scenes().LoadSceneImmediate(LevelSceneBuilder::kMainScene));
        backend.StepFrames(3);
    }
    engine::Vec2 At(const std::string& name) {
        for (auto& [prefix, resolve] : LevelDump::Targets()) {
            if (name == prefix) return resolve("").value();
            if (name.rfind(prefix + ":", 0) == 0) return resolve(name.substr(prefix.size() + 1)).value();
        }
        std::optional<engine::Vec2> point = ScreenPointOfObject(name);
        EXPECT_TRUE(point) << "nothing named " << name << " on screen";
        return point.value_or(engine::Vec2{});
    }
    void Tap(const std::string& name) { PointerGestures::Tap(backend, At(name)); }
    void Drag(const std::string& from, const std::string& to) {
        PointerGestures::Drag(backend, At(from), At(to));
    }
    void Quit() {
        world.SendApplicationQuit();
        engine::Settings::Save();
    }
};

// Reads the analytics file from the start on every call and returns the names of one kind in the
// order they were written. Lines that do not parse are passed over, and a missing file gives an
// empty list, which counts as no events.
std::vector<std::string> Events(const std::string& path, const std::string& kind) {
    std::vector<std::string> names;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        engine::JsonParseResult parsed = engine::Json::Parse(line);
        if (parsed.ok() && (*parsed.value)["kind"] == kind) names.push_back((*parsed.value)["name"]);
    }
    return names;
}

double Plain(Value v) {
    return v.value();
}

int Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

}  // namespace

// A returning player with one piece racing comes back after 30 minutes closed.
class IdleEarningsPopup : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Resources::SetAssetRoots({MD_BINARY_DIR "/generated", MD_SOURCE_DIR "/assets"});
        // Atlases and sounds are kept between tests in one process, so they are loaded just once.
        // The sound check uses the popup's own chime, which the count-up test depends on.
        if (engine::Resources::atlasCount() == 0)
            engine::Resources::LoadAtlases(MD_BINARY_DIR "/generated/art");
        if (!engine::Audio::HasSound(IdlePopup::kIdleSound))
            engine::Audio::LoadSounds(MD_BINARY_DIR "/generated/sound");
        engine::Audio::UnmuteAll();
        // The virtual clock must be in place before the first scene runs, because the quit time
        // saved there is later compared with the time at loading.
        engine::Clock::UseVirtualClock(engine::DateTime::FromCalendar({2026, 3, 14, 12, 0, 0}));
        // A restored racer sets off from a random point of the track; a fixed draw keeps its first
        // lap out of the half second in which the balance is compared.
        engine::Random::Seed(11);
        player = std::make_unique<ReturningPlayer>("Main");
        analytics = player->folder().path().string() + "/analytics.jsonl";
        // The log lies in this player's own folder, so events from another test cannot enter the
        // counts.
        AnalyticsLog::SetPath(analytics);
        {
            // The scope ends the first world before the second is created. Pointers taken from
            // Instance() inside it, such as before, must not be used after the closing brace.
            PlayedScene first;
            first.Tap("BuyButton");
            first.backend.StepSeconds(1.5);
            first.Drag("spot:0", "track");
            first.backend.StepSeconds(1);
            // Without a running piece there would be no income per second and so nothing earned
            // while away; the tests would then check an empty popup.
            ASSERT_GT(ParkingController::Instance()->GetCurrentTotalCurrencyPerSecond(), Value(0));
            GameController* before = GameController::Instance();
            // Money waiting to be counted in belongs to the balance too, so both parts are added.
            balanceAtQuit = before->CurrCurrency() + before->CurrencyToAdd();
            first.Quit();
        }
        // No frames run during this jump of 1800 seconds. The time passes for the saved clock
        // alone, as it would with the game closed.
        engine::Clock::Advance(30 * 60);
        run = std::make_unique<PlayedScene>();
        // Looked up again because the instances of the first scene went with its world.
        popup = IdlePopup::Instance();
        game = GameController::Instance();
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(game, nullptr);
        run->backend.StepSeconds(0.5);  // the panel has opened
    }
    void TearDown() override {
        // The scene goes first, while the player's folder and the virtual clock are still there
        // for anything it does on closing. The ad mode and the log path are process-wide, so they
        // are reset before the next test, and the log path is released before its folder.
        run.reset();
        DesktopAds::SetMode("editor");
        AnalyticsLog::SetPath("");
        player.reset();
        engine::Clock::UseRealClock();
    }
    Value Pending() const { return game->CurrencyToAdd(); }
    // Moving money from pending to current leaves this sum unchanged, so it shows what was really
    // gained.
    Value Total() const { return game->CurrCurrency() + game->CurrencyToAdd(); }
    std::string Toast() const { return InformationPopupController::Instance()->NotificationString(); }
    // Shows `amount` as a time away would, then lets the panel open.
    void ShowAmount(const Value& amount) {
        popup->ShowEarningsPopup(amount);
        run->backend.StepSeconds(0.5);
    }

    std::unique_ptr<ReturningPlayer> player;
    std::unique_ptr<PlayedScene> run;
    std::string analytics;
    Value balanceAtQuit;
    IdlePopup* popup = nullptr;
    GameController* game = nullptr;
};

TEST_F(IdleEarningsPopup, ComingBackOpensItWithTheAmountAlreadyInTheBalance) {
    ASSERT_TRUE(popup->IsOpen());
    // The amount depends on the income of the restored piece, so it is read from the popup and
    // compared with the label, the balance and the dump, not written as a fixed number.
    const Value earned = popup->lastIdleEarnings;
    EXPECT_GT(earned, Value(0));
    EXPECT_EQ(popup->EarningsText(), earned.ValueString());
    EXPECT_EQ(popup->earnings->text, earned.ValueString());
    EXPECT_TRUE(popup->DoublerShown());
    EXPECT_TRUE(game->UIIsOpen());
    EXPECT_FALSE(FoldoutMenu::Instance()->gameObject()->activeSelf());
    EXPECT_TRUE(DesktopAds::CrossPromotionShown());
    // The earnings are already in the balance at this point, before any button is tapped. The
    // small tolerance allows for rounding in the floating-point sums.
    EXPECT_NEAR((game->CurrCurrency() + game->CurrencyToAdd()).value(), (balanceAtQuit + earned).value(),
                1e-6);

    LevelDump::Json dump = IdlePopupDump::Section();
    EXPECT_EQ(dump["open"], true);
    EXPECT_EQ(dump["text"], earned.ValueString());
    EXPECT_EQ(dump["lastIdleEarnings"]["text"], earned.ValueString());
    EXPECT_EQ(dump["doublerShown"], true);
    EXPECT_EQ(dump["watchedIdleAd"], false);
}

TEST_F(IdleEarningsPopup, ClosingWithoutTheVideoSendsTheCloseEventAndAsksForReminders) {
    run->Tap(IdlePopupBuilder::kCloseButtonName);
    // The popup counts as closed at once and gives the screen back to the game, while its object
    // stays active until the closing has played out. The last check therefore waits half a second.
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(game->UIIsOpen());
    EXPECT_TRUE(FoldoutMenu::Instance()->gameObject()->activeSelf());
    EXPECT_FALSE(DesktopAds::CrossPromotionShown());
    EXPECT_EQ(engine::Audio::LastPlayed(), "sfx_button");
    EXPECT_EQ(Count(Events(analytics, "design"), IdlePopup::kCloseEvent), 1);
    EXPECT_TRUE(engine::Settings::HasKey(NotificationManager::PermissionAskedSaveKey));
    run->backend.StepSeconds(0.5);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

// Doubling 1.5 thousand: the first 1.5 thousand was credited before the popup opened, the video
// adds exactly 1.5 thousand more as pending currency, and the label counts up to 3 thousand.
TEST_F(IdleEarningsPopup, DoublingOnePointFiveThousandShowsThreeThousandAndPaysItOnce) {
    ShowAmount(Value(1500));
    EXPECT_EQ(popup->EarningsText(), "1,500");
    run->world.time().timeScale = 0;  // nothing else pays or is counted out meanwhile
    // Both values are read after the time scale is zero and before the tap, so the difference is
    // exactly the video's payment and can be compared without a tolerance.
    const Value pending = Pending(), lifetime = game->LifetimeEarnings();
    run->Tap(IdlePopupBuilder::kDoubleButtonName);
    EXPECT_EQ(Pending() - pending, Value(1500));
    EXPECT_EQ(game->LifetimeEarnings() - lifetime, Value(1500));
    run->world.time().timeScale = 1;
    EXPECT_FALSE(popup->DoublerShown());
    EXPECT_TRUE(popup->watchedIdleAd);

    // The label must still show the single amount here, since the count-up starts with a delay
    // although the money has already been paid.
    run->backend.StepSeconds(0.7);
    EXPECT_EQ(popup->EarningsText(), "1,500");
    // The count-up: five chimes 0.1 s apart, each in a frame of its own (a lap may sound too).
    int chimes = 0;
    // At 30 frames a second, 18 frames are 0.6 seconds, enough for five chimes that span 0.4.
    // Going frame by frame matters because LastPlayed tells just the latest sound. The play count
    // has to rise as well, or one chime would be counted again in the silent frames after it.
    for (int frame = 0; frame < 18; ++frame) {
        const long long played = engine::Audio::PlayCount();
        run->backend.StepFrames(1);
        if (engine::Audio::PlayCount() > played && engine::Audio::LastPlayed() == IdlePopup::kIdleSound)
            ++chimes;
    }
    EXPECT_EQ(chimes, IdlePopup::kDoublerChimes);
    EXPECT_EQ(popup->EarningsText(), "3,000");
    EXPECT_TRUE(popup->doublerParticles->isPlaying());
    EXPECT_TRUE(popup->IsOpen());

    // 0.7, 0.6 and 0.8 seconds add up to 2.1, just beyond the two seconds after which the popup
    // closes.
    run->backend.StepSeconds(0.8);  // closes by itself 2 s after the video
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(CM_AdController::Instance()->DoubledEarnings());
    run->backend.StepSeconds(0.5);
    EXPECT_FALSE(popup->watchedIdleAd);  // cleared once the popup is gone
}

// Zero is the edge case for the label: twice nothing must still read "0", with no empty text or
// unit.
TEST_F(IdleEarningsPopup, NothingEarnedShowsThePlainNumberAlsoWhenDoubled) {
    ShowAmount(Value(0));
    EXPECT_EQ(popup->EarningsText(), "0");
    run->Tap(IdlePopupBuilder::kDoubleButtonName);
    run->backend.StepSeconds(1);
    EXPECT_EQ(popup->EarningsText(), "0");
}

TEST_F(IdleEarningsPopup, ACloseAfterADoublingSendsNoCloseEventTheNextPlainCloseDoes) {
    run->Tap(IdlePopupBuilder::kDoubleButtonName);
    run->Tap(IdlePopupBuilder::kCloseButtonName);  // before the popup closes by itself
    // Waits past the moment at which the popup would have closed by itself, so a late second close
    // that sent the event would be noticed in the count.
    run->backend.StepSeconds(2.5);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(Count(Events(analytics, "design"), IdlePopup::kCloseEvent), 0);
    EXPECT_EQ(Count(Events(analytics, "stream"), IdlePopup::kDoubleEvent), 1);

    ShowAmount(Value(200));
    // The doubling of the earlier visit must not carry over: the button is offered again, and a
    // close without a video is reported once more.
    EXPECT_TRUE(popup->DoublerShown());
    run->Tap(IdlePopupBuilder::kCloseButtonName);
    EXPECT_EQ(Count(Events(analytics, "design"), IdlePopup::kCloseEvent), 1);
}

// Pairs a mode of the desktop ad layer with whether its video should pay. The mode also serves as
// the test's name.
struct AdCase {
    const char* mode;
    bool pays;
};

void PrintTo(const AdCase& c, std::ostream* out) {
    *out << c.mode;
}

// Takes the whole returning-player setup from the fixture and adds just the parameter, so every
// mode starts from the same opened popup.
class IdleEarningsDoubler : public IdleEarningsPopup, public ::testing::WithParamInterface<AdCase> {};

TEST_P(IdleEarningsDoubler, OnlyASuccessfulVideoPaysAFailedOneLeavesThePopupAsItWas) {
    // The mode must be set before the tap that requests the video. The values read next are the
    // state from which a failed video must not depart.
    ASSERT_TRUE(DesktopAds::SetMode(GetParam().mode));
    const Value earned = popup->lastIdleEarnings, total = Total();
    const std::string shown = popup->EarningsText();
    run->Tap(IdlePopupBuilder::kDoubleButtonName);
    // The answer comes at once, between frames, or after the simulated ad.
    for (int frame = 0; frame < 90 && !popup->watchedIdleAd && Toast().empty(); ++frame)
        run->backend.StepFrames(1);
    // The loop ends at the first sign of an answer, the watched flag or a toast, and gives up
    // after 90 frames, about three seconds. This further wait lets the label change after a
    // success; after a failure it gives a wrong change time to show.
    run->backend.StepSeconds(IdlePopup::kDoublerTextDelay + 0.1);
    EXPECT_EQ(Count(Events(analytics, "stream"), IdlePopup::kDoubleEvent), 1);
    if (GetParam().pays) {
        // Laps may pay meanwhile; the exact amount is checked with a still clock above.
        EXPECT_GE(Plain(Total() - total), Plain(earned));
        EXPECT_TRUE(popup->watchedIdleAd);
        EXPECT_FALSE(popup->DoublerShown());
        EXPECT_EQ(popup->EarningsText(), (earned * Value(2)).ValueString());
        return;
    }
    EXPECT_EQ(Toast(), "Sorry, Ad is not available");
    // Equality would be too strict, as the piece keeps racing. A few seconds of laps stay well
    // below half an hour of earnings, so a smaller gain shows that the video paid nothing.
    EXPECT_LT(Plain(Total() - total), Plain(earned));
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(popup->DoublerShown());
    EXPECT_FALSE(popup->watchedIdleAd);
    EXPECT_EQ(popup->EarningsText(), shown);
    // The player can still close it, as a plain close.
    run->Tap(IdlePopupBuilder::kCloseButtonName);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(Count(Events(analytics, "design"), IdlePopup::kCloseEvent), 1);
}

// The first two modes end in a paid video, one at once and one after a simulated ad. The other six
// are the ways to fail, and all must look the same to the player.
INSTANTIATE_TEST_SUITE_P(EveryDesktopAdMode, IdleEarningsDoubler,
                         ::testing::Values(AdCase{"editor", true}, AdCase{"simulate", true},
                                           AdCase{"OnFail", false}, AdCase{"OnSkip", false},
                                           AdCase{"OnNoData", false}, AdCase{"OnPlaying", false},
                                           AdCase{"OnLimit", false}, AdCase{"OnCD", false}),
                         CaseNames::ByField(&AdCase::mode));

// Takes a scene name as its parameter and stands apart from the fixture above, because the popup
// must be present and hidden when no time away has been counted.
class IdleEarningsPopupInLevel : public ::testing::TestWithParam<const char*> {};

// Every level scene carries the popup, hidden until a time away opens it, with the names the
// driver and bots tap.
TEST_P(IdleEarningsPopupInLevel, IsBuiltHiddenWithItsButtons) {
    engine::Resources::SetAssetRoots({MD_BINARY_DIR "/generated", MD_SOURCE_DIR "/assets"});
    if (engine::Resources::atlasCount() == 0) engine::Resources::LoadAtlases(MD_BINARY_DIR "/generated/art");
    engine::World world;
    engine::HeadlessBackend backend{world};
    LevelSceneBuilder::Register(world);
    ASSERT_TRUE(world.scenes().LoadSceneImmediate(GetParam()));
    backend.StepFrames(3);
    IdlePopup* popup = IdlePopup::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->gameObject()->name(), IdlePopupBuilder::kRootName);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(IdlePopupDump::Section()["open"], false);
    GameController::Instance()->WatchedTutorial(1);  // video buttons wait until the guidance is over
    popup->ShowEarningsPopup(Value(2500000));
    backend.StepSeconds(0.5);
    EXPECT_EQ(popup->EarningsText(), "2,500K");
    EXPECT_TRUE(ScreenPointOfObject(IdlePopupBuilder::kDoubleButtonName));
    EXPECT_TRUE(ScreenPointOfObject(IdlePopupBuilder::kCloseButtonName));
}

INSTANTIATE_TEST_SUITE_P(Levels, IdleEarningsPopupInLevel,
                         ::testing::Values(LevelSceneBuilder::kMainScene, LevelSceneBuilder::kSecondScene),
                         CaseNames::ByText);
