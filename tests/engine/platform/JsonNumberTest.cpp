/*
 * Checks how numbers in JSON text are fitted into the narrower types of a record's members. Text
 * goes through Json::Parse and then Json::To, which brings a number that is too large or too small
 * to the type's limit and logs a warning. Numbers in range must pass without a log line, and a
 * value of another type must still fail the whole record.
 */
#include "engine/platform/JsonNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Json.h"

using namespace engine;

namespace {

struct Counts {
    int32_t level = 0;
    int64_t stamp = 0;
    float seconds = 0;
    std::vector<int32_t> bought;
    MD_JSON_RECORD(Counts, level, stamp, seconds, bought)
};

Counts Read(const char* text) {
    JsonParseResult parsed = Json::Parse(text);
    EXPECT_TRUE(parsed.ok()) << text;
    std::string error;
    // The record is empty when a member has the wrong type, and error then says why.
    std::optional<Counts> counts = Json::To<Counts>(*parsed.value, &error);
    EXPECT_TRUE(counts) << error;
    // A failed conversion has been reported above; the default record lets the caller's remaining
    // checks run without reading an empty optional.
    return counts.value_or(Counts{});
}

}  // namespace

// A number beyond the field's type was cast as it came: undefined for a float into an integer
// (UBSan stops there), a wrap for a wide integer. It is brought to the type's nearest end, logged.
TEST(JsonNumber, ANumberBeyondItsFieldsTypeIsBroughtToTheNearestEndAndLogged) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr float kFloatMax = std::numeric_limits<float>::max();
    // 4294967297 is 2^32 + 1, which would wrap to a harmless-looking 1 in 32 bits, and
    // 18446744073709551615 would wrap to -1 in a signed 64-bit member. Both must come out as the
    // maximum. Members a text leaves out keep their zero.
    struct Case {
        const char* json;
        int32_t level;
        int64_t stamp;
        float seconds;
        std::vector<int32_t> bought;
    } cases[] = {
        {R"({"level": 1e20})", kMax, 0, 0, {}},
        {R"({"level": -3e9})", kMin, 0, 0, {}},
        {R"({"level": 4294967297})", kMax, 0, 0, {}},
        {R"({"stamp": 1e300, "seconds": -1e300})", 0, std::numeric_limits<int64_t>::max(), -kFloatMax, {}},
        {R"({"stamp": 18446744073709551615})", 0, std::numeric_limits<int64_t>::max(), 0, {}},
        {R"({"bought": [3, 1e10, -1e10]})", 0, 0, 0, {3, kMax, kMin}},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so that a warning from an earlier one cannot satisfy the
        // check.
        LogCapture log;
        const Counts counts = Read(c.json);
        EXPECT_EQ(counts.level, c.level) << c.json;
        EXPECT_EQ(counts.stamp, c.stamp) << c.json;
        EXPECT_FLOAT_EQ(counts.seconds, c.seconds) << c.json;
        EXPECT_EQ(counts.bought, c.bought) << c.json;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "does not fit")) << c.json;
    }
}

TEST(JsonNumber, NumbersInRangeReadAsBeforeAndWrongTypesStillFail) {
    LogCapture log;
    const Counts counts =
        Read(R"({"level": 7.9, "stamp": -8584029038710094372, "seconds": 2.5, "bought": [0, 2]})");
    EXPECT_EQ(counts.level, 7);
    // A double cannot hold this value exactly, so the match shows that integers are not read by
    // way of floating point.
    EXPECT_EQ(counts.stamp, -8584029038710094372);
    EXPECT_FLOAT_EQ(counts.seconds, 2.5f);
    EXPECT_EQ(counts.bought, (std::vector<int32_t>{0, 2}));
    // Cutting 7.9 to 7 loses only the fraction and counts as fitting, so it is not logged.
    EXPECT_TRUE(log.Lines().empty());
    for (const char* wrong : {R"({"level": "7"})", R"({"bought": 3})", R"({"bought": ["x"]})"})
        EXPECT_FALSE(Json::To<Counts>(*Json::Parse(wrong).value)) << wrong;
}
