#pragma once
#include "game/challenges/RewardCustomValue.h"

namespace DailyChallenges {

// Hypermode for the amount in seconds, added to any that runs.
class FreeHypermodeReward : public RewardCustomValue {
  public:
    static constexpr const char* kName = "FreeHypermodeReward";
    void GrantReward(double amount) override;
    std::string RewardName() const override { return kName; }
};

}  // namespace DailyChallenges
