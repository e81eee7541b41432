#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
struct Prefab;
}  // namespace engine

namespace DailyChallenges {

class DailyChallengeLayout;

// The challenge panel of a level scene: a HUD button opens it; it lists one row per slot and
// the main reward and refreshes itself every second of game time while open. Screens that
// cover the board hide it together with its button (HideHUD/ShowHUD, counted, so nested
// screens bring it back only when the last one closes).
class DailyChallengePrompt : public engine::Component {
  public:
    static constexpr const char* kOpenSound = "ButtonPress";
    static constexpr const char* kDisableMethod = "DisableAfterAnimation";
    static constexpr const char* kHideMethod = "PlayHideAnimation";

    engine::Ref<engine::GameObject> Prompt;
    engine::Ref<engine::GameObject> openPromptButton;
    engine::Ref<engine::GameObject> mainReward;
    engine::Ref<engine::Text> mainRewardText;
    engine::Ref<engine::Text> mainRewardDescription;
    engine::Ref<engine::Text> mainRewardProgress;
    engine::Ref<engine::Slider> mainRewardSlider;
    engine::Ref<engine::Image> mainRewardIcon;
    engine::Ref<engine::GameObject> container;  // the rows' parent
    std::function<engine::GameObject*(engine::Transform* parent)> dailyChallengePrefab;
    // Objects whose tween animations of that id open the panel (forwards) and close it.
    std::vector<std::pair<engine::Ref<engine::GameObject>, std::string>> defaultMenuAnimations;
    std::vector<std::pair<engine::Ref<engine::GameObject>, std::string>> hideAnimations;
    std::vector<std::function<void()>> UpdateChallengeIndicators;
    std::vector<std::function<void()>> DisableChallengeIndicators;
    std::vector<engine::Ref<DailyChallengeLayout>> layouts;
    // Optional: "Rerolls left: N" under the title while rerolls are on.
    engine::Ref<engine::Text> rerollsLeft;
    static constexpr const char* kRerollsLeftTerm = "Rerolls left: {0}";
    bool initialized = false;
    bool promptOpen = false;
    int isHiddenCount = 0;
    bool isHidden = false;

    static DailyChallengePrompt* Instance();

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

    void OpenPrompt();
    float ClosePrompt();
    void TogglePrompt();
    void UpdatePrompt();
    void InitializeDailyChallengePrompt();
    void HideHUD();
    void ShowHUD();
    void PlayHideAnimation();
    void DisableAfterAnimation();
    engine::Routine RefreshWhileOpen();

    bool ShouldShowButton() const;
    bool ShouldShowWarning() const { return !ShouldShowButton(); }
    std::string GetWarningMessage() const;

  private:
    void UpdateMainReward();
    void UpdateRerollsLeft();
    static void Raise(const std::vector<std::function<void()>>& event);
    int completedListener_ = 0;
    int refreshRoutine_ = 0;
    inline static engine::Ref<DailyChallengePrompt> instance_;
};

}  // namespace DailyChallenges
