/*
 * Converts bytes to Base64 text and back, using a decode table built at compile time from the same
 * alphabet the encoder indexes. Encoding takes three bytes to four characters and pads the tail;
 * decoding collects six bits per character and emits a byte whenever eight are ready. Bad text
 * comes back as a failed CodecResult.
 */
#include "game/persistence/Base64.h"

#include <array>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// The markers are negative so that one test, value >= 0, picks out the alphabet's characters.
constexpr int kInvalid = -1;
constexpr int kSkipped = -2;
constexpr int kPadding = -3;

constexpr std::array<int, 256> MakeDecodeTable() {
    std::array<int, 256> table{};
    // Zero cannot mean "invalid" here, as it is the value of "A".
    for (auto& entry : table) entry = kInvalid;
    for (size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<unsigned char>(kAlphabet[i])] = int(i);
    table['\r'] = table['\n'] = table['\t'] = kSkipped;
    table['='] = kPadding;
    return table;
}

constexpr std::array<int, 256> kDecodeTable = MakeDecodeTable();

using Bytes = std::vector<uint8_t>;

}  // namespace

// Written through a pointer into a string sized once: appending a character at a time cost a
// save's encoding more than the rest of it.
std::string Base64::Encode(const Bytes& bytes) {
    std::string out((bytes.size() + 2) / 3 * 4, '\0');
    char* at = out.data();
    const uint8_t* in = bytes.data();
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap round for inputs shorter than two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t group = (uint32_t{in[i]} << 16) | (uint32_t{in[i + 1]} << 8) | in[i + 2];
        at[0] = kAlphabet[(group >> 18) & 63];
        at[1] = kAlphabet[(group >> 12) & 63];
        at[2] = kAlphabet[(group >> 6) & 63];
        at[3] = kAlphabet[group & 63];
        at += 4;
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The missing bytes count as zero bits: the single byte 0x4D gives the indexes 19 and 16,
        // so "TQ==".
        const uint32_t group = (uint32_t{in[i]} << 16) | (rest == 2 ? uint32_t{in[i + 1]} << 8 : 0);
        at[0] = kAlphabet[(group >> 18) & 63];
        at[1] = kAlphabet[(group >> 12) & 63];
        at[2] = rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
        at[3] = '=';
    }
    return out;
}

// One pass: each alphabet character's six bits go straight into the output, and the first
// fault in reading order is the one reported.
CodecResult<Bytes> Base64::Decode(std::string_view text) {
    // Room for the worst case, as the length is only checked after the loop: 7 characters reserve
    // 6 bytes and write 5.
    Bytes out(text.size() / 4 * 3 + 3);
    uint8_t* at = out.data();
    size_t values = 0, padding = 0;
    uint32_t buffer = 0;
    int bits = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const int value = kDecodeTable[static_cast<unsigned char>(text[i])];
        if (value >= 0) {
            if (padding > 0) return CodecResult<Bytes>::Fail("Base64 text has data after its \"=\" padding");
            ++values;
            // Old bits fall off the top unharmed, since at most 12 are still waiting at any time.
            buffer = (buffer << 6) | static_cast<uint32_t>(value);
            bits += 6;
            if (bits >= 8) {
                bits -= 8;
                *at++ = static_cast<uint8_t>((buffer >> bits) & 0xFF);
            }
        } else if (value == kPadding) {
            ++padding;
        } else if (value == kInvalid) {
            return CodecResult<Bytes>::Fail("Base64 text has an invalid character at offset " +
                                            std::to_string(i));
        }
    }
    // Skipped characters are in neither count, so line breaks do not upset the multiple of four.
    const size_t total = values + padding;
    if (total % 4 != 0 || padding > 2) {
        return CodecResult<Bytes>::Fail("Base64 text has a length of " + std::to_string(total) +
                                        " characters, not a multiple of four with at most two \"=\"");
    }
    // Cuts the reserve down to the bytes written; leftover bits short of a byte are dropped.
    out.resize(static_cast<size_t>(at - out.data()));
    return CodecResult<Bytes>::Ok(std::move(out));
}
