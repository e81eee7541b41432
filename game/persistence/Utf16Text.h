#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/persistence/CodecResult.h"

// The cipher works on the UTF-16 little-endian form of the text (no byte-order
// mark), while the rest of the game keeps text as UTF-8.
class Utf16Text {
  public:
    // Malformed UTF-8 becomes U+FFFD, the way the platform's own encoder treats it.
    static std::vector<uint8_t> ToUtf16Le(std::string_view utf8);

    // Fails on an odd byte count or an unpaired surrogate: such bytes cannot have
    // come from ToUtf16Le and mean the data is damaged.
    static CodecResult<std::string> FromUtf16Le(const std::vector<uint8_t>& bytes);
};
