/*
 * Pins down how amounts made of a mantissa and a power-of-ten exponent normalise, calculate,
 * compare, convert, print, hash and travel through JSON. Most of it is table-driven: a row holds
 * an input and its expected results, and one parameterised body checks it, so new behaviour
 * usually means a new row. Raw stores a mantissa and exponent untouched, which lets rows start
 * from pairs outside the normal form. Normalising counts its steps in a counter shared by all
 * values, so the tests of that counter use a fixture that captures the log and resets the counter
 * afterwards. The last test feeds one text cache a run of amounts, where the order is part of the
 * check.
 */
#include "game/economy/Value.h"
#include "game/economy/ValueTextCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Log.h"
#include "game/economy/Exponent.h"
#include "tests/support/CaseNames.h"

using Quarrystone::Ferrowind::Exponent;
using Quarrystone::Ferrowind::Value;
using Quarrystone::Ferrowind::ValueTextCache;

namespace {

// A value exactly as stored, without normalising (as the save loader and config data set it).
Value Raw(double mantissa, int64_t exponent) {
    // Writing the fields directly skips the normalising that Value(5e9) goes through: Raw(5, 4)
    // holds exactly 5 and 4 until an operation regenerates it.
    Value v;
    v.coreValue = mantissa;
    v.coreExponent = exponent;
    return v;
}

// Repeated scaling by 10 and 1000 leaves rounding noise in the last digits of the mantissa.
void ExpectMantissa(double actual, double expected) {
    // The tolerance is relative, so it stays strict at any size: for 5000.000007 it is about
    // 5e-10, and losing the added 7 would still fail. The abs keeps it positive for negative
    // results, and the 1e-300 floor keeps it above zero when 0 is expected.
    const double tolerance = std::max(std::abs(expected) * 1e-13, 1e-300);
    EXPECT_NEAR(actual, expected, tolerance);
}

// ---------------------------------------------------------------------------------------------
// Normal form, arithmetic and display text of one result.

struct ResultCase {
    const char* name;
    // A function rather than a finished Value, so the arithmetic runs inside the test body and a
    // row can take several statements or make checks of its own.
    std::function<Value()> make;
    // Compared within a relative tolerance, while the exponent must match exactly; the same number
    // in another form therefore fails.
    double mantissa;
    int64_t exponent;
    const char* text;         // ValueString; nullptr where the digits are only rounding noise
    const char* decimalText;  // ValueStringDecimal
};

class ValueResultTest : public ::testing::TestWithParam<ResultCase> {};

TEST_P(ValueResultTest, HasNormalFormAndText) {
    const ResultCase& c = GetParam();
    const Value v = c.make();
    ExpectMantissa(v.coreValue, c.mantissa);
    EXPECT_EQ(v.coreExponent, c.exponent);
    // A null text skips both display checks, so a row cannot leave out only one of them.
    if (c.text == nullptr) return;
    EXPECT_EQ(v.ValueString(), c.text);
    EXPECT_EQ(v.ValueStringDecimal(), c.decimalText);
}

// GoogleTest finds this overload through the namespace of its argument, so it must stay beside the
// struct. Without it a failure would show the row as raw bytes.
void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << c.name;
}

