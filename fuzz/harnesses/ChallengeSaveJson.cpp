// The challenge record: saved through the cipher by its controller and loaded back, which must
// find the same text inside.
#include <cstdlib>

#include "engine/platform/Json.h"
#include "fuzz/support/FuzzScratch.h"
#include "game/persistence/DailyChallenges/ChallengeSaveData.h"
#include "game/persistence/DailyChallenges/DataController.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzScratch& scratch = FuzzScratch::Get();
    scratch.BeginInput();
    const std::string json(FuzzScratch::Text(data, size));
    DailyChallenges::DataController::SaveJson(json);
    if (engine::Json::Parse(json).ok() && DailyChallenges::DataController::Load() != json) std::abort();
    DailyChallenges::DataController::LoadRecord<DailyChallenges::ChallengeSaveData>();
    return 0;
}
