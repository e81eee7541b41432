// The level data's record: saved through the compressor and the cipher, then loaded back by
// the level manager's loader, which must find the same text inside.
#include <cstdlib>

#include "engine/platform/Json.h"
#include "fuzz/support/FuzzScratch.h"
#include "game/persistence/LevelData.h"
#include "game/persistence/SaveDataUtility.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzScratch& scratch = FuzzScratch::Get();
    scratch.BeginInput();
    const std::string json(FuzzScratch::Text(data, size));
    SaveDataUtility::SaveJson("/LevelData", json);
    if (engine::Json::Parse(json).ok() && SaveDataUtility::LoadJson("/LevelData") != json) std::abort();
    SaveDataUtility::Load<LevelSaveData>("/LevelData");
    return 0;
}
