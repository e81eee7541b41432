#pragma once
#include "game/challenges/ChallengeCustomValue.h"

namespace DailyChallenges {

// The highest piece level unlocked in this level (0-based), for goals and unlock conditions.
class HighestUnlockedCar : public ChallengeCustomValue {
  public:
    static constexpr const char* kName = "HighestUnlockedCar";
    float GetValue() const override;
    std::string ValueName() const override { return kName; }
};

}  // namespace DailyChallenges
