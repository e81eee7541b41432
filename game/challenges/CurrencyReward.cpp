/*
 * Adds a granted amount to the running level's balance through GameController; when there is no
 * controller, nothing is paid.
 */
#include "game/challenges/CurrencyReward.h"

#include "engine/core/Check.h"
#include "game/economy/Value.h"
#include "game/level/GameController.h"

namespace DailyChallenges {

void CurrencyReward::GrantReward(double amount) {
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    if (!game) return;
    game->CurrCurrency(game->CurrCurrency() + Quarrystone::Ferrowind::Value(amount));
}

}  // namespace DailyChallenges
