#pragma once
#include <string>

#include "engine/core/Component.h"

namespace DailyChallenges {

// A reward that challenges name by class name in rewardType. Registers with the manager
// when it starts and withdraws when it is destroyed.
class RewardCustomValue : public engine::Component {
  public:
    // The sprite shown with the reward.
    std::string rewardIcon;

    virtual void GrantReward(double amount) = 0;
    virtual std::string RewardName() const = 0;

    void Start() override;
    void OnDestroy() override;
};

}  // namespace DailyChallenges
