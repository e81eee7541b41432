/*
 * Checks Json from text to record and back: Parse turns text into a value or an error, To fills a
 * record from a value, From and Pretty go the other way. Records list their members with
 * MD_JSON_RECORD, which also fixes the order of keys when writing. Damaged text and values of the
 * wrong shape have to come back as errors, never as exceptions. Numbers too large for their member
 * are no error and end at its limits.
 */
#include "engine/platform/Json.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace engine;

namespace {

// The defaults differ from zero and empty, so a member left at its default can be told from one
// that was merely cleared.
struct SpotRow {
    int spotId = -1;
    std::string label = "none";
    float income = 1.5f;
    std::vector<int> levels{1, 2};
    MD_JSON_RECORD(SpotRow, spotId, label, income, levels)
};

struct Board {
    std::string name;
    SpotRow first;
    MD_JSON_RECORD(Board, name, first)
};

}  // namespace

TEST(Json, MissingKeysKeepTheirDefaults) {
    // Only label is set. The key that matches no member is passed over and does not make the
    // record fail.
    JsonParseResult parsed = Json::Parse(R"({"label": "A2", "unknown": 5})");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    std::optional<SpotRow> row = Json::To<SpotRow>(*parsed.value);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->label, "A2");
    EXPECT_EQ(row->spotId, -1);
    EXPECT_FLOAT_EQ(row->income, 1.5f);
    EXPECT_EQ(row->levels, (std::vector<int>{1, 2}));
}

TEST(Json, KeysAreWrittenInDeclarationOrderWithFourSpaceIndents) {
    SpotRow row;
    row.spotId = 3;
    EXPECT_EQ(Json::Pretty(Json::From(row)),
              "{\n"
              "    \"spotId\": 3,\n"
              "    \"label\": \"none\",\n"
              "    \"income\": 1.5,\n"
              "    \"levels\": [\n"
              "        1,\n"
              "        2\n"
              "    ]\n"
              "}");
}

TEST(Json, NestedRecordsRoundTrip) {
    // The empty list differs from the default of 1 and 2, so it comes back empty only if the empty
    // array is written out and then replaces the default.
    Board board{"Main", SpotRow{4, "x", 2.0f, {}}};
    JsonParseResult parsed = Json::Parse(Json::Pretty(Json::From(board)));
    ASSERT_TRUE(parsed.ok());
    std::optional<Board> back = Json::To<Board>(*parsed.value);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "Main");
    EXPECT_EQ(back->first.spotId, 4);
    EXPECT_TRUE(back->first.levels.empty());
}

TEST(Json, ParseAcceptsAnyWhitespaceAndAByteOrderMark) {
    EXPECT_TRUE(Json::Parse("\xEF\xBB\xBF \r\n\t{ \"a\" :\n\t1 }\r\n  ").ok());
}

TEST(Json, BadTextIsAnErrorNotAnException) {
    // Besides cut-off and trailing text, the list has numbers beyond the range of a double, which
    // ends near 1.8e308. Those already fail in Parse, unlike 1e300, which parses and is fitted to
    // its member later.
    for (const char* text : {"", "{", "{\"a\": }", "[1, 2] x", "nul", "{\"a\": 1e309}", "[-1e309]"}) {
        JsonParseResult parsed = Json::Parse(text);
        EXPECT_FALSE(parsed.ok()) << text;
        EXPECT_FALSE(parsed.error.empty()) << text;
    }
}

// Found by the game save's fuzz harness (the fixture is its input): the parser took the text up
// to a NUL byte for the whole of it and dropped the rest unseen. A NUL makes the text damaged.
TEST(Json, ANulByteMakesTheTextDamagedInsteadOfEndingIt) {
    std::ifstream file(MD_SOURCE_DIR "/tests/fixtures/fuzz/GameSaveJson/text-after-a-nul-byte.json",
                       std::ios::binary);
    // The stream iterators copy each byte as it is, including whitespace and the NUL that the test
    // is about.
    const std::string fixture{std::istreambuf_iterator<char>(file), {}};
    // Also stops the test if the file could not be opened, since the text would then be empty.
    ASSERT_NE(fixture.find('\0'), std::string::npos);
    // The lengths are given because a string built from the literal alone would end at its first
    // NUL. One text has the NUL after a complete value, at byte 9, the other has it inside an
    // array.
    for (const std::string& text : {fixture, std::string("{\"a\": 1}\0", 9), std::string("[1, \0 2]", 8)}) {
        JsonParseResult parsed = Json::Parse(text);
        EXPECT_FALSE(parsed.ok()) << text;
        EXPECT_NE(parsed.error.find("NUL byte"), std::string::npos) << parsed.error;
    }
    // The escape is six ordinary characters in the text, so a NUL within a string value can still
    // be written this way.
    EXPECT_TRUE(Json::Parse(R"({"a": "\u0000"})").ok());
}

