/*
 * Checks the packed text format: Base64 around a four-byte little-endian length and one gzip
 * member. Raw and WithPrefix open and reseal a packed string so that tests can inspect it or
 * change its length alone. Corrupted, Truncated and ZlibNotGzip each build one kind of damage for
 * the parameterised test, which expects an error with a telling fragment and no text.
 */
#include "game/persistence/StringCompressor.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "game/persistence/Base64.h"
#include "tests/support/CaseNames.h"

namespace {

using CompressString::StringCompressor;
using Bytes = std::vector<uint8_t>;

Bytes Raw(const std::string& compressed) {
    return Base64::Decode(compressed).value();
}

// Overwrites the first four bytes and keeps the rest, so bytes must hold at least four. A count of
// 9 is stored as 09 00 00 00, and -1 as four FF bytes through the unsigned cast.
std::string WithPrefix(Bytes bytes, int32_t count) {
    const auto raw = static_cast<uint32_t>(count);
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(raw >> (8 * i));
    return Base64::Encode(bytes);
}

TEST(StringCompressor, PrefixIsTheUtf8ByteCountThenOneGzipMember) {
    const std::string text = "{\"scene\": \"A2_Main \xe9\xbe\x99\"}";  // 3-byte character
    const Bytes raw = Raw(StringCompressor::CompressString(text));
    // Four prefix bytes and the ten-byte fixed gzip header make 14, so there must be compressed
    // data after them.
    ASSERT_GT(raw.size(), 14u);
    // The text has 22 characters but 24 bytes, since the last character before the quote takes
    // three. The prefix must be 24.
    EXPECT_EQ(raw[0] | raw[1] << 8 | raw[2] << 16 | raw[3] << 24, int(text.size()));
    EXPECT_EQ(raw[4], 0x1F);  // gzip magic
    EXPECT_EQ(raw[5], 0x8B);
    EXPECT_EQ(raw[6], 8);  // deflate
    EXPECT_EQ(StringCompressor::DecompressString(StringCompressor::CompressString(text)).value(), text);
}

TEST(StringCompressor, RoundTripsEmptyAndLargeText) {
    std::string large;
    for (int i = 0; i < 5000; ++i)
        large += "{\"dateTimeString\": -" + std::to_string(8584000000000000000LL + i) + "},";
    for (const std::string& text : {std::string(), large}) {
        auto back = StringCompressor::DecompressString(StringCompressor::CompressString(text));
        ASSERT_TRUE(back) << back.error();
        EXPECT_EQ(back.value(), text);
    }
}

TEST(StringCompressor, ReturnsExactlyThePrefixCount) {
    const Bytes raw = Raw(StringCompressor::CompressString("abcdef"));
    // The prefix, not the gzip data, sets the length of the result: 3 cuts the six letters to
    // "abc", 9 fills up with three zero bytes, and 0 gives an empty text without an error. The
    // explicit length in the second line keeps the zero bytes from ending the expected string.
    EXPECT_EQ(StringCompressor::DecompressString(WithPrefix(raw, 3)).value(), "abc");
    EXPECT_EQ(StringCompressor::DecompressString(WithPrefix(raw, 9)).value(), std::string("abcdef\0\0\0", 9));
    EXPECT_EQ(StringCompressor::DecompressString(WithPrefix(raw, 0)).value(), "");
}

struct CorruptCase {
    const char* name;
    std::string text;
    const char* errorFragment;
};

void PrintTo(const CorruptCase& c, std::ostream* out) {
    *out << c.name;
}

std::string Corrupted() {
    Bytes raw = Raw(StringCompressor::CompressString(std::string(200, 'q') + "tail"));
    // Index 4 is the first byte after the prefix, so the length stays valid and the header alone
    // is at fault.
    raw[4] = 0x00;  // break the gzip magic
    return Base64::Encode(raw);
}

std::string Truncated() {
    Bytes raw =
        Raw(StringCompressor::CompressString("a fairly long text that will not fit in a dozen bytes"));
    // Keeps the prefix and the ten header bytes, so the header still reads well and the data ends
    // right after it.
    raw.resize(14);
    return Base64::Encode(raw);
}

// zlib's compress writes a zlib header where gzip is expected. The prefix correctly says 17, so
// the container format is the sole thing wrong. On entry size is the room in the buffer, on return
// the bytes used.
std::string ZlibNotGzip() {
    const std::string text = "hello hello hello";
    Bytes out(64);
    uLongf size = out.size();
    compress(out.data(), &size, reinterpret_cast<const Bytef*>(text.data()), text.size());
    out.resize(size);
    out.insert(out.begin(), {static_cast<uint8_t>(text.size()), 0, 0, 0});
    return Base64::Encode(out);
}

class StringCompressorCorrupt : public testing::TestWithParam<CorruptCase> {};

TEST_P(StringCompressorCorrupt, GivesAnError) {
    auto text = StringCompressor::DecompressString(GetParam().text);
    ASSERT_FALSE(text);
    EXPECT_NE(text.error().find(GetParam().errorFragment), std::string::npos) << text.error();
}

// The two prefix cases carry sound gzip data, so the length itself must be refused: -1 as negative
// and 0x7FFFFFFF as far too large, although a modest excess such as 9 for six bytes is accepted.
INSTANTIATE_TEST_SUITE_P(
    Inputs, StringCompressorCorrupt,
    testing::Values(CorruptCase{"NotBase64", "{not base64}", "not Base64"},
                    CorruptCase{"ShorterThanPrefix", Base64::Encode({1, 0, 0}), "too short"},
                    CorruptCase{"NegativePrefix", WithPrefix(Raw(StringCompressor::CompressString("x")), -1),
                                "length prefix"},
                    CorruptCase{"HugePrefix",
                                WithPrefix(Raw(StringCompressor::CompressString("x")), 0x7FFFFFFF),
                                "length prefix"},
                    CorruptCase{"PrefixWithoutData", Base64::Encode({5, 0, 0, 0}), "truncated"},
                    CorruptCase{"BadGzipHeader", Corrupted(), "corrupt"},
                    CorruptCase{"TruncatedGzip", Truncated(), "truncated"},
                    CorruptCase{"ZlibInsteadOfGzip", ZlibNotGzip(), "corrupt"}),
    CaseNames::ByField(&CorruptCase::name));

}  // namespace
