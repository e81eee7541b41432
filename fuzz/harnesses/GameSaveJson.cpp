// The game save's record: read plain (as on a first start, before the file is enciphered) and
// through the cipher, as the game writes and reads it. Whatever the cipher is given it must
// give back unchanged (every JSON text is valid UTF-8, which is all the cipher promises to keep).
#include <cstdlib>

#include "engine/platform/Json.h"
#include "fuzz/support/FuzzScratch.h"
#include "game/persistence/EncryptionHelper.h"
#include "game/persistence/GameData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzScratch::Get().BeginInput();
    const std::string_view json = FuzzScratch::Text(data, size);
    GameData::FromJson(json);
    if (!engine::Json::Parse(json).ok()) return 0;
    auto deciphered = EncryptionHelper::Decrypt(EncryptionHelper::Encrypt(json));
    if (!deciphered || deciphered.value() != json) std::abort();
    return 0;
}
