#pragma once
// The one component that lives for the whole run: the ordered levels, which are
// unlocked, one button per level, the fading loading screen between level scenes,
// and for every unlocked level the moments the game gained and lost focus, from
// which a level returned to is paid for its time away.
//
// What the start-up scene must wire before the manager wakes (all optional and
// null-safe): levelSettings (FromLevelList of assets/levels/levels.json, then each
// setting's button, NotificationIcon and loading look), loadingScreenGroup,
// LoadingScreenBackground, LoadingScreenIcon, and the two sources below. The
// manager marks its own object to survive scene loads. Each level button's object
// carries a TweenAnimation (forward = selected) and an engine::Button; the manager
// binds the button to LevelButtonPressed when it starts.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "game/economy/Earnings.h"
#include "game/level/LevelManagerLevelList.h"
#include "game/persistence/LevelData.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

// Why a level's indicator timer was set; read by the level's game controller when it wakes.
enum class NotificationReason : int32_t { HypermodeFinished = 0, None = 1 };

struct LevelSetting {
    std::string sceneName;
    bool unlocked = false;
    engine::Ref<engine::GameObject> button;
    engine::Color loadingScreenColor = engine::Color::White();
    engine::Sprite loadingScreenIcon;
    engine::Ref<engine::GameObject> NotificationIcon;
    std::string analyticsName;
    bool hasBeenClicked = false;
    NotificationReason notificationReason = NotificationReason::None;
    // From the level list; not part of the manager's own rules.
    int buildIndex = -1;
    std::string saveFileSuffix;
    std::string theme;
};

class LevelManager : public engine::Component {
  public:
    static LevelManager* Instance();

    std::vector<LevelSetting> levelSettings;
    int currentLevel = 0;
    bool ExtraLevelsEnabled = false;
    engine::Ref<engine::CanvasGroup> loadingScreenGroup;
    engine::Ref<engine::Image> LoadingScreenBackground;
    engine::Ref<engine::Image> LoadingScreenIcon;
    float fadeTime = 0.5f;
    float fadeDelay = 0.15f;
    float fadeDelayHypermode = 0.6f;
    std::string levelUnlockedPrefix = "UnlockedLevel_";
    std::string saveExistsKey = "LevelManagerSaveExistsKey";
    std::string levelDataExistsKey = "LevelManagerlevelDataExistsKey";
    std::string savePath = "/LevelData";
    LevelSaveData levelSaveData;
    std::map<std::string, bool> levelsVisited;
    std::map<int, int> crateDropRoutines;  // level index -> routine id
    bool isLoading = false;
    bool lastFocus = false;
    float sceneLoadDelay = 0.7f;

    // Scene wiring for what lives in the level scene: the ad controller's
    // currHypermodeDuration, and the random reward controller's crate spawn
    // frequency times the board's open spots times 60 (none without a controller).
    std::function<float()> hypermodeDurationSource;
    std::function<std::optional<float>()> crateWaitSource;

    // Settings built from the level list (buttons and icons are wired afterwards).
    static std::vector<LevelSetting> FromLevelList(const std::vector<LevelListEntry>& levels);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;
    std::string TypeName() const override { return "LevelManager"; }

    bool ExtraLevelsActive() const { return ExtraLevelsEnabled; }
    void FocusChanged(bool focus);
    Earnings CalulateEarnings(const std::string& sceneName);
    void LevelButtonPressed(int level);
    void UpdateUnlockRequirements();
    void UpdateButtons();
    void DisableAllButtons();
    void AnimateButtons(int oldButton, int newButton);
    void Save();
    void Load();
    void SaveLevelData();
    void LoadLevelData();
    void InitializeLevelSaveData();
    // The key of the level data file's list of unlocked scene names.
    static constexpr const char* kUnlockedLevelsKey = "unlockedLevels";
    LevelSetting* GetLevelSettingByName(const std::string& name);
    std::string GetAnalyticsName() const;

    void ShowLoadingScreen(const LevelSetting& levelSetting);
    void HideLoadingScreen();
    void ShowInitialLoadingScreen();
    void HideInitialLoadingScreen(const engine::Scene& scene);
    engine::Routine FadeScreen(bool FadeIn, float time, float delay, float hypermodeDelay, bool disableOnEnd);

    void SetIndicatorTimers(int level);
    // The part of SetIndicatorTimers after the scene has been asked for its numbers.
    void StartIndicatorTimer(float crateWaitSeconds, float hypermodeLeft);
    engine::Routine EnableIndicatorAfterTime(float waitTime, int id);

    engine::Routine DelayedSceneLoad(int level, float delay);
    void SceneLoaded(const engine::Scene& scene);
    void FirstSceneLoad(const engine::Scene& scene);

    void DisableExtraLevels();
    void DebugMethod();
    void ResetActiveEarnings();
    bool IdleOrActiveEarnings(const std::string& sceneName);

    struct IndicatorWait {
        float seconds = 0;
        NotificationReason reason = NotificationReason::None;
    };
    // How long the leaving level's indicator waits: the crate wait, or the hypermode
    // time left when that is shorter (then the reason says hypermode ran out).
    static IndicatorWait ComputeIndicatorWait(float crateWaitSeconds, float hypermodeLeft);
    // A span between two focus records counts as idle when it is this long or longer.
    static constexpr double kIdleSpanSeconds = 180;

  private:
    // The level data file's record and its list of unlocked scenes; none when neither the file
    // nor its last good copy loads.
    std::optional<LevelSaveData> ReadLevelData(std::vector<std::string>& unlockedScenes) const;
    // Unlocks the levels the level data knows were unlocked (never locks one).
    void ApplyStoredUnlocks(const std::vector<std::string>& unlockedScenes);

    // Records a change of focus (logged with `logPrefix`); false when there was none to record.
    bool RecordFocus(bool focus, const char* logPrefix);
    float CurrentHypermode() const;
    bool IsLevel(int level) const { return level >= 0 && level < static_cast<int>(levelSettings.size()); }
    std::string ActiveSceneName() const;
    void SetAlpha(float alpha);
    void ShowBackground(bool shown);
    void BindButtons();
    void LogLoadedData() const;
    int Subscribe(void (LevelManager::*handler)(const engine::Scene&));
    void Unsubscribe(int& id);

    bool duplicate_ = false;
    int sceneLoadedId_ = 0;
    int firstSceneLoadId_ = 0;
    int initialLoadId_ = 0;
    inline static engine::Ref<LevelManager> instance_;
};
