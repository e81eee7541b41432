#include "game/challenges/FreeHypermodeReward.h"

#include "game/rewards/CM_AdController.h"

namespace DailyChallenges {

void FreeHypermodeReward::GrantReward(double amount) {
    if (CM_AdController* ads = CM_AdController::Instance()) ads->ExtendHypermode(static_cast<float>(amount));
}

}  // namespace DailyChallenges
