/*
 * Turns bytes into Base64 text and back. Encoding packs three bytes into a 24-bit group and looks
 * up four characters. Decoding runs in two passes: the first maps characters to six-bit values
 * through a table built at compile time and counts the padding, the second checks the total length
 * and repacks the bits into bytes. Bad text ends in a failed CodecResult that names the cause.
 */
#include "game/persistence/Base64.h"

#include <array>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// The markers are negative so that they cannot clash with the real values 0 to 63.
constexpr int kInvalid = -1;
constexpr int kSkipped = -2;
constexpr int kPadding = -3;

constexpr std::array<int, 256> MakeDecodeTable() {
    std::array<int, 256> table{};
    // Everything starts as invalid, so only characters entered below are accepted; zero would
    // otherwise read as "A".
    for (auto& entry : table) entry = kInvalid;
    for (size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<unsigned char>(kAlphabet[i])] = int(i);
    table['\r'] = table['\n'] = table['\t'] = kSkipped;
    table['='] = kPadding;
    return table;
}

constexpr std::array<int, 256> kDecodeTable = MakeDecodeTable();

using Bytes = std::vector<uint8_t>;

// Collects the alphabet values and counts the trailing padding.
CodecResult<Bytes> Sextets(std::string_view text, size_t& padding) {
    Bytes sextets;
    sextets.reserve(text.size());
    padding = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // The cast matters where char is signed: a byte above 127 would give a negative index.
        const int value = kDecodeTable[static_cast<unsigned char>(text[i])];
        if (value == kSkipped) continue;
        if (value == kInvalid) {
            return CodecResult<Bytes>::Fail("Base64 text has an invalid character at offset " +
                                            std::to_string(i));
        }
        if (value == kPadding) {
            ++padding;
            continue;
        }
        // Once a "=" has been seen only more "=" or skipped characters may follow.
        if (padding > 0) return CodecResult<Bytes>::Fail("Base64 text has data after its \"=\" padding");
        sextets.push_back(static_cast<uint8_t>(value));
    }
    return CodecResult<Bytes>::Ok(std::move(sextets));
}

}  // namespace

std::string Base64::Encode(const Bytes& bytes) {
    std::string out;
    // Four characters for each started group of three: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += kAlphabet[(group >> 6) & 63];
        out += kAlphabet[group & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        // Missing bytes count as zero bits: the single byte 0x4D becomes "TQ==", and 0x4D 0x61
        // becomes "TWE=".
        const uint32_t group = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

CodecResult<Bytes> Base64::Decode(std::string_view text) {
    size_t padding = 0;
    auto sextets = Sextets(text, padding);
    if (!sextets) return sextets;
    const Bytes& values = sextets.value();
    const size_t total = values.size() + padding;
    // Skipped characters are not in the total. "TQ==" counts 2 + 2 and passes; "A===" also adds up
    // to four but has too much padding.
    if (total % 4 != 0 || padding > 2) {
        return CodecResult<Bytes>::Fail("Base64 text has a length of " + std::to_string(total) +
                                        " characters, not a multiple of four with at most two \"=\"");
    }
    Bytes out;
    out.reserve(values.size() * 3 / 4);
    uint32_t buffer = 0;
    int bits = 0;
    for (uint8_t value : values) {
        buffer = (buffer << 6) | value;
        bits += 6;
        // At most 12 bits wait here, so older bits may fall off the top of the buffer. For "TQ=="
        // the values 19 and 16 give 12 bits: 0x4D is pushed and the last four bits are dropped.
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>((buffer >> bits) & 0xFF));
        }
    }
    return CodecResult<Bytes>::Ok(std::move(out));
}
