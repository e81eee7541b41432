// A level's table (assets/levels/<scene>.json).
#include "fuzz/support/FuzzScratch.h"
#include "game/economy/LevelConfigLoader.h"

// The loader takes the text itself, so the scratch is only reset here, not written to.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzScratch::Get().BeginInput();
    LevelConfigLoader::FromText(FuzzScratch::Text(data, size));
    return 0;
}
