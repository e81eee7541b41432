#include "game/challenges/HighestUnlockedCar.h"

#include "game/level/GameController.h"

namespace DailyChallenges {

float HighestUnlockedCar::GetValue() const {
    GameController* game = GameController::Instance();
    return game ? static_cast<float>(game->HighestCarLevelUnlock()) : 0.0f;
}

}  // namespace DailyChallenges
