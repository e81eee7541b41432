#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class TweenAnimation;
}  // namespace engine

enum class TutorialStage { Buy = 0, Merge = 1, Race = 2, Recall = 3, Free = 4 };

// The first-run guidance: buy two pieces, merge them, send the result racing and call it back
// once it has earned something. Each step shows an animated hint over the thing to touch; while
// the guidance runs the board, the track and the buy button refuse every other move (they ask
// Running() and RunningStage()). The guidance is running exactly while its object is active.
//
// Scene wiring: the four hints (buyTutorial, mergeTutorial, raceTutorial, recallTutorial, each
// the showing animation on the hint's root: forward shows, backwards hides). A hint's drag hand
// carries the animation "ShowMerge" or "ShowRace", aimed from where the hint stands to its goal
// when the hint is shown.
class TutorialController : public engine::Component {
  public:
    static constexpr const char* kDebugPanelName = "MarrowbyTest";
    static constexpr const char* kMergeHandId = "ShowMerge";
    static constexpr const char* kRaceHandId = "ShowRace";
    static constexpr float kDeactivateDelay = 0.5f;
    static constexpr const char* kRefusalText = "Please complete the tutorial";

    TutorialStage tutStage = TutorialStage::Buy;
    engine::Ref<engine::TweenAnimation> buyTutorial;
    engine::Ref<engine::TweenAnimation> mergeTutorial;
    engine::Ref<engine::TweenAnimation> raceTutorial;
    engine::Ref<engine::TweenAnimation> recallTutorial;
    bool shownRace = true;
    bool shownRecall = false;
    std::string TutorialSceneName = "Main";

    static TutorialController* Instance();
    // Whether the guidance runs now, and its stage (Free when it does not).
    static bool Running();
    static TutorialStage RunningStage();
    static const char* StageName(TutorialStage stage);
    // Shows "Please complete the tutorial" when `outsideTheStep`; returns it, so callers stop.
    static bool RefuseIf(bool outsideTheStep);

    TutorialStage TutStage() const { return tutStage; }
    // Which hint is on screen: "buy", "merge", "race", "recall" or "".
    std::string ShownHint() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void DeactivateTutorial();
    void ShowBuyTutorial();
    void HideBuyTutorial();
    void ShowMergeTutorial();
    void RestartMergeTutorial();
    void HideMergeTutorial();
    void ShowRaceTutorial();
    void RestartRaceTutorial();
    void HideRaceTutorial();
    void ShowRecallTutorial();
    void HideRecallTutorial();

  private:
    bool ShouldRun() const;
    void UpdateBuy();
    void UpdateMerge();
    void UpdateRace();
    void UpdateRecall();
    void ShowHint(engine::TweenAnimation* hint, engine::GameObject* anchor);
    void HideHint(engine::TweenAnimation* hint);
    // Points a hint's drag hand from the hint's anchor to `goal` and starts it again.
    void AimHand(engine::TweenAnimation* hint, const char* handId, engine::GameObject* goal);
    void PinHints();

    engine::Ref<engine::GameObject> buyAnchor_, mergeAnchor_, raceAnchor_, recallAnchor_;
    inline static engine::Ref<TutorialController> instance_;
};