TEST(Json, WrongShapeIsAnErrorNotAnException) {
    std::string error;
    EXPECT_FALSE(Json::To<SpotRow>(OrderedJson::parse(R"({"spotId": "three"})"), &error));
    EXPECT_FALSE(error.empty());
    // Valid JSON, but an array at the top has no keys to fill a record from.
    EXPECT_FALSE(Json::To<SpotRow>(OrderedJson::parse("[1]"), &error));
}

TEST(Json, InvalidUtf8IsReplacedWhenPrinting) {
    // The byte 0xFF never occurs in valid UTF-8. The space after it matters: a hex escape takes
    // every hex digit that follows, so a b directly behind it would become part of the number.
    OrderedJson value = {{"name", std::string("bad \xFF byte")}};
    EXPECT_NO_THROW(Json::Pretty(value));
}

namespace {

// The fixed underlying type lets the enum hold any int32_t, including values without a name.
enum class Shade : int32_t { Light = 0, Dark = 1 };

// The numeric defaults are 7 so that an expected 0 can only come from the text, not from a member
// left untouched.
struct Numbers {
    int32_t count = 7;
    int64_t wide = 7;
    uint8_t small = 7;
    float ratio = 7;
    Shade shade = Shade::Light;
    std::vector<int32_t> list;
    MD_JSON_RECORD(Numbers, count, wide, small, ratio, shade, list)
};

struct NumberCase {
    const char* json;
    int32_t count;
    int64_t wide;
    uint8_t small;
};

}  // namespace

// Any number a file holds reaches an integer member saturated at the member's limits (a plain
// cast of 1e20 to int is undefined); fractions are cut toward zero as before.
TEST(Json, NumbersBeyondAnIntegerMemberSaturateAtItsLimits) {
    constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();
    constexpr int64_t kInt64Min = std::numeric_limits<int64_t>::min();
    // Several rows sit just past a limit: 2147483648 is one above the largest int32_t, 256 would
    // wrap to 0 in small, and 9.3e18 is slightly above the int64_t maximum of about 9.22e18. The
    // lowest int32_t is written as -2147483647 - 1 because 2147483648 does not fit an int.
    const NumberCase cases[] = {
        {R"({"count": 3.7, "wide": -3.7, "small": 200})", 3, -3, 200},
        {R"({"count": 1e20, "wide": 1e20, "small": 1e20})", 2147483647, kInt64Max, 255},
        {R"({"count": -1e20, "wide": -1e300, "small": -1})", -2147483647 - 1, kInt64Min, 0},
        {R"({"count": 2147483648, "wide": 9223372036854775807, "small": 256})", 2147483647, kInt64Max, 255},
        {R"({"count": 18446744073709551615, "wide": 18446744073709551615, "small": 0})", 2147483647,
         kInt64Max, 0},
        {R"({"count": -2147483649, "wide": 9.3e18, "small": 0.5})", -2147483647 - 1, kInt64Max, 0},
    };
    for (const auto& c : cases) {
        auto record = Json::To<Numbers>(*Json::Parse(c.json).value);
        ASSERT_TRUE(record) << c.json;
        EXPECT_EQ(record->count, c.count) << c.json;
        EXPECT_EQ(record->wide, c.wide) << c.json;
        EXPECT_EQ(record->small, c.small) << c.json;
    }
}

TEST(Json, FloatsListsAndEnumsAreSaturatedToo) {
    auto record = Json::To<Numbers>(
        *Json::Parse(R"({"ratio": 1e300, "shade": 1e40, "list": [1e20, -1e20, 2.5]})").value);
    ASSERT_TRUE(record);
    // The largest finite float is expected, not infinity.
    EXPECT_EQ(record->ratio, std::numeric_limits<float>::max());
    // No enumerator has this value: the number is held to the range of the underlying type, not to
    // the named shades.
    EXPECT_EQ(static_cast<int32_t>(record->shade), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(record->list, (std::vector<int32_t>{2147483647, -2147483647 - 1, 2}));
}

TEST(Json, ANumberMemberHoldingTextIsStillAWrongShape) {
    std::string error;
    // Text is not converted even when it spells a number. The same goes for one bad element in a
    // list, and for a single number where a list belongs.
    EXPECT_FALSE(Json::To<Numbers>(*Json::Parse(R"({"count": "7"})").value, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Json::To<Numbers>(*Json::Parse(R"({"list": [1, "2"]})").value));
    EXPECT_FALSE(Json::To<Numbers>(*Json::Parse(R"({"list": 3})").value));
}
