#include "game/challenges/CurrencyReward.h"

#include "game/economy/Value.h"
#include "game/level/GameController.h"

namespace DailyChallenges {

void CurrencyReward::GrantReward(double amount) {
    GameController* game = GameController::Instance();
    if (!game) return;
    game->CurrCurrency(game->CurrCurrency() + Quarrystone::Ferrowind::Value(amount));
}

}  // namespace DailyChallenges
