#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/board/Car.h"
#include "game/board/ParkingController.h"
#include "game/board/ParkingSpot.h"
#include "game/level/UnlockPopupController.h"
#include "game/rewards/CM_AdController.h"
#include "tests/game/lifecycle/LifecycleFixture.h"

using Quarrystone::Ferrowind::Value;

namespace {

double Number(const Value& v) {
    return v.coreValue * std::pow(10.0, static_cast<double>(v.coreExponent));
}

// Piece level per spot id, -1 for an empty spot, -2 for a hidden one.
std::vector<int> Board() {
    std::vector<int> out;
    for (const auto& ref : ParkingController::Instance()->GetParkingSpots()) {
        ParkingSpot* spot = ref.get();
        if (!spot->IsVisible()) {
            out.push_back(-2);
        } else {
            out.push_back(spot->CurrCar() ? spot->CurrCar()->CarLevel() : -1);
        }
    }
    return out;
}

void Merge(Car* car, ParkingSpot* onto) {
    car->OnPointerDown();
    car->OnPointerDrag();
    car->TriggerStay(onto->gameObject());
    car->OnPointerUp();
}

}  // namespace

class QuitAndRestart : public LifecycleFixture {
  protected:
    ParkingSpot* Spot(int id) { return ParkingController::Instance()->GetParkingSpotById(id); }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame) + 1); }
};

TEST_F(QuitAndRestart, BoardBalanceLevelAndSettingsComeBackAfterARestart) {
    StartGame();
    GameController* game = GameController::Instance();
    game->CurrCurrency(Value(5000));
    for (int i = 0; i < 4; ++i) game->BuyButtonPressed();
    StepSeconds(1);
    ASSERT_EQ(ParkingController::Instance()->GetCarCount(), 4);
    // Two merges: two level-1 pieces and the experience for player level 2.
    Merge(Spot(1)->CurrCar(), Spot(0));
    StepSeconds(1.5f);
    // The first level-1 piece opens the unlock popup; the player closes it.
    ASSERT_NE(UnlockPopupController::Instance(), nullptr);
    UnlockPopupController::Instance()->HideUnlockPopup();
    StepSeconds(1);
    Merge(Spot(3)->CurrCar(), Spot(2));
    StepSeconds(0.7f);
    ASSERT_EQ(game->CurrLevel(), 2);
    FoldoutMenu* menu = FoldoutMenu::Instance();
    menu->PressedToggleSFX();
    menu->PressedShowFoldout();
    menu->PressedLanguageFoldout();
    menu->PressedLanguage(4);
    ASSERT_EQ(engine::Localization::CurrentLanguageCode(), "de");

    const std::vector<int> board = Board();
    const double balance = Number(game->CurrCurrency() + game->CurrencyToAdd());
    const int level = game->CurrLevel(), exp = game->CurrExp(), owned = game->CarsOwned();
    const std::vector<int> bought = game->carsBought;
    const int highest = game->GetHighestCarLevel();
    world->SendApplicationFocus(false);
    QuitGame();
    engine::Audio::UnmuteAll();
    engine::Localization::Reset();

    engine::Settings::Open(dir.path().string());  // a new process reads the settings file
    engine::Localization::RestoreSavedLanguage();
    StartGame();
    game = GameController::Instance();
    EXPECT_EQ(Board(), board);
    EXPECT_NEAR(Number(game->CurrCurrency()), balance, 1e-6 * balance);
    EXPECT_EQ(game->CurrLevel(), level);
    EXPECT_EQ(game->CurrExp(), exp);
    EXPECT_EQ(game->CarsOwned(), owned);
    EXPECT_EQ(game->carsBought, bought);
    EXPECT_EQ(game->GetHighestCarLevel(), highest);
    EXPECT_EQ(engine::Settings::GetInt(FoldoutMenu::SfxKey, 1), 0);
    EXPECT_TRUE(engine::Audio::IsMuted());
    EXPECT_EQ(FoldoutMenu::Instance()->laguaID, 4);
    ASSERT_NE(LevelManager::Instance(), nullptr);
    EXPECT_TRUE(LevelManager::Instance()->levelSettings[0].unlocked);
    EXPECT_FALSE(LevelManager::Instance()->levelSettings[1].unlocked);
}

