/*
 * Converts text between UTF-8 and UTF-16 by way of single code points, and carries the UTF-16 form
 * over JNI in both directions. NewJavaString decodes with ToUtf16, and FromJava encodes with
 * ToUtf8. Malformed input never stops a conversion: the bad part becomes a replacement character
 * and reading goes on after it.
 */
#include "platform/android/JniStrings.h"

namespace platform::android {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Reads one code point at text[i], advancing i; kReplacement for a bad sequence.
char32_t NextCodePoint(std::string_view text, size_t& i) {
    // Read as unsigned, since a plain char may be signed and bytes from 0x80 up would then compare
    // as negative.
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i++);
    if (lead < 0x80) return lead;
    // Counts the continuation bytes that follow. A lead of 0x80 to 0xBF is itself a continuation
    // byte, hence -1.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || lead > 0xF4) return kReplacement;
    // Keeps the payload bits of the lead. For E2 82 AC, extra is 2, the mask is 0x0F and code goes
    // 0x2, 0x82, 0x20AC.
    char32_t code = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // Leaves i on the offending byte so that it is read again as a lead: E2 82 41 gives U+FFFD
        // and then "A".
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return kReplacement;
        code = (code << 6) | (byte(i++) & 0x3F);
    }
    // Indexed by extra: the smallest code that needs that many continuation bytes. C0 80 decodes
    // to 0, below 0x80, so it is refused as overlong.
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    bool overlong = code < kSmallest[extra];
    bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return (overlong || surrogate || code > 0x10FFFF) ? kReplacement : code;
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool IsHigh(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLow(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::u16string JniStrings::ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: no sequence yields more units than it has bytes.
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t code = NextCodePoint(utf8, i);
        if (code < 0x10000) {
            out += static_cast<char16_t>(code);
        } else {
            // Splits the 20 bits left after the subtraction into two halves: U+1F600 becomes
            // 0xF600, then D83D and DE00.
            code -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (code >> 10));
            out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        }
    }
    return out;
}

std::string JniStrings::ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char16_t unit = utf16[i];
        if (IsHigh(unit) && i + 1 < utf16.size() && IsLow(utf16[i + 1])) {
            // Reverses the split in ToUtf16: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            AppendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(utf16[i + 1]) - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, IsHigh(unit) || IsLow(unit) ? kReplacement : unit);
        }
    }
    return out;
}

jstring JniStrings::NewJavaString(JNIEnv* env, std::string_view utf8) {
    std::u16string units = ToUtf16(utf8);
    // The length is passed explicitly, so a NUL inside the text does not end it.
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string JniStrings::FromJava(JNIEnv* env, jstring text) {
    if (!text) return "";
    jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return ToUtf8(units);
}

}  // namespace platform::android
