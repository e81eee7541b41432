// The lifecycle half of the game controller: waking, first frame, scene loads, focus, pause
// and quit; reminders; the timed gift boxes; the language-dependent pictures; the start-up
// gift; the upgrade show and the egg event.
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/render/Resources.h"
#include "game/board/ParkingController.h"
#include "game/challenges/DailyChallengeManager.h"
#include "game/level/GameController.h"
#include "game/level/LevelManager.h"
#include "game/notifications/NotificationManager.h"
#include "game/persistence/DataController.h"
#include "game/rewards/FreeCoinPopup.h"
#include "game/sdk/OrvaneSDK.h"
#include "game/ui/BoardBlock.h"
#include "game/ui/FoldoutMenu.h"

namespace {

constexpr int kTargetFrameRate = 30;
constexpr float kSecondsPerDay = 86400.0f;

// A float as the log prints it: no trailing zeros ("3", "2.5").
std::string FloatText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

struct Reminder {
    std::string title;
    std::string message;
};

// "title|message": an entry without a "|" is all title.
Reminder SplitReminder(const std::string& text) {
    const size_t bar = text.find('|');
    if (bar == std::string::npos) return {text, ""};
    return {text.substr(0, bar), text.substr(bar + 1)};
}

Reminder PickReminder(const std::vector<std::string>& texts) {
    if (texts.empty()) return {};
    return SplitReminder(
        texts[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(texts.size())))]);
}

// One scene is loaded at a time, so the active one is this controller's.
std::string OwnSceneName() {
    return engine::World::Current().scenes().GetActiveScene().name;
}

const std::string* EntryOrNull(const std::vector<std::string>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(index)];
}

}  // namespace

// --- waking and the first frame -----------------------------------------------------------

void GameController::AwakeLifecycle() {
    engine::Time::targetFrameRate(kTargetFrameRate);
    engine::Ref<GameController> self(this);
    BoardBlock::SetListener([self](bool blocked) {
        if (self) self->UIIsOpen(blocked);
    });
    // A desktop screen does not dim on its own; a phone build keeps it awake here.
    if (shopButton) shopButton->SetActive(false);
    if (engine::Settings::GetInt(kSetInitialUnlockKey) != 1) {
        engine::Settings::SetInt(kSetInitialUnlockKey, 1);
        engine::Settings::Save();
    }
    // Optional: the level manager comes with the splash and start scenes and stays; a level scene
    // loaded on its own (the driver's --scene, a test) runs without one.
    if (LevelManager* levels = LevelManager::Instance())
        if (const LevelSetting* setting = levels->GetLevelSettingByName(OwnSceneName()))
            notificationReason = setting->notificationReason;
    hypermodeIndicatorTimer = hypermodeIndicatorTime;
    const char* reason =
        notificationReason == NotificationReason::HypermodeFinished ? "HypermodeFinished" : "None";
    engine::Log::Info(std::string("Scene openend, notificationReason:") + reason +
                      " hypermodeIndicatorTime:" + FloatText(hypermodeIndicatorTime));
    sceneLoadedId_ = engine::World::Current().scenes().AddSceneLoaded(
        [this](const engine::Scene& scene) { OnSceneLoad(scene); }, Token());
}

void GameController::StartLifecycle() {
    OrvaneSDK::SendStreamEvent("start_Game", "", false);
    sprites = engine::Resources::LoadAll("Nunber");
    ResetNotifications();
    // Optional here and below, as in DoneLoading: a controller tested on its own has no saves.
    if (DataController* saves = DataController::Instance()) saves->LoadOnlyTime();
}

void GameController::OnDestroy() {
    if (instance_.get() == this) BoardBlock::ClearListener();
    if (sceneLoadedId_ == 0) return;
    if (engine::World* world = engine::World::CurrentOrNull())
        world->scenes().RemoveSceneLoaded(sceneLoadedId_);
    sceneLoadedId_ = 0;
}

// --- scene loads ---------------------------------------------------------------------

void GameController::OnSceneLoad(const engine::Scene& scene) {
    // Optional: a level scene loaded on its own has no level manager.
    LevelManager* levels = LevelManager::Instance();
    if (levels && levels->ExtraLevelsEnabled) {
        engine::Log::Info("Earnings: OnSceneLoad scene:" + scene.name + " starting earnings check.");
        levels->OnApplicationFocus(true);
        // Optional, as at the start: a controller tested on its own has no save controller.
        if (DataController* saves = DataController::Instance()) saves->PrestigeEarningsCheck();
    }
    SpawnParadiseCars();
}

