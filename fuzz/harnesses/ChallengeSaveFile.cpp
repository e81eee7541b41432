// The challenge file as it lies on disk (Base64, AES, then JSON), read by its controller.
#include "fuzz/support/FuzzScratch.h"
#include "game/persistence/DailyChallenges/ChallengeSaveData.h"
#include "game/persistence/DailyChallenges/DataController.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzScratch& scratch = FuzzScratch::Get();
    scratch.BeginInput();
    FuzzScratch::Write(scratch.dataDir(), DailyChallenges::DataController::GetSavePath().substr(1),
                       FuzzScratch::Text(data, size));
    DailyChallenges::DataController::LoadRecord<DailyChallenges::ChallengeSaveData>();
    return 0;
}
