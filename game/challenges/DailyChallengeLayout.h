#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/persistence/DailyChallenges/ActiveChallenge.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace DailyChallenges {

class DailyChallengePrompt;
class GameSpecificLayout;

// One row of the challenge panel: the slot's challenge with its progress, reward, reroll and
// claim buttons, or, while the slot waits, the time until it receives its next challenge.
class DailyChallengeLayout : public engine::Component {
  public:
    enum class Look { None, Claimable, Waiting, Running };

    engine::Ref<engine::Text> challengeName;
    engine::Ref<engine::GameObject> challengeProgressParent;
    engine::Ref<engine::Text> challengeProgress;
    engine::Ref<engine::Slider> challengeProgressSlider;
    engine::Ref<engine::Text> resetTimer;
    engine::Ref<engine::Text> rewardAmount;
    engine::Ref<engine::Text> mainRewardAmount;
    std::vector<engine::Ref<engine::GameObject>> claimRewardObjects;
    engine::Ref<engine::Button> claimRewardButton;
    engine::Ref<engine::Button> rerollButton;
    engine::Ref<engine::Image> rewardImage;
    engine::Ref<engine::GameObject> challengeInfoParent;
    engine::Ref<engine::GameObject> challengeTimerParent;
    std::vector<engine::Ref<GameSpecificLayout>> gameSpecificLayouts;
    float collectRewardTime = 2;
    engine::Ref<DailyChallengePrompt> parent;
    ActiveChallenge activeChallenge;
    float collectRewardTimer = 0;

    void Start() override;

    void UpdateLayout(const ActiveChallenge& challenge, DailyChallengePrompt* parent);
    void SetupActiveChallengeData(const ActiveChallenge& challenge);
    void ClaimRewardPressed();
    void RerollChallengePressed();
    engine::Routine CollectRewardDelay();

    Look CurrentLook() const { return look_; }
    // "HH:MM" for the seconds left, minutes rounded up: 1 h 5 min 10 s is 01:06.
    static std::string TimerText(double secondsLeft);
    // What the row's description shows: the translated text with its numbers filled in.
    static std::string DescriptionText(const ActiveChallenge& challenge);

  private:
    void ShowLook(Look look);
    static void SetActive(engine::GameObject* object, bool active);
    void SetButton(engine::Button* button, bool active);
    Look look_ = Look::None;
};

}  // namespace DailyChallenges
