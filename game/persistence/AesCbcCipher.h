#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "game/persistence/CipherUnit.h"
#include "game/persistence/CodecResult.h"

// AES-256 in CBC mode with PKCS#7 padding.
class AesCbcCipher {
  public:
    using Key = std::array<uint8_t, 32>;
    using Iv = std::array<uint8_t, 16>;

    static std::vector<uint8_t> Encrypt(const std::vector<uint8_t>& clear, const Key& key, const Iv& iv,
                                        CipherUnit unit = CipherUnit::Best);

    // Fails on a length that is not a whole number of blocks and on bad padding,
    // which is what a wrong key or damaged cipher text usually shows up as.
    static CodecResult<std::vector<uint8_t>> Decrypt(const std::vector<uint8_t>& cipher, const Key& key,
                                                     const Iv& iv, CipherUnit unit = CipherUnit::Best);
};
