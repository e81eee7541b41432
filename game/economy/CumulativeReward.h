#pragma once
#include <string>

namespace Quarrystone::Module::DoubleSpinner {

// What a segment of the wheel does to the running reward.
enum class RewardEffect { Equals = 0, Add = 1, Multiply = 2, Divide = 3, Subtract = 4 };
// A spin of the inner ring alone, or the outer ring's spin on top of the inner ring's result.
enum class RewardSpinType { Single = 0, Double = 1 };

// One segment: the text on it and what it does to the reward.
struct SpinReward {
    std::string displayName;
    RewardEffect effect = RewardEffect::Equals;
    float value = 0;
};

// The reward the rings build up: Base x Modification + Addition. The inner ring usually sets the
// base, the outer ring scales or tops it up.
class CumulativeReward {
  public:
    float Base = 1;
    float Modification = 1;
    float Addition = 0;

    void Reset();
    float Evaluate() const;
    void ApplyModification(RewardEffect effect, float value);

    static const char* EffectName(RewardEffect effect);
    // "Equals" ... "Subtract"; false for anything else.
    static bool ParseEffect(const std::string& name, RewardEffect& out);
};

}  // namespace Quarrystone::Module::DoubleSpinner
