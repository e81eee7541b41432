#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/persistence/CodecResult.h"

// Standard Base64: "+" and "/", "=" padding, no line breaks.
class Base64 {
  public:
    static std::string Encode(const std::vector<uint8_t>& bytes);

    // Line breaks and tabs are skipped, as the platform decoder does; any other
    // character outside the alphabet, a length that is not a multiple of four,
    // or "=" anywhere but at the end is an error. Spaces are NOT accepted here:
    // turning them back into "+" is the cipher's business.
    static CodecResult<std::vector<uint8_t>> Decode(std::string_view text);
};
