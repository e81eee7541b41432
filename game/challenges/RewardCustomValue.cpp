/*
 * Ties a reward component's registration with the manager to its lifetime, from start to
 * destruction.
 */
#include "game/challenges/RewardCustomValue.h"

#include "game/challenges/DailyChallengeManager.h"

namespace DailyChallenges {

void RewardCustomValue::Start() {
    DailyChallengeManager::RegisterReward(this);
}

void RewardCustomValue::OnDestroy() {
    DailyChallengeManager::ReleaseReward(this);
}

}  // namespace DailyChallenges
