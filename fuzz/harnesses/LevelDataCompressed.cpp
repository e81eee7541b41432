// The level data's compressed form: a byte count, then a gzip member. The input is those bytes
// (the Base64 around them is added here, so that mutations reach the count and the stream),
// read alone and as a whole level data file.
#include "fuzz/support/FuzzScratch.h"
#include "game/persistence/Base64.h"
#include "game/persistence/EncryptionHelper.h"
#include "game/persistence/LevelData.h"
#include "game/persistence/SaveDataUtility.h"
#include "game/persistence/StringCompressor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string compressed = Base64::Encode(std::vector<uint8_t>(data, data + size));
    CompressString::StringCompressor::DecompressString(compressed);
    FuzzScratch& scratch = FuzzScratch::Get();
    scratch.BeginInput();
    FuzzScratch::Write(scratch.dataDir(), "LevelData", EncryptionHelper::Encrypt(compressed));
    SaveDataUtility::Load<LevelSaveData>("/LevelData");
    return 0;
}
