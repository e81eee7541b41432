/*
 * Checks Base64 encoding and decoding against the RFC 4648 vectors, over every length up to 300
 * bytes, and with input that must be refused. Decode returns either bytes or an error text, so the
 * tests look at the result before they use its value. Line breaks are skipped, while other foreign
 * characters are errors.
 */
#include "game/persistence/Base64.h"
#include "tests/support/CaseNames.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes BytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

struct Base64Vector {
    const char* clear;
    const char* encoded;
};

// GoogleTest finds this overload through the type's namespace and uses it to show a failing
// parameter as text instead of raw bytes.
void PrintTo(const Base64Vector& c, std::ostream* out) {
    *out << "\"" << c.clear << "\" as \"" << c.encoded << "\"";
}

class Base64Rfc4648 : public testing::TestWithParam<Base64Vector> {};

TEST_P(Base64Rfc4648, EncodesAndDecodes) {
    EXPECT_EQ(Base64::Encode(BytesOf(GetParam().clear)), GetParam().encoded);
    auto decoded = Base64::Decode(GetParam().encoded);
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ(decoded.value(), BytesOf(GetParam().clear));
}

INSTANTIATE_TEST_SUITE_P(Vectors, Base64Rfc4648,
                         testing::Values(Base64Vector{"", ""}, Base64Vector{"f", "Zg=="},
                                         Base64Vector{"fo", "Zm8="}, Base64Vector{"foo", "Zm9v"},
                                         Base64Vector{"foob", "Zm9vYg=="}, Base64Vector{"fooba", "Zm9vYmE="},
                                         Base64Vector{"foobar", "Zm9vYmFy"}),
                         CaseNames::ByField(&Base64Vector::clear));

TEST(Base64, UsesPlusAndSlashWithoutLineBreaks) {
    // Three such bytes encode as "+/v7". The 100 bytes give 136 characters, long enough for an
    // encoder that wraps at 76 to show a break.
    const Bytes bytes(100, 0xFB);  // 111110 111111 ... gives "+" and "/"
    const std::string text = Base64::Encode(bytes);
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(Base64::Decode(text).value(), bytes);
}

// Every length round-trips, each with every byte value somewhere, also when the text is broken
// into lines: the output is sized from the text, so a length that over- or under-counts shows here.
TEST(Base64, EveryLengthRoundTripsWithAndWithoutLineBreaks) {
    for (size_t length = 0; length <= 300; ++length) {
        Bytes bytes(length);
        // 97 is odd, so 256 positions in a row give 256 different bytes; adding the length shifts
        // where the sequence starts.
        for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>(i * 97 + length);
        const std::string text = Base64::Encode(bytes);
        // Each started group of three bytes takes four characters: 0 gives 0, 1 and 3 give 4, 4
        // gives 8.
        ASSERT_EQ(text.size(), (length + 2) / 3 * 4) << length;
        EXPECT_EQ(Base64::Decode(text).value(), bytes) << length;
        std::string lines;
        // The break goes in before index 75, then every 76 characters, so it splits a group of
        // four after its third character. At length 55 it falls between the two padding signs.
        for (size_t i = 0; i < text.size(); ++i)
            lines += (i % 76 == 75 ? "\r\n" : "") + std::string(1, text[i]);
        EXPECT_EQ(Base64::Decode(lines + "\n").value(), bytes) << length;
    }
}

TEST(Base64, SkipsLineBreaks) {
    EXPECT_EQ(Base64::Decode("Zm9v\r\nYmFy\n").value(), BytesOf("foobar"));
}

struct MalformedCase {
    const char* name;
    const char* text;
};

void PrintTo(const MalformedCase& c, std::ostream* out) {
    *out << "\"" << c.text << "\"";
}

class Base64Malformed : public testing::TestWithParam<MalformedCase> {};

TEST_P(Base64Malformed, IsAnErrorWithAMessage) {
    auto decoded = Base64::Decode(GetParam().text);
    EXPECT_FALSE(decoded);
    EXPECT_FALSE(decoded.error().empty());
}

// "Zm9v!A==" has a valid length, so the character alone must cause the error. A space is not
// skipped as a line break is, and two padded texts joined together are refused.
INSTANTIATE_TEST_SUITE_P(
    Inputs, Base64Malformed,
    testing::Values(MalformedCase{"ThreeCharacters", "Zm9"}, MalformedCase{"FiveCharacters", "Zm9vY"},
                    MalformedCase{"Space", "Zm 9v"}, MalformedCase{"Exclamation", "Zm9v!A=="},
                    MalformedCase{"LetterAfterPadding", "Zg=a"},
                    MalformedCase{"ThreePaddingCharacters", "Z==="},
                    MalformedCase{"PaddingInTheMiddle", "Zg==Zg=="}, MalformedCase{"OnlyPadding", "===="},
                    MalformedCase{"UrlSafeMinus", "Zm9-"}),
    CaseNames::ByField(&MalformedCase::name));

}  // namespace