void GameController::SpawnParadiseCars() {
    if (OwnSceneName() != kSecondLevelScene || CarsOwned() > 0) return;
    for (int i = 0; i < kStartupGiftPieces; ++i) SpawnNewCar(0, false, true, false, false);
}

// --- focus, pause and quit -----------------------------------------------------------

// Without a save controller (a controller tested on its own) focus changes only the reminders.
void GameController::HandleFocusChange(bool focus, const std::string& logLine) {
    currentFocus = focus;
    engine::Log::Info(logLine);
    if (!focus) {
        // Optional: without a save controller (a controller tested on its own) nothing is saved.
        if (DataController* saves = DataController::Instance()) saves->Save();
        ScheduleNotifications();
    } else {
        // Optional: without a save controller there is no time away to read back.
        if (DataController* saves = DataController::Instance()) saves->LoadOnlyTime();
        ResetNotifications();
    }
}

void GameController::OnApplicationFocus(bool focus) {
    if (focus == currentFocus) return;
    HandleFocusChange(focus, std::string("Earnings: Apllication focus gameController!: ") + BoolText(focus));
}

void GameController::OnApplicationPause(bool paused) {
    if (!paused == currentFocus) return;
    HandleFocusChange(!paused,
                      std::string("Earnings: Apllication paused gameController!: ") + BoolText(paused));
}

void GameController::OnApplicationQuit() {
    // Optional: a controller tested on its own quits without a save controller.
    if (DataController* saves = DataController::Instance()) saves->Save();
    // A quit straight from play (a desktop window closed) is the last loss of focus: the
    // reminders go out as when the game is left.
    if (!currentFocus) return;
    currentFocus = false;
    ScheduleNotifications();
}

// --- reminders -------------------------------------------------------------------------

void GameController::ResetNotifications() {
    NotificationManager::ClearActiveNotifications();
}

void GameController::ScheduleNotifications() {
    // The cancel and the new reminders are stored as one change.
    const NotificationManager::ChangeBatch batch;
    ResetNotifications();
    // Optional: a controller tested without a board has no idle income to remind of.
    ParkingController* board = ParkingController::Instance();
    if (board && board->GetCurrentTotalCurrencyPerSecond() > Value(0)) ScheduleIdleNotifications();
    const float challengeSeconds = DailyChallenges::DailyChallengeManager::GetEarliestChallengeTime();
    if (challengeSeconds > 0)
        NotificationManager::ScheduleNotification("", kChallengeReminderText,
                                                  static_cast<int64_t>(challengeSeconds));
}

void GameController::ScheduleIdleNotifications() {
    const Reminder first = PickReminder(idleEarningsText);
    const Reminder second = PickReminder(idleEarningsReminderText);
    const float capSeconds = timeCapInMinutes * 60.0f;
    NotificationManager::ScheduleNotification(first.title, first.message, static_cast<int64_t>(capSeconds));
    NotificationManager::ScheduleNotification(second.title, second.message,
                                              static_cast<int64_t>(capSeconds + kSecondsPerDay));
}

// --- timed gift boxes --------------------------------------------------------------------

void GameController::UpdateTimedRewards() {
    const bool tutorialShown = tutorialObject && tutorialObject->activeSelf();
    if (!tutorialShown && CurrLevel() > 2) UpdateFreeAwadTime_1();
    UpdateBoxState();
}

void GameController::UpdateBox(int box, bool& canEarn, float& countdown) {
    if (canEarn) return;
    if (countdown > 0) {
        countdown -= engine::Time::deltaTime();
        return;
    }
    canEarn = true;
    if (box < static_cast<int>(button.size()) && button[static_cast<size_t>(box)])
        button[static_cast<size_t>(box)]->SetActive(true);
    currentShowButtonCount += 1;
}

void GameController::UpdateFreeAwadTime_0() {
    UpdateBox(0, canEarn_0, currentTimer_0);
}
void GameController::UpdateFreeAwadTime_1() {
    UpdateBox(1, canEarn_1, timer);
}
void GameController::UpdateFreeAwadTime_2() {
    UpdateBox(2, canEarn_2, currentTimer_2);
}

void GameController::ResetTimer() {
    canEarn_1 = false;
    timer = currentTimer_1;
}

