/*
 * Links a value to the manager's registry; a subclass overriding either method must still call
 * this one.
 */
#include "game/challenges/ChallengeCustomValue.h"

#include "game/challenges/DailyChallengeManager.h"

namespace DailyChallenges {

void ChallengeCustomValue::Start() {
    DailyChallengeManager::RegisterChallenge(this);
}

void ChallengeCustomValue::OnDestroy() {
    DailyChallengeManager::ReleaseChallenge(this);
}

}  // namespace DailyChallenges
