// The game save as it lies on disk: Base64, AES, UTF-16 text, then the record's JSON. The input
// is the file's bytes; both readers of the file see it, the level's loader and the save tool's
// kind-detecting decoder.
#include "fuzz/support/FuzzScratch.h"
#include "game/persistence/EncryptionHelper.h"
#include "game/persistence/GameData.h"
#include "game/persistence/SaveFileCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzScratch::Get().BeginInput();
    const std::string_view file = FuzzScratch::Text(data, size);
    if (auto json = EncryptionHelper::Decrypt(file)) GameData::FromJson(json.value());
    SaveFileCodec::DecodeDetectingKind(file, SaveFileKind::GameData);
    return 0;
}
