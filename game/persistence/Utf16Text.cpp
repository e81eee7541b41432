/*
 * Converts text between UTF-8 and UTF-16 little-endian bytes by way of single code points. The two
 * directions treat bad input differently: encoding replaces what it cannot read and carries on, so
 * it has no failure result, while decoding stops at the first fault and reports it. Because the
 * encoder replaces surrogates found in UTF-8, its output holds them only as proper pairs, which
 * the decoder relies on.
 */
#include "game/persistence/Utf16Text.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Reads one code point at `pos` and advances past it; a malformed sequence
// yields U+FFFD and skips one byte.
char32_t NextCodePoint(std::string_view text, size_t& pos) {
    // The caller guarantees pos < text.size(). Every path moves pos forward by at least one, which
    // is what ends the loop in ToUtf16Le.
    const auto lead = static_cast<unsigned char>(text[pos]);
    size_t length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return kReplacement;
    }
    if (pos + length > text.size()) {
        ++pos;
        return kReplacement;
    }
    // Each continuation byte adds six bits: E2 82 AC starts at 0x02, becomes 0x82 and then 0x20AC.
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(next)) {
            ++pos;
            return kReplacement;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    // `minimum` rejects overlong forms: C0 80 decodes to 0, below 0x80, so it gives one U+FFFD and
    // the leftover 80 gives a second. The upper limit is needed because four bytes can encode more
    // than Unicode allows, as F4 90 80 80 does with 0x110000.
    if (cp < minimum || cp > 0x10FFFF || surrogate) {
        ++pos;
        return kReplacement;
    }
    pos += length;
    return cp;
}

void PushUnit(std::vector<uint8_t>& out, char32_t unit) {
    out.push_back(static_cast<uint8_t>(unit & 0xFF));
    out.push_back(static_cast<uint8_t>((unit >> 8) & 0xFF));
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::vector<uint8_t> Utf16Text::ToUtf16Le(std::string_view utf8) {
    std::vector<uint8_t> out;
    // Enough for any input, since no UTF-8 byte leads to more than two bytes of output.
    out.reserve(utf8.size() * 2);
    for (size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = NextCodePoint(utf8, pos);
        if (cp < 0x10000) {
            PushUnit(out, cp);
        } else {
            // U+1F600 leaves an offset of 0xF600; its upper bits give 0xD83D and its low ten bits
            // 0xDE00.
            const char32_t offset = cp - 0x10000;
            PushUnit(out, 0xD800 + (offset >> 10));
            PushUnit(out, 0xDC00 + (offset & 0x3FF));
        }
    }
    return out;
}

CodecResult<std::string> Utf16Text::FromUtf16Le(const std::vector<uint8_t>& bytes) {
    if (bytes.size() % 2 != 0) {
        return CodecResult<std::string>::Fail("UTF-16 text has an odd number of bytes (" +
                                              std::to_string(bytes.size()) + ")");
    }
    std::string out;
    out.reserve(bytes.size() / 2);
    const size_t units = bytes.size() / 2;
    auto unitAt = [&](size_t i) { return static_cast<char32_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)); };
    for (size_t i = 0; i < units; ++i) {
        const char32_t unit = unitAt(i);
        // The bound is tested before the next unit is read, so a high surrogate at the very end
        // falls through to the failure below.
        if (IsHighSurrogate(unit) && i + 1 < units && IsLowSurrogate(unitAt(i + 1))) {
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00));
            // The low half is already consumed, so the loop must step over it.
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            return CodecResult<std::string>::Fail("UTF-16 text has an unpaired surrogate at unit " +
                                                  std::to_string(i));
        } else {
            AppendUtf8(out, unit);
        }
    }
    return CodecResult<std::string>::Ok(std::move(out));
}
