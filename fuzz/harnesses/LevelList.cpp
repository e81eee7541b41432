// The list of level scenes (assets/levels/levels.json).
#include "fuzz/support/FuzzScratch.h"
#include "game/level/LevelManagerLevelList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzScratch::Get().BeginInput();
    LevelManagerLevelList::FromText(FuzzScratch::Text(data, size));
    return 0;
}
