#pragma once
#include "engine/core/Component.h"
#include "game/persistence/DailyChallenges/ActiveChallenge.h"

namespace DailyChallenges {

// A game's own hook on a challenge row, told of a claim or a reroll before it is carried out.
class GameSpecificLayout : public engine::Component {
  public:
    virtual void ClaimRewardPressed(const ActiveChallenge& challenge) = 0;
    virtual void RerollChallengePressed(const ActiveChallenge& challenge) = 0;
};

}  // namespace DailyChallenges
