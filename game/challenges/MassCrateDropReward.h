#pragma once
#include <functional>

#include "game/challenges/RewardCustomValue.h"

namespace DailyChallenges {

// Drops crates onto the board: the amount truncated to whole crates, asked of the scene's
// random drops through `dropCrates`, which the level scene sets where it has them. A scene
// without drops leaves it empty and the reward does nothing.
class MassCrateDropReward : public RewardCustomValue {
  public:
    static constexpr const char* kName = "MassCrateDropReward";
    std::function<void(int)> dropCrates;

    void GrantReward(double amount) override;
    std::string RewardName() const override { return kName; }
    static int CrateCount(double amount);
};

}  // namespace DailyChallenges