// The upper bound is inclusive: 1,000,000 stays at exponent 0, while 1,000,001 is divided once to
// 1000.001 at exponent 3. AddAcrossHugeGap shows what the step limit does: 100 multiplications by
// ten take 1000 at 300 to 1e103 at 200, 33 divisions by a thousand give 1e4 at 299, and two more
// multiplications reach a multiple of three, 1,000,000 at 297.
const ResultCase kResultCases[] = {
    // Conversion from plain numbers.
    {"Zero", [] { return Value(0); }, 0, 0, "0", "0.00"},
    {"JustBelowAMillionStaysUnnamed", [] { return Value(999'999); }, 999'999, 0, "999,999", "999,999"},
    {"OneMillionStaysAtExponentZero", [] { return Value(1'000'000); }, 1'000'000, 0, "1,000,000",
     "1,000,000"},
    {"JustAboveAMillionBecomesThousands", [] { return Value(1'000'001); }, 1000.001, 3, "1,000K", "1,000K"},
    {"FiveBillion", [] { return Value(5e9); }, 5000, 6, "5,000M", "5,000M"},
    {"Fraction", [] { return Value(0.2); }, 0.2, 0, "0", "0.20"},
    {"HalfRoundsAwayFromZero", [] { return Value(12.5); }, 12.5, 0, "13", "12.50"},
    {"JustBelowHundredHasDecimals", [] { return Value(99.5); }, 99.5, 0, "100", "99.50"},
    {"HundredHasNoDecimals", [] { return Value(100); }, 100, 0, "100", "100"},
    {"NegativeOne", [] { return Value(-1); }, -1, 0, "-1", "-1.00"},
    {"SmallNegativeRoundsToPlainZero", [] { return Value(-0.4); }, -0.4, 0, "0", "-0.40"},
    {"GroupingRoundsUp", [] { return Value(999'999.5); }, 999'999.5, 0, "1,000,000", "1,000,000"},
    {"SuffixedMantissaRounds", [] { return Raw(1000.5, 3); }, 1000.5, 3, "1,001K", "1,001K"},
    {"SmallMantissaAboveExponentZeroUsesSuffix", [] { return Raw(50, 3); }, 50, 3, "50K", "50K"},
    {"LastNamedRow", [] { return Raw(5000, 309); }, 5000, 309, "5,000Ducn", "5,000Ducn"},
    {"BeyondTheNamedRows", [] { return Raw(5000, 312); }, 5000, 312, "5,000e312", "5,000e312"},
    // The 101st division is not made: the number is right but stays outside the normal form.
    {"NearDoubleMaxStopsAtSafety", [] { return Value(1.7e308); }, 1.7e8, 300, "170,000,000Nvn",
     "170,000,000Nvn"},

    // Addition.
    {"AddCarriesPastAMillion", [] { return Value(999'999) + Value(2); }, 1000.001, 3, "1,000K", "1,000K"},
    {"AddSmallToLarge", [] { return Raw(5000, 6) + Value(7); }, 5000.000007, 6, "5,000M", "5,000M"},
    {"AddLargeToSmall", [] { return Value(7) + Raw(5000, 6); }, 5000.000007, 6, "5,000M", "5,000M"},
    {"AddInPlace",
     [] {
         // Needs a named object because += changes its left side. The exponents agree, so 500 +
         // 500 gives 1000 at 3 with no alignment.
         Value v = Raw(500, 3);
         v += Raw(500, 3);
         return v;
     },
     1000, 3, "1,000K", "1,000K"},
    // Past 100 steps the small operand is below the large one's precision.
    {"AddAcrossHugeGap", [] { return Raw(1000, 300) + Value(5); }, 1'000'000, 297, "1,000,000Ocn",
     "1,000,000Ocn"},

    // Subtraction.
    {"SubtractGoesNegativeAtExponentZero", [] { return Raw(2000, 3) - Raw(3000, 3); }, -1'000'000, 0,
     "-1,000,000", "-1000000.00"},
    {"SubtractSmallFromLarge", [] { return Raw(5000, 6) - Value(1); }, 4999.999999, 6, "5,000M", "5,000M"},
    {"SubtractLargeFromSmall", [] { return Value(5) - Raw(1000, 3); }, -999'995, 0, "-999,995", "-999995.00"},
    {"SubtractToZero", [] { return Raw(1500, 3) - Raw(1500, 3); }, 0, 0, "0", "0.00"},
    // The subtrahend is more than 100 powers of ten above: the result is minus the subtrahend.
    {"SubtractAcrossHugeGap", [] { return Value(5) - Raw(1000, 150); }, -1e153, 0, nullptr, nullptr},

    // Multiplication and division.
    {"MultiplyAcrossExponents", [] { return Value(1500) * Raw(2000, 3); }, 3000, 6, "3,000M", "3,000M"},
    {"MultiplyNegative", [] { return Value(-5) * Raw(1000, 3); }, -5'000'000, 0, "-5,000,000", "-5000000.00"},
    // 3,000,000,000 / 2,000,000 is 1,500, a plain number.
    {"DivideAcrossExponents", [] { return Raw(3000, 6) / Raw(2000, 3); }, 1500, 0, "1,500", "1,500"},
    {"DivideStaysInThousands", [] { return Raw(3000, 9) / Raw(2000, 3); }, 1500, 3, "1,500K", "1,500K"},
    {"DivideDownToPlainNumber", [] { return Raw(1000, 3) / Value(1'000'000); }, 1, 0, "1", "1.00"},
    {"DivideIntoFraction", [] { return Value(0.5) / Raw(2000, 3); }, 2.5e-7, 0, "0", "0.00"},
    {"DivideByZeroKeepsNumber", [] { return Raw(3000, 6) / Value(0); }, 3000, 6, "3,000M", "3,000M"},
    {"DivideFractionByZeroKeepsNumber", [] { return Value(0.5) / Value(0); }, 0.5, 0, "1", "0.50"},
    {"DivideByZeroRenormalises", [] { return Raw(5, 4) / Value(0); }, 50'000, 0, "50,000", "50,000"},
    // Exponent -200 after the safety stop; the display shows the plain (tiny) number.
    {"DivideBelowPrecision", [] { return Value(1) / Raw(1000, 300); }, 1e-103, -200, "0", "0"},

    // Exponents from a damaged file saturate instead of wrapping round to the other end: the
    // lowest exponent once read as "55,601e9223372036854775806".
    {"LowestExponentSaturates",
     [] {
         // Only the exponent is clamped; the mantissa 556.01 stays. The limit is 3e18, as the next
         // row's text shows: a multiple of three, and small enough that adding or subtracting two
         // clamped exponents reaches at most 6e18, inside the int64_t range of about 9.2e18.
         Value v;
         v.SetValue(Raw(556.01, std::numeric_limits<int64_t>::min()));
         return v;
     },
     556.01, -Value::kExponentLimit, "0", "0"},
    {"HighestExponentSaturates", [] { return Raw(5, std::numeric_limits<int64_t>::max()) * Value(2000); },
     10'000, Value::kExponentLimit, "10,000e3000000000000000000", "10,000e3000000000000000000"},
    // More than 100 powers of ten apart, like AddAcrossHugeGap.
    {"ExtremesAdd", [] { return Raw(5, std::numeric_limits<int64_t>::min()) + Raw(5000, 9); }, 5'000'000, 6,
     "5,000,000M", "5,000,000M"},
    {"ExtremesDivide",
     [] {
         // Division subtracts exponents, and the highest minus the lowest does not fit in int64_t.
         // The result must sit at the upper limit, with the mantissa still 5000 / 5 = 1000.
         return Raw(5000, std::numeric_limits<int64_t>::max()) / Raw(5, std::numeric_limits<int64_t>::min());
     },
     1000, Value::kExponentLimit, nullptr, nullptr},

    // Reading `value` and SetValue bring the exponent down to a multiple of 3.
    {"ReadingValueRegenerates",
     [] {
         // The getter changes the object it reads: 5 at exponent 4 becomes 50 at 3. Returning v
         // lets the row check the stored fields as well as the returned number.
         Value v = Raw(5, 4);
         EXPECT_DOUBLE_EQ(v.value(), 50);
         return v;
     },
     50, 3, "50K", "50K"},
    {"SetValueRegenerates",
     [] {
         // Two steps of ten take 2 at 5 to 200 at 3. The mantissa may stay below a thousand here;
         // it is not carried on to 200,000 at 0.
         Value v;
         v.SetValue(Raw(2, 5));
         return v;
     },
     200, 3, "200K", "200K"},
};

// The row names become part of the test names, so GoogleTest needs them unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ValueResultTest, ::testing::ValuesIn(kResultCases),
                         CaseNames::ByField(&ResultCase::name));

// ---------------------------------------------------------------------------------------------
// Comparisons.

struct ComparisonCase {
    const char* name;
    Value a;
    Value b;
    bool greater;
    bool less;
    bool greaterOrEqual;
    bool lessOrEqual;
    // Equality of the stored form, not of the number. It is a column of its own because >= and <=
    // can both hold while == does not.
    bool equal;
};

void PrintTo(const ComparisonCase& c, std::ostream* os) {
    *os << c.name;
}

class ValueComparisonTest : public ::testing::TestWithParam<ComparisonCase> {};

TEST_P(ValueComparisonTest, ComparesNumbers) {
    const ComparisonCase& c = GetParam();
    // The operators run on these locals, leaving the row's own values as the reference for the
    // checks at the end.
    const Value a = c.a;
    const Value b = c.b;
    EXPECT_EQ(a > b, c.greater);
    EXPECT_EQ(a < b, c.less);
    EXPECT_EQ(a >= b, c.greaterOrEqual);
    EXPECT_EQ(a <= b, c.lessOrEqual);
    EXPECT_EQ(a == b, c.equal);
    // For the two forms of one million != is true although neither > nor < is, so "not greater and
    // not less" must not be read as ==.
    EXPECT_EQ(a != b, !c.equal);
    EXPECT_EQ(a.Equals(b), c.equal);
    // Comparing works on copies.
    EXPECT_TRUE(a.Equals(c.a));
    // Equals tells the two forms of a number apart, so this also catches a comparison that merely
    // rescaled its operand.
    EXPECT_TRUE(b.Equals(c.b));
}

// A larger mantissa does not decide the order. Scaled below ten, 999,999 at 3 becomes 9.99999 at 8
// and 1000 at 6 becomes 1 at 9, so the second is greater.
const ComparisonCase kComparisonCases[] = {
    // Both forms of one million: different representations, the same number.
    {"MillionInBothForms", Raw(1000, 3), Raw(1'000'000, 0), false, false, true, true, false},
    {"MillionInBothFormsReversed", Raw(1'000'000, 0), Raw(1000, 3), false, false, true, true, false},
    {"SameRepresentation", Raw(1500, 3), Raw(1500, 3), false, false, true, true, true},
    {"JustAboveAMillion", Value(1'000'001), Value(1'000'000), true, false, true, false, false},
    {"PlainBelowThousands", Value(5), Raw(1000, 3), false, true, false, true, false},
    {"LargerMantissaSmallerExponent", Raw(999'999, 3), Raw(1000, 6), false, true, false, true, false},
    {"NegativeBelowPositive", Value(-1'000'000), Raw(1000, 3), false, true, false, true, false},
    {"TwoNegatives", Value(-5), Value(-3), false, true, false, true, false},
    {"FractionAboveZero", Value(0.2), Value(0), true, false, true, false, false},
    {"FarApartExponents", Raw(1000, 300), Raw(999'999, 3), true, false, true, false, false},
    {"ExtremeExponents", Raw(5, std::numeric_limits<int64_t>::max()),
     Raw(5, std::numeric_limits<int64_t>::min()), true, false, true, false, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, ValueComparisonTest, ::testing::ValuesIn(kComparisonCases),
                         CaseNames::ByField(&ComparisonCase::name));

// ---------------------------------------------------------------------------------------------
// Plain-number conversions.

struct ConversionCase {
    const char* name;
    Value v;
    float asFloat;
    int32_t asInt;
    int64_t asLong;
};

void PrintTo(const ConversionCase& c, std::ostream* os) {
    *os << c.name;
}

class ValueConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ValueConversionTest, Converts) {
    const ConversionCase& c = GetParam();
    // Allows a few units in the last place, and infinity matches itself, so the saturating rows
    // need no special case.
    EXPECT_FLOAT_EQ(c.v.ToFloat(), c.asFloat);
    EXPECT_EQ(c.v.ToInt(), c.asInt);
    EXPECT_EQ(c.v.ToLong(), c.asLong);
}

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kLongMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kLongMin = std::numeric_limits<int64_t>::min();

// The ranges run out at different points: 3e9 is above the int32_t maximum of 2,147,483,647 but
// fits in int64_t, and 1e303 exceeds float and both integers. Casting an out-of-range
// floating-point number to an integer is undefined in C++, so the limits are expected results, not
// something a plain cast would give. 1000 at 600 goes past double as well.
const ConversionCase kConversionCases[] = {
    {"Zero", Value(0), 0.0f, 0, 0},
    {"Fraction", Value(0.2), 0.2f, 0, 0},
    {"JustBelowOne", Value(0.999), 0.999f, 0, 0},
    {"NegativeOne", Value(-1), -1.0f, -1, -1},
    // The 32-bit path truncates the mantissa before scaling; the 64-bit path does not.
    {"MantissaFractionAtThousands", Raw(1500.7, 3), 1'500'700.0f, 1'500'000, 1'500'700},
    {"IntOverflowSaturates", Raw(3000, 6), 3e9f, kIntMax, 3'000'000'000},
    {"HugeSaturates", Raw(1000, 300), kInf, kIntMax, kLongMax},
    {"HugeNegativeSaturates", Value(-1e300), -kInf, kIntMin, kLongMin},
    {"BeyondDoubleRange", Raw(1000, 600), kInf, kIntMax, kLongMax},
};

INSTANTIATE_TEST_SUITE_P(Cases, ValueConversionTest, ::testing::ValuesIn(kConversionCases),
                         CaseNames::ByField(&ConversionCase::name));

// ---------------------------------------------------------------------------------------------
// Suffix table.

TEST(ExponentTest, NamesPowersOfAThousand) {
    struct Row {
        int64_t i;
        int32_t digits;
        const char* abbr;
        const char* name;
    };
    // Indexes between two rows take the lower one: 5 gives the thousand row, and 0 to 2 give the
    // row with empty names.
    const Row rows[] = {
        {0, 0, "", ""},
        {2, 0, "", ""},
        {3, 3, "K", "Thousand"},
        {5, 3, "K", "Thousand"},
        {6, 6, "M", "Million"},
        {189, 189, "Dus", "Duosexagintillio"},
        {303, 303, "Cen", "Centillion"},
        {309, 309, "Ducn", "Duocentillion"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.i);
        const auto& named = Exponent::GetExponent(row.i);
        EXPECT_EQ(named.digits, row.digits);
        EXPECT_EQ(named.abbr, row.abbr);
        EXPECT_EQ(named.name, row.name);
    }
    // One row per power of a thousand from 0 to 309: 309 / 3 + 1 = 104.
    ASSERT_EQ(Exponent::Exponents().size(), 104u);
    for (std::size_t i = 0; i < Exponent::Exponents().size(); ++i) {
        // Row i must stand for 3 * i digits, so a row inserted or dropped in the middle shifts all
        // later ones and fails here.
        EXPECT_EQ(Exponent::Exponents()[i].digits, static_cast<int32_t>(3 * i));
    }
}

TEST(ExponentTest, RejectsOutOfBoundsIndex) {
    // 310 and -1 lie just outside the range. Integer division by three would turn them into rows
    // 103 and 0, which both exist, so the exponent itself has to be checked and not just the row
    // number.
    for (int64_t i : {int64_t{310}, int64_t{-1}, std::numeric_limits<int64_t>::min()}) {
        SCOPED_TRACE(i);
        try {
            Exponent::GetExponent(i);
            // Reached only when nothing was thrown. An exception of another type is not caught
            // below and fails the test too.
            ADD_FAILURE() << "no error for " << i;
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Trying to access out-of-bounds exponent name! (Exponent = " + std::to_string(i));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The shared step counter.

class ValueSafetyTest : public ::testing::Test {
  protected:
    // The counter is static and outlives the fixture, so a test that leaves it at 100 would pass
    // that state on. Setting 0 is below the logging threshold.
    void TearDown() override { Value::safety(0); }
    int SafetyErrors() const {
        int count = 0;
        for (const auto& line : log.Lines()) {
            if (line.level == engine::LogLevel::Error && line.text == "Safety triggered!") ++count;
        }
        return count;
    }
    // GoogleTest builds a new fixture for each test before its body runs, so messages from one
    // test are not counted in the next.
    engine::LogCapture log;
};

TEST_F(ValueSafetyTest, SetterLogsFromHundredOn) {
    Value::safety(99);
    EXPECT_EQ(SafetyErrors(), 0);
    Value::safety(100);
    // Reaching the threshold logs an error but still stores the number.
    EXPECT_EQ(Value::safety(), 100);
    EXPECT_EQ(SafetyErrors(), 1);
}

TEST_F(ValueSafetyTest, CountsNormalisingSteps) {
    Value v(5e9);  // two divisions by a thousand
    // 5e9 becomes 5e6 at 3, which is still above a million, and then 5000 at 6.
    EXPECT_EQ(Value::safety(), 2);
    EXPECT_EQ(SafetyErrors(), 0);
}

TEST_F(ValueSafetyTest, ExhaustedBudgetLogsOnceAndStops) {
    Value v(1.7e308);
    // 1.7e308 would need 101 divisions to drop below a million. The counter stops at 100, leaving
    // 1.7e8 at exponent 300, and only the step that reaches 100 logs.
    EXPECT_EQ(Value::safety(), 100);
    EXPECT_EQ(v.coreExponent, 300);
    EXPECT_EQ(SafetyErrors(), 1);
}

// ---------------------------------------------------------------------------------------------
// Hashing and serialised form.

TEST(ValueHashTest, FollowsEquals) {
    std::unordered_set<Value> set{Value(5e9), Raw(5000, 6), Raw(1000, 3), Raw(1'000'000, 0)};
    EXPECT_EQ(set.size(), 3u);  // the two forms of one million are distinct entries
    // Equal values must hash alike or the set would keep both. Dividing 5e9 by a thousand twice is
    // exact in a double, so the mantissas match to the last bit. Nothing is asserted for unequal
    // values, since hashes may collide.
    EXPECT_EQ(Value(5e9).GetHashCode(), Raw(5000, 6).GetHashCode());
}

TEST(ValueJsonTest, WritesBothFieldsInOrder) {
    // ordered_json keeps the order of insertion; plain json sorts its keys and would put
    // coreExponent first.
    nlohmann::ordered_json j = Raw(1500.5, 3);
    EXPECT_EQ(j.dump(), R"({"coreValue":1500.5,"coreExponent":3})");
}

TEST(ValueJsonTest, ReadsFieldsAsStored) {
    // Outside the normal form on both counts, with a mantissa above a million and an exponent that
    // is no multiple of three, so any normalising on reading would show.
    const Value v = nlohmann::json::parse(R"({"coreValue":5e9,"coreExponent":2})").get<Value>();
    EXPECT_EQ(v.coreValue, 5e9);  // not normalised on reading
    EXPECT_EQ(v.coreExponent, 2);
    // Covers the second JSON type, and -12.25 is exact in binary, so an exact comparison is fair.
    const Value roundTrip = nlohmann::ordered_json(Raw(-12.25, 0)).get<Value>();
    EXPECT_TRUE(roundTrip.Equals(Raw(-12.25, 0)));
}

TEST(ValueJsonTest, MissingKeysKeepDefaults) {
    // The missing mantissa stays 0 and the exponent is still taken as written, giving zero at
    // exponent 6.
    const Value onlyExponent = nlohmann::json::parse(R"({"coreExponent":6})").get<Value>();
    EXPECT_TRUE(onlyExponent.Equals(Raw(0, 6)));
    const Value empty = nlohmann::ordered_json::parse("{}").get<Value>();
    EXPECT_TRUE(empty.Equals(Value()));
}

TEST(ValueJsonTest, RejectsMalformedInput) {
    // Two error types: a wrongly typed field raises the JSON library's own type_error, while a
    // document that is not an object raises std::invalid_argument. Neither derives from the other,
    // so a caller has to handle both.
    EXPECT_THROW(nlohmann::json::parse(R"({"coreValue":"lots"})").get<Value>(), nlohmann::json::type_error);
    EXPECT_THROW(nlohmann::json::parse("[1, 3]").get<Value>(), std::invalid_argument);
}

// One cache given a run of amounts, each following the one before: neighbours that are equal as
// numbers but differ in form or sign, repeats, and amounts no number equals. Every answer is the
// amount's own text.
TEST(ValueTextCache, GivesTheTextOfEachAmountInARun) {
    // NaN never equals itself and 0 equals -0.0, so comparing the numbers with == is not enough to
    // tell whether a remembered text still applies.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Value> run = {
        Raw(0, 0),       Raw(0, 0),         Raw(-0.0, 0),
        Raw(0, 0),       Raw(1'000'000, 0), Raw(1'000, 3),
        Raw(1'000, 3),   Raw(1'000, 6),     Raw(1'000, 3),
        Raw(12.5, 0),    Raw(nan, 0),       Raw(nan, 0),
        Raw(-12.5, 0),   Raw(5, -1),        Raw(5, 0),
        Raw(2'500, 600), Raw(2'500, 603),   Raw(std::numeric_limits<double>::infinity(), 3),
    };
    // Shared by the whole run on purpose: a new cache for each amount would never meet a text left
    // by the previous one.
    ValueTextCache cache;
    for (size_t i = 0; i < run.size(); ++i)
        EXPECT_EQ(cache.ValueString(run[i]), run[i].ValueString()) << "amount " << i;
}

}  // namespace
