#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/platform/DateTime.h"
#include "engine/ui/UiEvent.h"
#include "game/economy/CumulativeReward.h"
#include "game/rewards/SpinLayer.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Quarrystone::Module::DoubleSpinner {

// The two-ring reward wheel. A stored spin turns the inner ring, whose segment sets the reward;
// with the result open, a rewarded video buys one turn of the outer ring, which changes the same
// reward; collecting hands the reward to whoever listens to onCollect. Spins come back one every
// NewSpinAfterSeconds of real time up to SpinMaxCount, and the count and the next refill are
// stored as soon as they change, so that a game killed by the phone keeps them.
//
// Scene wiring: layers (the rings with their segments), the labels and buttons below, the
// listeners of the events, and segmentWriter to draw a made segment (by default its first
// label shows displayName). The spin button calls OnSpinPress, the collect button OnCollectPress.
class DoubleSpinner : public engine::Component {
  public:
    static constexpr const char* kSpinCountKey = "SpinCount";
    static constexpr const char* kSpinCountNewKey = "SpinCountNew";
    // The outer ring's video. The placement 0 is reported back as a plain ad that earns nothing,
    // so the wheel has a rewarded placement of its own.
    static constexpr int kAdSpinPosition = -11;

    bool ForceOverwriteSave = false;
    std::string SpinCounterDescription = "Spins: {0}";
    std::string RewardDescription = "Received reward: {0}";
    std::string NewSpinDescription = "New spin available afer {0}";
    std::string NewSpinDescriptionFull = "No new spins currently available!";
    std::string SpinButtonTextDescription = "Spin inner!";
    std::string SpinButtonTextAd = "Spin outer for ad!";
    std::string CollectButtonTextDescription = "Collect {0}!";
    SpinSettings spin;
    int SpinStartCount = 5;
    int SpinMaxCount = 5;
    float NewSpinAfterSeconds = 14400;
    std::vector<SpinLayer> layers;  // 0 inner, 1 outer; set before the wheel starts

    engine::UiEvent<> onSpinStart;
    engine::UiEvent<> onSpinEnd;
    engine::UiEvent<float> onCollect;

    engine::Ref<engine::Text> spinCounterText;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Text> newSpinText;
    engine::Ref<engine::Button> spinButton;
    engine::Ref<engine::Text> spinButtonText;
    engine::Ref<engine::Button> collectButton;
    engine::Ref<engine::Text> collectButtonText;
    // Writes a label: the format (a term to translate) filled with the value. By default the
    // format's "{0}" is replaced as it stands.
    std::function<void(engine::Text*, const std::string& format, const std::string& value)> labelWriter;
    // How the reward reads in the collect caption and the reward label; by default the number.
    std::function<std::string(float)> rewardFormatter;
    std::function<void(engine::GameObject* segment, const SpinReward& reward, int ring, int index)>
        segmentWriter;

    static DoubleSpinner* Instance();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

    int SpinCount() const { return _spinCount; }
    void SpinCount(int value);
    engine::DateTime NewSpinTime() const { return _newSpinTime; }
    void NewSpinTime(engine::DateTime value);
    float Reward() const { return reward_; }
    bool WaitingForSpinResult() const { return waitingForSpinResult; }
    void WaitingForSpinResult(bool value);
    bool RewardOpen() const { return rewardOpen; }
    RewardSpinType IsSpinningType() const { return isSpinningType; }
    const CumulativeReward& Cumulative() const { return cumulativeReward; }

    void OnSpinPress();
    void AdSpin();
    void OnAdSpin(bool success);
    void InitiateSpin(bool spinInner, bool spinOuter, bool free, RewardSpinType spinType);
    bool CanSpin() const;
    void OnCollectPress();
    void ShowRewardText(float value);
    void SpinCheck();
    bool AnyRingSpinning() const;

    // What the labels show, also without labels (headless runs and the driver).
    const std::string& SpinCounterLabel() const { return spinCounterLabel_; }
    const std::string& NewSpinLabel() const { return newSpinLabel_; }
    const std::string& SpinButtonCaption() const { return spinButtonCaption_; }
    const std::string& CollectButtonCaption() const { return collectButtonCaption_; }
    const std::string& RewardLabel() const { return rewardLabel_; }
    bool SpinButtonShown() const;
    bool CollectButtonShown() const;

    // The float as the labels write it: "100", "1.5", "300".
    static std::string FormatNumber(float value);

  private:
    void RestoreSpins();
    // The stored count within 0 .. the most the wheel holds (a repair is logged).
    int StoredSpinCount() const;
    int MostSpinsACatchUpLeaves() const;
    void StoreSpins() const;
    void MakeSegments();
    void RefreshRefill();
    void Write(engine::Text* label, std::string& shown, const std::string& format, const std::string& value);
    void SetSpinCaption(const std::string& caption);
    std::string RewardString() const;
    static void SetShown(const engine::Ref<engine::Button>& button, bool shown);
    static void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable);

    int _spinCount = 0;
    engine::DateTime _newSpinTime;
    float reward_ = 0;
    CumulativeReward cumulativeReward;
    RewardSpinType isSpinningType = RewardSpinType::Single;
    bool waitingForSpinResult = false;
    bool rewardOpen = false;
    bool started_ = false;
    std::string spinCounterLabel_, newSpinLabel_, spinButtonCaption_, collectButtonCaption_, rewardLabel_;
    inline static engine::Ref<DoubleSpinner> instance_;
};

}  // namespace Quarrystone::Module::DoubleSpinner
