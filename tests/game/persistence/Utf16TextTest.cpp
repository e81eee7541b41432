/*
 * Checks the conversion between UTF-8 and little-endian UTF-16 in both directions. The two
 * directions treat damage differently: bad UTF-8 is replaced and conversion goes on, while bad
 * UTF-16 gives an error.
 */
#include "game/persistence/Utf16Text.h"
#include "tests/support/CaseNames.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<uint8_t>;

struct Utf16Case {
    const char* name;
    const char* utf8;
    Bytes utf16le;
};

void PrintTo(const Utf16Case& c, std::ostream* out) {
    *out << c.name;
}

class Utf16TextCases : public testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16TextCases, EncodesLittleEndianWithoutByteOrderMarkAndBack) {
    const auto& c = GetParam();
    EXPECT_EQ(Utf16Text::ToUtf16Le(c.utf8), c.utf16le);
    auto back = Utf16Text::FromUtf16Le(c.utf16le);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(back.value(), c.utf8);
}

// The surrogate pair worked out: U+1F409 less 0x10000 is 0xF409; its upper ten bits, 0x3D, give
// D83D and its lower ten, 0x09, give DC09. With the low byte first that is 3D D8 09 DC.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf16TextCases,
    testing::Values(Utf16Case{"Empty", "", {}}, Utf16Case{"Ascii", "{a}", {'{', 0, 'a', 0, '}', 0}},
                    Utf16Case{"TwoBytes", "\xc3\xa9", {0xE9, 0x00}},            // é
                    Utf16Case{"ThreeBytesEuro", "\xe2\x82\xac", {0xAC, 0x20}},  // €
                    Utf16Case{"ThreeBytesCjk", "\xe9\xbe\x99", {0x99, 0x9F}},   // 龙
                    Utf16Case{"FourBytesSurrogatePair", "\xf0\x9f\x90\x89", {0x3D, 0xD8, 0x09, 0xDC}}),  // 🐉
    CaseNames::ByField(&Utf16Case::name));

TEST(Utf16Text, MalformedUtf8BecomesReplacementCharacter) {
    // The literal is split because a hex escape takes in every hex digit that follows, so "\xffb"
    // would be read as one escape.
    EXPECT_EQ(Utf16Text::ToUtf16Le("a\xff"
                                   "b"),
              (Bytes{'a', 0, 0xFD, 0xFF, 'b', 0}));
    // Two bytes of an unfinished three-byte sequence give two replacement characters, one for each
    // byte.
    EXPECT_EQ(Utf16Text::ToUtf16Le("\xe2\x82"), (Bytes{0xFD, 0xFF, 0xFD, 0xFF}));  // cut-off sequence
}

TEST(Utf16Text, DamagedUtf16IsAnError) {
    EXPECT_FALSE(Utf16Text::FromUtf16Le({'a', 0, 'b'}));         // odd byte count
    EXPECT_FALSE(Utf16Text::FromUtf16Le({0x3D, 0xD8, 'a', 0}));  // high surrogate alone
    EXPECT_FALSE(Utf16Text::FromUtf16Le({0x09, 0xDC}));          // low surrogate alone
    EXPECT_NE(Utf16Text::FromUtf16Le({'a'}).error().find("odd"), std::string::npos);
}

}  // namespace
