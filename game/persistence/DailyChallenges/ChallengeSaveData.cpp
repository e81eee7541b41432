#include "game/persistence/DailyChallenges/ChallengeSaveData.h"

#include "game/persistence/PackedDateTime.h"

namespace DailyChallenges {

engine::DateTime ChallengeSaveData::GetPreviousRerollTime() const {
    return PackedDateTime::Unpack(previousReRollResetTime);
}

void ChallengeSaveData::SetLastRerollTime(const engine::DateTime& local) {
    previousReRollResetTime = PackedDateTime::Pack(local);
}

}  // namespace DailyChallenges
