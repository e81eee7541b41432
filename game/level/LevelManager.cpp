/*
 * Carries the level list across scene changes, switches between level scenes behind a fading
 * screen, and keeps the focus records that time away is paid from. A button press sets the
 * indicator timer, records a loss of focus and starts a delayed load; the scene-loaded callback
 * then lifts the screen and gives focus to the new scene's controller. Focus changes add a
 * timestamp to the list of each unlocked level, and the earnings calculation turns such a list
 * into seconds and empties it. Unlocks are stored by index in the settings and by scene name in
 * the level data file, and start-up combines both.
 */
#include "game/level/LevelManager.h"

#include <algorithm>

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Settings.h"
#include "engine/render/Resources.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/level/GameController.h"
#include "game/persistence/DataController.h"
#include "game/persistence/PackedDateTime.h"
#include "game/persistence/SaveDataUtility.h"

namespace {

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// std::to_string writes six decimals, so 12.500000 becomes 12.5, and 180.000000 becomes 180. and
// then 180. The point is what protects the zero of 180 from being erased.
std::string SecondsText(double seconds) {
    std::string text = std::to_string(seconds);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// Seconds between two focus records, taken between their UTC instants so a daylight-saving change
// in between neither adds nor removes an hour. A later record stamped earlier (the clock was set
// back) spans no time: time that never ran earns nothing.
double SpanBetween(const LevelData& earlier, const LevelData& later) {
    const double span = PackedDateTime::UnpackUtc(later.dateTimeString)
                            .SecondsSince(PackedDateTime::UnpackUtc(earlier.dateTimeString));
    return std::max(0.0, span);
}

}  // namespace

LevelManager* LevelManager::Instance() {
    return instance_.get();
}

// The order of the list is kept because a level's position is its number in currentLevel, the
// button bindings, the timers and the stored unlock keys.
std::vector<LevelSetting> LevelManager::FromLevelList(const std::vector<LevelListEntry>& levels) {
    std::vector<LevelSetting> settings;
    for (const LevelListEntry& entry : levels) {
        LevelSetting setting;
        setting.sceneName = entry.sceneName;
        setting.unlocked = entry.unlocked;
        setting.loadingScreenColor = entry.loadingScreenColor;
        if (engine::Resources::HasSprite(entry.loadingScreenIcon))
            setting.loadingScreenIcon = engine::Resources::GetSprite(entry.loadingScreenIcon);
        setting.analyticsName = entry.analyticsName;
        setting.buildIndex = entry.buildIndex;
        setting.saveFileSuffix = entry.saveFileSuffix;
        setting.theme = entry.theme;
        settings.push_back(std::move(setting));
    }
    return settings;
}

// --- lifecycle -------------------------------------------------------------------

void LevelManager::Awake() {
    // A second manager removes itself and leaves instance_ alone. The flag makes Start return
    // early should it still run, so the duplicate binds no buttons and subscribes to nothing.
    if (instance_ && instance_.get() != this) {
        duplicate_ = true;
        engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
    // Its timed tasks and scene-loaded subscriptions must outlive the scene it came with.
    engine::World::Current().DontDestroyOnLoad(gameObject());
    ShowBackground(false);
}

void LevelManager::Start() {
    if (duplicate_) return;
    ExtraLevelsEnabled = true;
    // Load overwrites each unlocked flag with whether its key exists. Without this check a first
    // run, which has no keys yet, would lock the levels that the list marks as unlocked.
    if (engine::Settings::HasKey(saveExistsKey)) Load();
    BindButtons();
    UpdateButtons();
    firstSceneLoadId_ = Subscribe(&LevelManager::FirstSceneLoad);
    ResetActiveEarnings();
    // The file itself says whether there is level data: a lost settings.json must not make
    // the next save replace it with empty records.
    if (SaveDataUtility::HasFile(savePath)) {
        LoadLevelData();
    } else {
        InitializeLevelSaveData();
    }
    engine::Settings::SetInt(levelDataExistsKey, 1);
}

void LevelManager::OnDestroy() {
    Unsubscribe(sceneLoadedId_);
    Unsubscribe(firstSceneLoadId_);
    Unsubscribe(initialLoadId_);
}

void LevelManager::OnApplicationFocus(bool focus) {
    if (RecordFocus(focus, "Earnings:Apllication Focus: ") && !focus) Save();
}

void LevelManager::OnApplicationPause(bool pause) {
    // A pause is a loss of focus and a resume a gain. When both callbacks report the same change,
    // lastFocus lets only the first one through.
    if (RecordFocus(!pause, "Earnings:Apllication !Pause: ") && pause) Save();
}

void LevelManager::OnApplicationQuit() {
    // A quit straight from play is the last loss of focus: without its record the next start
    // would count the minutes played, since the last record, as time away.
    RecordFocus(false, "Earnings:Apllication Focus: ");
    if (ExtraLevelsEnabled) Save();
}

bool LevelManager::RecordFocus(bool focus, const char* logPrefix) {
    if (focus == lastFocus || !ExtraLevelsEnabled) return false;
    // The level list demands a build index of 2 or more, so lower ones are not levels. lastFocus
    // stays untouched there, and the same value still counts as a change once a level is active.
    if (engine::World::Current().scenes().GetActiveScene().buildIndex < 2) return false;
    engine::Log::Info(std::string(logPrefix) + BoolText(focus) + " lastFocus:" + BoolText(lastFocus));
    lastFocus = focus;
    FocusChanged(focus);
    return true;
}

// --- focus records and earnings -----------------------------------------------------

void LevelManager::FocusChanged(bool focus) {
    // One timestamp serves all unlocked levels, not just the one on screen, because the others are
    // owed the same time when they are returned to. Stored scenes that are no longer in the list
    // are skipped.
    const int64_t now = PackedDateTime::Pack(engine::Clock::CorrectedNow());
    for (const std::string& sceneName : levelSaveData.levelData.Keys()) {
        const LevelSetting* setting = GetLevelSettingByName(sceneName);
        if (!setting || !setting->unlocked) continue;
        levelSaveData.levelData.Find(sceneName)->list.push_back({now, focus});
    }
    // A gain stays in memory until a later save writes it. On a loss the hypermode time must be
    // set before the write, and only for the active scene.
    if (focus) return;
    if (LevelDataCollection* active = levelSaveData.levelData.Find(ActiveSceneName()))
        active->hyperModeLeft = std::max(CurrentHypermode(), 0.0f);
    SaveLevelData();
}

// Adds up the spans between neighbouring records, so fewer than two earn no seconds. Lost at 0 s,
// gained at 600 s and lost at 700 s gives 600 idle and 100 active seconds. The entry is emptied
// afterwards, so the same span is not paid twice.
Earnings LevelManager::CalulateEarnings(const std::string& sceneName) {
    Earnings earnings;
    LevelDataCollection* entry = levelSaveData.levelData.Find(sceneName);
    if (!entry) {
        engine::Log::Warning("Earnings:no level data for scene:" + sceneName);
        return earnings;
    }
    earnings.hyperModeTime = entry->hyperModeLeft;
    for (size_t i = 1; i < entry->list.size(); ++i) {
        const LevelData& prev = entry->list[i - 1];
        const LevelData& cur = entry->list[i];
        const engine::DateTime prevTime = PackedDateTime::Unpack(prev.dateTimeString);
        const engine::DateTime curTime = PackedDateTime::Unpack(cur.dateTimeString);
        const double span = SpanBetween(prev, cur);
        engine::Log::Info("Earnings:Scene:" + sceneName +
                          " LevelData date1:" + PackedDateTime::Format(prevTime) +
                          " focus:" + BoolText(prev.focus) + " date2:" + PackedDateTime::Format(curTime) +
                          " focus:" + BoolText(cur.focus) + " totalSeconds:" + SecondsText(span));
        // A gain followed by a loss is time in play and active however long it lasts. Any other
        // pair is idle from 180 seconds up, so an absence of 179 seconds still counts as active.
        const bool spentOpen = prev.focus && !cur.focus;
        if (!spentOpen && span >= kIdleSpanSeconds)
            earnings.totalIdleSeconds += span;
        else
            earnings.totalActiveSeconds += span;
    }
    *entry = LevelDataCollection{};
    return earnings;
}

// --- switching levels ---------------------------------------------------------------

void LevelManager::LevelButtonPressed(int level) {
    // isLoading stays set until SceneLoaded, so a press during a switch cannot start another load.
    if (!ExtraLevelsEnabled || isLoading || !IsLevel(level)) return;
    LevelSetting& pressed = levelSettings[level];
    // This comes before the check for the current level so that pressing the button of the level
    // in play still clears its notification.
    if (!pressed.hasBeenClicked) {
        pressed.hasBeenClicked = true;
        SetShown(pressed.NotificationIcon, false);
    }
    if (level == currentLevel) return;
    // The timer and the backwards animation need currentLevel to still be the level being left.
    // The focus loss stores hypermode time under the active scene, which is still the old one
    // because the load waits for sceneLoadDelay.
    SetIndicatorTimers(level);
    AnimateButtons(currentLevel, level);
    StartCoroutine(DelayedSceneLoad(level, sceneLoadDelay));
    OnApplicationFocus(false);
    isLoading = true;
    currentLevel = level;
    ShowLoadingScreen(levelSettings[level]);
}

engine::Routine LevelManager::DelayedSceneLoad(int level, float delay) {
    // The wait lets the loading screen cover the old scene: with the defaults the fade takes 0.5 s
    // and the load comes after 0.7 s.
    co_await engine::WaitForSeconds(delay);
    if (sceneLoadedId_ == 0) sceneLoadedId_ = Subscribe(&LevelManager::SceneLoaded);
    // Optional: the scene being left may be the error screen of a level that did not load, which
    // has no save controller.
    if (DataController* data = DataController::Instance()) data->Save();
    engine::World::Current().scenes().LoadScene(levelSettings[level].sceneName);
}

void LevelManager::SceneLoaded(const engine::Scene& scene) {
    engine::Log::Info("加载场景:" + scene.name);
    Unsubscribe(sceneLoadedId_);
    isLoading = false;
    HideLoadingScreen();
    // The new scene's controller then asks this manager for the level's earnings. Optional: a
    // level whose table did not load is built as an error screen without a controller.
    if (GameController* game = GameController::Instance()) game->OnApplicationFocus(true);
}

// Gives the first scene loaded after start-up the same focus hand-over as SceneLoaded. The loading
// screen is left alone, because the one shown at start-up has its own handler.
void LevelManager::FirstSceneLoad(const engine::Scene& /*scene*/) {
    Unsubscribe(firstSceneLoadId_);
    // Optional, as after any scene load: the level may be the error screen of a broken table.
    if (GameController* game = GameController::Instance()) game->OnApplicationFocus(true);
}

// --- indicators ---------------------------------------------------------------------

LevelManager::IndicatorWait LevelManager::ComputeIndicatorWait(float crateWaitSeconds, float hypermodeLeft) {
    IndicatorWait result{crateWaitSeconds, NotificationReason::None};
    if (hypermodeLeft > 0) {
        float d = hypermodeLeft;
        // A crate wait of 0 does not cap the hypermode time. Crate 120 and hypermode 45 give 45
        // with HypermodeFinished, crate 30 and hypermode 45 give 30 with None, and crate 0 and
        // hypermode 45 give 45 with HypermodeFinished.
        if (result.seconds != 0) d = std::min(d, result.seconds);
        result.seconds = d;
        // Comparing floats exactly works because the result is a copy of one of the two inputs.
        // Equal waits count as hypermode finishing.
        if (result.seconds == hypermodeLeft) result.reason = NotificationReason::HypermodeFinished;
    }
    return result;
}

// The argument is the level being entered, whose pending timer is stopped. The new timer is for
// currentLevel, which must still be the level being left.
void LevelManager::SetIndicatorTimers(int level) {
    if (auto it = crateDropRoutines.find(level); it != crateDropRoutines.end()) {
        StopCoroutine(it->second);
        crateDropRoutines.erase(it);
    }
    const std::optional<float> crateWait = crateWaitSource ? crateWaitSource() : std::nullopt;
    if (!crateWait) return;
    StartIndicatorTimer(*crateWait, CurrentHypermode());
}

void LevelManager::StartIndicatorTimer(float crateWaitSeconds, float hypermodeLeft) {
    if (!IsLevel(currentLevel)) return;
    const IndicatorWait wait = ComputeIndicatorWait(crateWaitSeconds, hypermodeLeft);
    levelSettings[currentLevel].notificationReason = wait.reason;
    if (wait.seconds <= 0) return;
    crateDropRoutines[currentLevel] = StartCoroutine(EnableIndicatorAfterTime(wait.seconds, currentLevel));
}

engine::Routine LevelManager::EnableIndicatorAfterTime(float waitTime, int id) {
    co_await engine::WaitForSecondsRealtime(waitTime);
    if (!IsLevel(id)) co_return;
    // Clearing the flag keeps the icon on through later UpdateButtons calls and lets the next
    // press turn it off.
    levelSettings[id].hasBeenClicked = false;
    SetShown(levelSettings[id].NotificationIcon, true);
}

// --- level buttons --------------------------------------------------------------------

void LevelManager::UpdateButtons() {
    // Everything is hidden first, so with fewer than two unlocked levels, where there is nothing
    // to switch to, the early return leaves no button on screen.
    DisableAllButtons();
    const auto unlockedCount = std::count_if(levelSettings.begin(), levelSettings.end(),
                                             [](const LevelSetting& s) { return s.unlocked; });
    if (unlockedCount < 2) return;
    for (const LevelSetting& setting : levelSettings) {
        SetShown(setting.button, setting.unlocked);
        SetShown(setting.NotificationIcon, !setting.hasBeenClicked);
    }
}

void LevelManager::DisableAllButtons() {
    for (const LevelSetting& setting : levelSettings) {
        SetShown(setting.button, false);
        SetShown(setting.NotificationIcon, false);
    }
}

void LevelManager::AnimateButtons(int oldButton, int newButton) {
    if (!ExtraLevelsEnabled) return;
    auto animation = [this](int level) -> engine::TweenAnimation* {
        if (!IsLevel(level) || !levelSettings[level].button) return nullptr;
        return levelSettings[level].button->GetComponent<engine::TweenAnimation>();
    };
    if (auto* old = animation(oldButton)) old->DOPlayBackwards();
    if (auto* selected = animation(newButton)) selected->DORestart();
}

void LevelManager::BindButtons() {
    for (int i = 0; i < static_cast<int>(levelSettings.size()); ++i) {
        if (!levelSettings[i].button) continue;
        if (auto* button = levelSettings[i].button->GetComponent<engine::Button>()) {
            // The listener may outlive this manager, so it checks a Ref before the call. It
            // captures the index by value, so the order of levelSettings must not change after
            // binding.
            engine::Ref<LevelManager> self(this);
            button->onClick.AddListener([self, i] {
                if (self) self->LevelButtonPressed(i);
            });
        }
    }
}

void LevelManager::UpdateUnlockRequirements() {
    if (!ExtraLevelsEnabled) return;
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    if (game) {
        const std::string scene = ActiveSceneName();
        // A level can only unlock the one after it, so the last has nothing to unlock. Writing i +
        // 1 < size() avoids the wraparound that size() - 1 has on an empty list.
        for (size_t i = 0; i + 1 < levelSettings.size(); ++i) {
            if (levelSettings[i].sceneName != scene) continue;
            LevelSetting& next = levelSettings[i + 1];
            // The flag is only set here, never cleared, and it reaches the disk with the next Save
            // or SaveLevelData.
            if (!next.unlocked && game->HighestCarLevelUnlock() >= game->unlockCarLevel) next.unlocked = true;
            break;
        }
    }
    UpdateButtons();
}

// --- stored unlock flags and the level data file ------------------------------------------

void LevelManager::Save() {
    // Only unlocked levels get a key, because Load looks at whether the key exists and not at its
    // value: a 0 written for a locked level would unlock it at the next start. With the default
    // prefix, index 1 is stored as UnlockedLevel_1.
    for (size_t i = 0; i < levelSettings.size(); ++i)
        if (levelSettings[i].unlocked) engine::Settings::SetInt(levelUnlockedPrefix + std::to_string(i), 1);
    engine::Settings::SetInt(saveExistsKey, 1);
    engine::Settings::Save();
}

void LevelManager::Load() {
    for (size_t i = 0; i < levelSettings.size(); ++i)
        levelSettings[i].unlocked = engine::Settings::HasKey(levelUnlockedPrefix + std::to_string(i));
}

void LevelManager::SaveLevelData() {
    // The list goes into the record's own JSON object under an extra key. It holds scene names, so
    // unlike the indexed settings keys it still fits after the levels are reordered.
    engine::OrderedJson json = engine::Json::From(levelSaveData);
    // The unlocks live in settings.json too, but a damaged settings file must not relock a level.
    engine::OrderedJson unlocked = engine::OrderedJson::array();
    for (const LevelSetting& setting : levelSettings)
        if (setting.unlocked) unlocked.push_back(setting.sceneName);
    json[kUnlockedLevelsKey] = std::move(unlocked);
    SaveDataUtility::SaveJson(savePath, engine::Json::Pretty(json));
}

std::optional<LevelSaveData> LevelManager::ReadLevelData(std::vector<std::string>& unlockedScenes) const {
    std::optional<LevelSaveData> loaded;
    // The callback's return value says whether the text is usable. Scene names are collected only
    // once the record has converted, so a rejected text leaves none behind.
    SaveDataUtility::LoadJson(savePath, [&](const std::string& json, std::string& reason) {
        auto parsed = engine::Json::Parse(json);
        if (!parsed.ok()) reason = parsed.error;
        if (parsed.ok()) loaded = engine::Json::To<LevelSaveData>(*parsed.value, &reason);
        if (!loaded) return false;
        // Files from before the unlock list have none: their settings hold the unlocks.
        if (auto it = parsed.value->find(kUnlockedLevelsKey); it != parsed.value->end() && it->is_array())
            for (const auto& scene : *it)
                if (scene.is_string()) unlockedScenes.push_back(scene.get<std::string>());
        return true;
    });
    return loaded;
}

// Needs levelSaveData to be in place, since the records are looked up there. Records alone would
// not do: CalulateEarnings empties a level's list, and then only the stored name still shows the
// unlock.
void LevelManager::ApplyStoredUnlocks(const std::vector<std::string>& unlockedScenes) {
    bool changed = false;
    for (LevelSetting& setting : levelSettings) {
        const LevelDataCollection* records = levelSaveData.levelData.Find(setting.sceneName);
        // Focus records are only kept for unlocked levels, so a level that has any was unlocked.
        const bool stored = std::find(unlockedScenes.begin(), unlockedScenes.end(), setting.sceneName) !=
                                unlockedScenes.end() ||
                            (records && !records->list.empty());
        if (stored && !setting.unlocked) {
            engine::Log::Info("Level " + setting.sceneName + " unlocked by the level data");
            setting.unlocked = changed = true;
        }
    }
    if (changed) UpdateButtons();
}

void LevelManager::InitializeLevelSaveData() {
    engine::Log::Info("Earnings:InitializeLevelSaveData!");
    levelSaveData = LevelSaveData{};
    // Each level needs an entry, even an empty one, because FocusChanged only adds records to
    // entries that exist.
    for (const LevelSetting& setting : levelSettings) {
        levelSaveData.levelData.Set(setting.sceneName, LevelDataCollection{});
        engine::Log::Info("Earnings:Initialize data for scene:" + setting.sceneName);
    }
}

void LevelManager::LoadLevelData() {
    engine::Log::Info("Earnings:LoadLevelData!");
    std::vector<std::string> unlockedScenes;
    std::optional<LevelSaveData> loaded = ReadLevelData(unlockedScenes);
    if (!loaded) {
        // The unreadable file has been kept aside; the levels start without records
        // rather than without a record set to write into.
        engine::Log::Error("Earnings:level data could not be read, starting afresh");
        InitializeLevelSaveData();
        return;
    }
    levelSaveData = std::move(*loaded);
    ApplyStoredUnlocks(unlockedScenes);
    LogLoadedData();
    // Levels added since the file was written get an empty entry here, after the logging, so the
    // log shows only what was stored.
    for (const LevelSetting& setting : levelSettings)
        if (!levelSaveData.levelData.Contains(setting.sceneName))
            levelSaveData.levelData.Set(setting.sceneName, LevelDataCollection{});
}

void LevelManager::LogLoadedData() const {
    for (const std::string& sceneName : levelSaveData.levelData.Keys()) {
        std::string line = "Earnings:Data from scene:" + sceneName;
        for (const LevelData& record : levelSaveData.levelData.Find(sceneName)->list)
            line += "\nDate:" + PackedDateTime::Format(PackedDateTime::Unpack(record.dateTimeString)) +
                    " focus:" + BoolText(record.focus);
        engine::Log::Info(line);
    }
}

// --- lookups ------------------------------------------------------------------------

LevelSetting* LevelManager::GetLevelSettingByName(const std::string& name) {
    for (LevelSetting& setting : levelSettings)
        if (setting.sceneName == name) return &setting;
    return nullptr;
}

std::string LevelManager::GetAnalyticsName() const {
    return IsLevel(currentLevel) ? levelSettings[currentLevel].analyticsName : std::string();
}

// --- loading screen -----------------------------------------------------------------

void LevelManager::ShowLoadingScreen(const LevelSetting& levelSetting) {
    // Assigning the whole colour also restores the alpha that HideLoadingScreen sets to 0.
    if (LoadingScreenBackground) LoadingScreenBackground->color = levelSetting.loadingScreenColor;
    if (LoadingScreenIcon) LoadingScreenIcon->sprite(levelSetting.loadingScreenIcon);
    ShowBackground(true);
    StartCoroutine(FadeScreen(true, fadeTime, fadeDelay, fadeDelayHypermode, false));
}

void LevelManager::HideLoadingScreen() {
    engine::Log::Info("影藏加载场景!!!!!!!!!!!!!!!");
    // The background colour turns transparent at once; the group's alpha waits for the delay and
    // then fades, and the background object is switched off at the end.
    if (LoadingScreenBackground) LoadingScreenBackground->color.a = 0;
    StartCoroutine(FadeScreen(false, fadeTime, fadeDelay, fadeDelayHypermode, true));
}

void LevelManager::ShowInitialLoadingScreen() {
    if (levelSettings.empty()) return;
    if (LoadingScreenBackground) LoadingScreenBackground->color = levelSettings[0].loadingScreenColor;
    if (LoadingScreenIcon) LoadingScreenIcon->sprite(levelSettings[0].loadingScreenIcon);
    ShowBackground(true);
    if (initialLoadId_ == 0) initialLoadId_ = Subscribe(&LevelManager::HideInitialLoadingScreen);
}

void LevelManager::HideInitialLoadingScreen(const engine::Scene& /*scene*/) {
    Unsubscribe(initialLoadId_);
    if (LoadingScreenBackground) LoadingScreenBackground->color.a = 0;
    StartCoroutine(FadeScreen(false, fadeTime, fadeDelay, fadeDelay, true));
}

engine::Routine LevelManager::FadeScreen(bool FadeIn, float time, float delay, float hypermodeDelay,
                                         bool disableOnEnd) {
    float t = 0;
    SetAlpha(FadeIn ? 0.0f : 1.0f);
    if (!FadeIn) co_await engine::WaitForSeconds(CurrentHypermode() > 0 ? hypermodeDelay : delay);
    while (t < time) {
        t += engine::Time::deltaTime();
        SetAlpha(FadeIn ? t / time : 1 - t / time);
        co_await engine::NextFrame();
    }
    if (disableOnEnd) ShowBackground(false);
}

void LevelManager::SetAlpha(float alpha) {
    if (loadingScreenGroup) loadingScreenGroup->alpha = std::clamp(alpha, 0.0f, 1.0f);
}

void LevelManager::ShowBackground(bool shown) {
    if (LoadingScreenBackground) LoadingScreenBackground->gameObject()->SetActive(shown);
}

// --- helpers without a caller in play -------------------------------------------------

void LevelManager::DisableExtraLevels() {
    for (const LevelSetting& setting : levelSettings)
        if (setting.button) engine::Destroy(setting.button.get());
}

void LevelManager::DebugMethod() {
    for (LevelSetting& setting : levelSettings) setting.unlocked = true;
    UpdateButtons();
}

void LevelManager::ResetActiveEarnings() {
    levelsVisited.clear();
}

// Asking also marks the visit: the first call for a scene returns false, and later calls return
// true until ResetActiveEarnings clears the map, as Start does.
bool LevelManager::IdleOrActiveEarnings(const std::string& sceneName) {
    if (levelsVisited.contains(sceneName)) return true;
    levelsVisited[sceneName] = true;
    return false;
}

// --- private --------------------------------------------------------------------------

float LevelManager::CurrentHypermode() const {
    return hypermodeDurationSource ? hypermodeDurationSource() : 0.0f;
}

std::string LevelManager::ActiveSceneName() const {
    return engine::World::Current().scenes().GetActiveScene().name;
}

int LevelManager::Subscribe(void (LevelManager::*handler)(const engine::Scene&)) {
    return engine::World::Current().scenes().AddSceneLoaded(
        [this, handler](const engine::Scene& s) { (this->*handler)(s); }, Token());
}

// Takes the id by reference and zeroes it, so a repeated call does nothing. The world may already
// be gone when OnDestroy runs, hence the lookup that can give null.
void LevelManager::Unsubscribe(int& id) {
    if (id == 0) return;
    if (auto* world = engine::World::CurrentOrNull()) world->scenes().RemoveSceneLoaded(id);
    id = 0;
}
