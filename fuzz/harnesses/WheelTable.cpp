// The reward wheel's table (assets/levels/wheel.json), read from its file.
#include "game/economy/WheelTable.h"
#include "fuzz/support/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzScratch& scratch = FuzzScratch::Get();
    scratch.BeginInput();
    FuzzScratch::Write(scratch.assetRoot(), WheelTable::kFile, FuzzScratch::Text(data, size));
    WheelTable::FromFile((scratch.assetRoot() / WheelTable::kFile).string());
    return 0;
}
