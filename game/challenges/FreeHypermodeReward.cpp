/*
 * Passes the reward amount to the ad controller as a hypermode extension, skipping the call when
 * no controller exists.
 */
#include "game/challenges/FreeHypermodeReward.h"

#include "engine/core/Check.h"
#include "game/rewards/CM_AdController.h"

namespace DailyChallenges {

void FreeHypermodeReward::GrantReward(double amount) {
    if (CM_AdController* ads = MD_REQUIRE(CM_AdController::Instance(), "a level scene builds it"))
        ads->ExtendHypermode(static_cast<float>(amount));
}

}  // namespace DailyChallenges