TEST_F(QuitAndRestart, ASecondLevelUnlockedBeforeQuittingStaysUnlocked) {
    StartGame();
    LevelManager::Instance()->levelSettings[1].unlocked = true;
    world->SendApplicationFocus(false);
    QuitGame();
    engine::Settings::Open(dir.path().string());
    StartGame();
    EXPECT_TRUE(LevelManager::Instance()->levelSettings[1].unlocked);
}

// Away 30 minutes at 100 a second, with the default cap of 480 minutes and multiplier 0.01:
// 100 x 60 x ((1 - 30/480 + 1) x 0.5 x 0.01) x 30, a little below 1,800. The level manager
// (extra levels) pays it from its focus records; a level started without it from the save time.
TEST_F(QuitAndRestart, ThirtyMinutesAwayPayTheIdleEarningsOnReturn) {
    const double expected = 100 * 60 * ((1 - 30.0 / 480 + 1) * 0.5 * 0.01) * 30;
    for (const char* first : {GameScenes::kSplashScene, LevelSceneBuilder::kMainScene}) {
        SCOPED_TRACE(first);
        engine::FileSystem::Delete(dir.path().string() + "/data.txt");
        engine::FileSystem::Delete(dir.path().string() + "/LevelData");
        engine::Settings::DeleteAll();
        StartGame(first);
        auto host = EarnPerSecond(100);
        GameController* game = GameController::Instance();
        const double before = Number(game->CurrCurrency() + game->CurrencyToAdd());
        world->SendApplicationFocus(false);
        engine::Clock::Advance(30 * 60);
        world->SendApplicationFocus(true);
        const double earned = Number(game->CurrCurrency() + game->CurrencyToAdd()) - before;
        EXPECT_NEAR(earned, expected, 0.01);
        EXPECT_LT(earned, 1800);
        EXPECT_EQ(host->earningsShownCount, 1);
        EXPECT_NEAR(Number(host->lastEarningsShown), expected, 0.01);
        EXPECT_NEAR(Number(game->LifetimeEarnings()), expected, 0.01);
        // A second return without leaving pays nothing more.
        world->SendApplicationFocus(true);
        EXPECT_EQ(host->earningsShownCount, 1);
        QuitGame();
    }
}

TEST_F(QuitAndRestart, AReturnWithinAMinutePaysNothing) {
    StartGame("Main");
    auto host = EarnPerSecond(100);
    world->SendApplicationFocus(false);
    engine::Clock::Advance(59);
    world->SendApplicationFocus(true);
    EXPECT_EQ(host->earningsShownCount, 0);
}

// The process of a game left in the background may be ended without a quit: what leaving wrote
// into the stored settings is already on disk.
TEST_F(QuitAndRestart, StoredSettingsReachTheDiskWhenTheGameIsLeft) {
    StartGame();
    world->SendApplicationFocus(false);
    ASSERT_TRUE(engine::Settings::HasKey("UnlockedLevel_0"));
    engine::Settings::Open(dir.path().string());  // the process ended; a new one reads the file
    for (const char* key : {"UnlockedLevel_0", "LevelManagerSaveExistsKey", "LevelManagerlevelDataExistsKey",
                            "FirstLaunchDataControllerKey", "SetInitialUnlock"})
        EXPECT_TRUE(engine::Settings::HasKey(key)) << key;
}

// Hypermode with 200 s left and 50 s away comes back with 150 s; the free-piece wait comes back
// exactly as saved.
TEST_F(QuitAndRestart, TheAdControllersClocksComeBackThroughTheSave) {
    StartGame();
    CM_AdController* ads = CM_AdController::Instance();
    ASSERT_NE(ads, nullptr);
    ads->currHypermodeDuration = 200;
    ads->CurrFreeCarCooldown(123);
    world->SendApplicationFocus(false);
    QuitGame();
    engine::Clock::Advance(50);
    engine::Settings::Open(dir.path().string());
    StartGame();
    ads = CM_AdController::Instance();
    EXPECT_NEAR(ads->currHypermodeDuration, 150, 1);
    EXPECT_NEAR(ads->CurrFreeCarCooldown(), 123, 1);
}
