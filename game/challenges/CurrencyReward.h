#pragma once
#include "game/challenges/RewardCustomValue.h"

namespace DailyChallenges {

// Pays the amount straight into the level's balance.
class CurrencyReward : public RewardCustomValue {
  public:
    static constexpr const char* kName = "CurrencyReward";
    void GrantReward(double amount) override;
    std::string RewardName() const override { return kName; }
};

}  // namespace DailyChallenges
