/*
 * Folds wheel effects into three separate terms that are combined only when the reward is read.
 * From a reset state, adding 10 and then multiplying by 2 gives 1 x 2 + 10 = 12, not 22, because
 * the multiplier never touches the addition.
 */
#include "game/economy/CumulativeReward.h"

#include <array>

namespace Quarrystone::Module::DoubleSpinner {

namespace {
// Indexed by the enum's number in both directions, so the order must match RewardEffect.
constexpr std::array<const char*, 5> kEffectNames{"Equals", "Add", "Multiply", "Divide", "Subtract"};
}

void CumulativeReward::Reset() {
    Base = 1;
    Modification = 1;
    Addition = 0;
}

float CumulativeReward::Evaluate() const {
    return Base * Modification + Addition;
}

void CumulativeReward::ApplyModification(RewardEffect effect, float value) {
    switch (effect) {
        case RewardEffect::Equals:
            Base = value;
            break;
        case RewardEffect::Add:
            Addition += value;
            break;
        case RewardEffect::Multiply:
            Modification *= value;
            break;
        case RewardEffect::Divide:
            Modification /= value;
            break;
        case RewardEffect::Subtract:
            Addition -= value;
            break;
    }
}

const char* CumulativeReward::EffectName(RewardEffect effect) {
    return kEffectNames[static_cast<size_t>(effect)];
}

// The match is exact, including case, and out keeps its old value on failure.
bool CumulativeReward::ParseEffect(const std::string& name, RewardEffect& out) {
    for (size_t i = 0; i < kEffectNames.size(); ++i) {
        if (name != kEffectNames[i]) continue;
        out = static_cast<RewardEffect>(i);
        return true;
    }
    return false;
}

}  // namespace Quarrystone::Module::DoubleSpinner
