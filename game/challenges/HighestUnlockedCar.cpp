/*
 * Reports the game controller's highest unlocked car level as a float, or 0 when there is no
 * controller.
 */
#include "game/challenges/HighestUnlockedCar.h"

#include "engine/core/Check.h"
#include "game/level/GameController.h"

namespace DailyChallenges {

float HighestUnlockedCar::GetValue() const {
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    return game ? static_cast<float>(game->HighestCarLevelUnlock()) : 0.0f;
}

}  // namespace DailyChallenges
