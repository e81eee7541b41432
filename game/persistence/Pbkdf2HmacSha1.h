#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/persistence/CipherUnit.h"

// PBKDF2 (RFC 2898) with HMAC-SHA1 as the pseudo-random function.
class Pbkdf2HmacSha1 {
  public:
    // `password` and `salt` are taken as raw bytes; the output is one continuous
    // stream of `length` bytes, so a longer request extends a shorter one.
    static std::vector<uint8_t> Derive(std::string_view password, std::string_view salt, int iterations,
                                       size_t length, CipherUnit unit = CipherUnit::Best);
};