void GameController::UpdateBoxState() {
    if (currentID < 0 || currentID > 2) return;
    if (currentID < static_cast<int>(button.size()) && button[static_cast<size_t>(currentID)])
        button[static_cast<size_t>(currentID)]->SetActive(false);
    currentID = -1;
    currentShowButtonCount -= 1;
}

int32_t GameController::BoxCoins(int32_t perLevel) const {
    // Wraps like the 32-bit product it is, without overflowing a signed int.
    const uint32_t product = static_cast<uint32_t>(CurrLevel()) *
                             static_cast<uint32_t>(GetHighestCarLevel() + 1) *
                             static_cast<uint32_t>(perLevel);
    return static_cast<int32_t>(product);
}

void GameController::OnClickEveryWard_0(int id) {
    if (FreeCoinPopup* popup = MD_REQUIRE(FreeCoinPopup::Instance(), "a level scene builds it"))
        popup->ShowFreeCoin(Value(BoxCoins(10000)), id);
}
void GameController::OnClickEveryWard_1(int /*id*/) {
    if (FreeCoinPopup* popup = MD_REQUIRE(FreeCoinPopup::Instance(), "a level scene builds it"))
        popup->ShowGoldBox();
}
void GameController::OnClickEveryWard_2(int id) {
    if (FreeCoinPopup* popup = MD_REQUIRE(FreeCoinPopup::Instance(), "a level scene builds it"))
        popup->ShowFreeCoin(Value(BoxCoins(50000)), id);
}

// --- language-dependent pictures ---------------------------------------------------------

int GameController::LanguageIndex() {
    // Optional: a controller tested on its own has no settings menu; it shows the first language.
    FoldoutMenu* menu = FoldoutMenu::Instance();
    return menu ? menu->laguaID : 0;
}

void GameController::UpdateLanguageDependent() {
    const int language = LanguageIndex();
    UpdatePersecond(language);
    ByPlatformInitPanelTitle();
    UpdateWatchButtonSprite();
}

void GameController::UpdatePersecond(int id) {
    const std::string* caption = EntryOrNull(persecondARRY, id);
    if (caption) hud_.ShowRateCaption(*caption);
}

void GameController::ByPlatformInitPanelTitle() {
    const int language = LanguageIndex();
    const std::vector<std::string>& names = language == 0   ? usaSprites
                                            : language == 1 ? chinaSprites
                                                            : fantiSprites;
    hud_.ShowTitles(names);
}

void GameController::UpdateWatchButtonSprite() {
    // Optional: a controller tested on its own has no free-coin popup, and this runs every frame.
    FreeCoinPopup* popup = FreeCoinPopup::Instance();
    const std::string* face = EntryOrNull(watchButtonSprites, LanguageIndex());
    if (popup && face && !face->empty()) popup->openSprite = *face;
}

// --- upgrade show and the egg event -----------------------------------------------------

engine::GameObject* GameController::UpgradeShowChild(int index) const {
    if (!dragonUnlockShow || index < 0 || index >= dragonUnlockShow->transform()->childCount())
        return nullptr;
    return dragonUnlockShow->transform()->GetChild(index)->gameObject();
}

void GameController::ShowUpgradeDragon(int index) {
    const float y = transform()->localPosition().y;
    if (engine::GameObject* from = UpgradeShowChild(index)) {
        from->transform()->localPosition({-1, y, 0});
        from->SetActive(true);
    }
    if (engine::GameObject* to = UpgradeShowChild(index + 1)) {
        to->transform()->localPosition({1.5f, y, 0});
        to->SetActive(true);
    }
}

void GameController::OnComplteDragonshow(int index) {
    const float y = transform()->localPosition().y;
    if (engine::GameObject* from = UpgradeShowChild(index)) from->SetActive(false);
    if (engine::GameObject* to = UpgradeShowChild(index + 1)) {
        to->transform()->localPosition({0, y, 0});
        to->transform()->localScale({1.4f, 1.4f, 1.4f});
    }
}

void GameController::CloseDragonShow(int index) {
    if (engine::GameObject* to = UpgradeShowChild(index + 1)) {
        to->transform()->localScale({0.7f, 0.7f, 0.7f});
        to->SetActive(false);
    }
    if (engine::GameObject* from = UpgradeShowChild(index)) from->SetActive(false);
}

void GameController::DragonEggBreakAction() {
    const auto listeners = DragonEggBreakEvent;
    for (const auto& listener : listeners)
        if (listener) listener();
}
