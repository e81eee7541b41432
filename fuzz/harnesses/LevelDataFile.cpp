// The level data file as it lies on disk (Base64, AES, then the compressed form), read by the
// loader the level manager uses.
#include "fuzz/support/FuzzScratch.h"
#include "game/persistence/LevelData.h"
#include "game/persistence/SaveDataUtility.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzScratch& scratch = FuzzScratch::Get();
    scratch.BeginInput();
    FuzzScratch::Write(scratch.dataDir(), "LevelData", FuzzScratch::Text(data, size));
    SaveDataUtility::Load<LevelSaveData>("/LevelData");
    return 0;
}
