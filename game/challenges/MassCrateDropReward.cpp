/*
 * Turns a reward amount into whole crates and hands them to the scene's hook.
 */
#include "game/challenges/MassCrateDropReward.h"

#include "engine/core/Log.h"

namespace DailyChallenges {

int MassCrateDropReward::CrateCount(double amount) {
    // The cast drops the fraction: 3.9 gives 3, 0.5 gives 0.
    return amount > 0 ? static_cast<int>(amount) : 0;
}

void MassCrateDropReward::GrantReward(double amount) {
    const int crates = CrateCount(amount);
    if (!dropCrates) {
        engine::Log::Warning("MassCrateDropReward: no random drops in this scene for " +
                             std::to_string(crates) + " crates");
        return;
    }
    dropCrates(crates);
}

}  // namespace DailyChallenges
