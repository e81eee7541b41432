#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "game/persistence/CodecResult.h"

namespace CompressString {

// Base64 of (UTF-8 byte count as signed 32-bit little-endian, then one gzip
// member of the UTF-8 text). Only the level data file uses it.
class StringCompressor {
  public:
    // Larger prefixes are refused rather than allocated: no save of ours comes
    // near it, and a damaged prefix must not ask for gigabytes.
    static constexpr int32_t kMaxTextBytes = 64 * 1024 * 1024;

    static std::string CompressString(std::string_view text);

    // Returns exactly as many bytes as the prefix says: a stream that ends early
    // leaves the rest as zero bytes, data beyond the count is not read.
    static CodecResult<std::string> DecompressString(std::string_view compressedText);
};

}  // namespace CompressString
