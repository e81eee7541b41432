#pragma once
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace engine {

// A scanner for the plain JSON the game's own asset files are written in, for the few of them read
// at every start: nlohmann's parser spends a hundred and more instructions a byte, this one a
// tenth of that. It hands each value to `sax`, an nlohmann SAX handler, exactly as nlohmann's
// sax_parse would (the same events, in the same order, with the same numbers), and knows only
// the plain part of JSON:
//
//   objects, arrays, numbers of up to eighteen digits before any fraction or exponent, and
//   texts of printable ASCII with the escapes \" \\ \/ \b \f \n \r \t, or of UTF-8 sequences
//   that nlohmann accepts.
//
// True when the whole text was such JSON and `sax` took every value. False otherwise, at the first
// thing outside that part (true, false, null, a \u escape, a broken or unusual number, a syntax
// error) or when `sax` refused a value: the caller then reads the text with nlohmann, which
// accepts what is valid beyond the plain part and reports what is wrong. Whatever `sax` was
// handed before a false is to be thrown away.
template <class Sax>
class PlainJsonScanner {
  public:
    static bool Scan(std::string_view text, Sax& sax) {
        PlainJsonScanner scanner(text, sax);
        if (!scanner.Value(0)) return false;
        scanner.SkipSpace();
        return scanner.at_ == scanner.end_;
    }

  private:
    static constexpr int kMaxDepth = 256;
    static constexpr std::size_t kUnknownSize = static_cast<std::size_t>(-1);

    PlainJsonScanner(std::string_view text, Sax& sax)
        : at_(text.data()), end_(text.data() + text.size()), sax_(sax) {}

    void SkipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\t' || *at_ == '\n' || *at_ == '\r')) ++at_;
    }

    bool Take(char c) {
        SkipSpace();
        if (at_ == end_ || *at_ != c) return false;
        ++at_;
        return true;
    }

    bool Peek(char c) {
        SkipSpace();
        return at_ != end_ && *at_ == c;
    }

    bool Value(int depth) {
        if (depth > kMaxDepth) return false;
        SkipSpace();
        if (at_ == end_) return false;
        switch (*at_) {
            case '{':
                return Object(depth);
            case '[':
                return Array(depth);
            case '"': {
                std::string s;
                return Text(s) && sax_.string(s);
            }
            default:
                return Number();
        }
    }

    bool Object(int depth) {
        ++at_;
        if (!sax_.start_object(kUnknownSize)) return false;
        if (Take('}')) return sax_.end_object();
        do {
            std::string key;
            if (!Peek('"') || !Text(key) || !sax_.key(key) || !Take(':') || !Value(depth + 1)) return false;
        } while (Take(','));
        return Take('}') && sax_.end_object();
    }

    bool Array(int depth) {
        ++at_;
        if (!sax_.start_array(kUnknownSize)) return false;
        if (Take(']')) return sax_.end_array();
        do {
            if (!Value(depth + 1)) return false;
        } while (Take(','));
        return Take(']') && sax_.end_array();
    }

    // The length of the UTF-8 sequence at `p` if it is one nlohmann accepts (RFC 3629: no overlong
    // forms, no surrogates, nothing past U+10FFFF), else 0.
    static int Utf8Length(const unsigned char* p, const unsigned char* end) {
        auto continuation = [&](int i, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
            return p + i < end && p[i] >= lo && p[i] <= hi;
        };
        const unsigned char c = p[0];
        if (c >= 0xC2 && c <= 0xDF) return continuation(1) ? 2 : 0;
        if (c == 0xE0) return continuation(1, 0xA0) && continuation(2) ? 3 : 0;
        if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF)
            return continuation(1) && continuation(2) ? 3 : 0;
        if (c == 0xED) return continuation(1, 0x80, 0x9F) && continuation(2) ? 3 : 0;
        if (c == 0xF0) return continuation(1, 0x90) && continuation(2) && continuation(3) ? 4 : 0;
        if (c >= 0xF1 && c <= 0xF3) return continuation(1) && continuation(2) && continuation(3) ? 4 : 0;
        if (c == 0xF4) return continuation(1, 0x80, 0x8F) && continuation(2) && continuation(3) ? 4 : 0;
        return 0;
    }

    bool Text(std::string& out) {
        ++at_;  // the opening quote
        for (;;) {
            const char* run = at_;
            while (at_ != end_ && *at_ != '"' && *at_ != '\\' && static_cast<unsigned char>(*at_) >= 0x20 &&
                   static_cast<unsigned char>(*at_) < 0x80)
                ++at_;
            out.append(run, at_);
            if (at_ == end_) return false;
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c < 0x20) return false;  // a control character: not JSON
            if (c >= 0x80) {
                const int n = Utf8Length(reinterpret_cast<const unsigned char*>(at_),
                                         reinterpret_cast<const unsigned char*>(end_));
                if (n == 0) return false;
                out.append(at_, at_ + n);
                at_ += n;
                continue;
            }
            // A backslash.
            if (++at_ == end_) return false;
            switch (*at_++) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                default:
                    return false;  // \u and anything else go to nlohmann
            }
        }
    }

    static bool Digit(char c) { return c >= '0' && c <= '9'; }

    // A number as nlohmann reads it: a whole number without sign as unsigned, with a minus as
    // signed, anything with a fraction or exponent as a double (with its text).
    bool Number() {
        const char* start = at_;
        const char* p = at_;
        const bool negative = p != end_ && *p == '-';
        if (negative) ++p;
        if (p == end_ || !Digit(*p)) return false;
        const char* digits = p;
        if (*p == '0')
            ++p;
        else
            while (p != end_ && Digit(*p)) ++p;
        const std::size_t integerDigits = static_cast<std::size_t>(p - digits);
        bool whole = true;
        if (p != end_ && *p == '.') {
            whole = false;
            if (++p == end_ || !Digit(*p)) return false;
            while (p != end_ && Digit(*p)) ++p;
        }
        if (p != end_ && (*p == 'e' || *p == 'E')) {
            whole = false;
            if (++p != end_ && (*p == '+' || *p == '-')) ++p;
            if (p == end_ || !Digit(*p)) return false;
            while (p != end_ && Digit(*p)) ++p;
        }
        if (integerDigits > 18) return false;  // may not fit: nlohmann decides how to read it
        at_ = p;
        if (whole) {
            uint64_t magnitude = 0;
            for (const char* d = digits; d != p; ++d)
                magnitude = magnitude * 10 + static_cast<uint64_t>(*d - '0');
            if (negative) return sax_.number_integer(-static_cast<int64_t>(magnitude));
            return sax_.number_unsigned(magnitude);
        }
        // As nlohmann reads it: strtod, with the locale's decimal point in place of the dot.
        std::string token(start, p);
        const char point = *std::localeconv()->decimal_point;
        for (char& c : token)
            if (c == '.') c = point;
        char* end = nullptr;
        const double value = std::strtod(token.c_str(), &end);
        if (end != token.c_str() + token.size() || !std::isfinite(value)) return false;
        return sax_.number_float(value, token);
    }

    const char* at_;
    const char* end_;
    Sax& sax_;
};

}  // namespace engine
