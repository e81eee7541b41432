// The inline sum, product and comparison checked against the out-of-line algorithms they stand in
// front of, as they were before (kept here as the reference): over many seeded random pairs across
// the exponents, normal and not (negatives, zero, NaN, infinities, exponents not a multiple of 3,
// negative or saturating, mantissas beyond the normal form), huge exponent gaps, and the edge where
// the step counter reaches 100. Every result is to be the same bit for bit, the counter the same
// after every operation, and "Safety triggered!" logged as often.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/economy/Value.h"

using Quarrystone::Ferrowind::Value;

namespace {

// --- The reference: the algorithms as they were, step by step, with their own counter. --------

struct Counter {
    int32_t safety = 0;
    int triggers = 0;  // how often the counter was set to 100 or more

    void Set(int32_t steps) {
        safety = steps;
        if (steps >= 100) ++triggers;
    }
    void Step() { Set(safety + 1); }
};

constexpr double kUpper = 1'000'000.0;
constexpr double kLower = 1'000.0;
constexpr int64_t kLimit = Value::kExponentLimit;
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int64_t kExactPowers = static_cast<int64_t>(std::size(kPowersOfTen));

int64_t Clamp(int64_t e) {
    return std::clamp(e, -kLimit, kLimit);
}

struct Reference {
    double m = 0;
    int64_t e = 0;
    Counter& counter;

    void Normalise(double x) {
        m = x;
        e = Clamp(e);
        counter.Set(0);
        while (m > kUpper && counter.safety < 100) {
            m /= 1000.0;
            e += 3;
            counter.Step();
        }
        if (m < kLower) {
            do {
                if (e < 3 || counter.safety >= 100) break;
                m *= 1000.0;
                e -= 3;
                counter.Step();
            } while (m < kLower);
        }
        ExpandWithinBudget();
        while (e < 0 && counter.safety < 100) {
            m /= 10.0;
            e += 1;
            counter.Step();
        }
    }
    void ExpandWithinBudget() {
        while (e % 3 != 0 && counter.safety < 100) {
            m *= 10.0;
            e -= 1;
            counter.Step();
        }
    }
    void Regenerate() {
        counter.Set(0);
        e = Clamp(e);
        while (e % 3 != 0) {
            e -= 1;
            m *= 10.0;
            counter.Step();
        }
    }

    void Add(double om, int64_t oe) {
        if (e == oe) {
            Normalise(m + om);
            counter.Set(0);
            ExpandWithinBudget();
            return;
        }
        if (!TryAddAligned(om, oe)) AddStepwise(om, oe);
    }
    bool TryAddAligned(double om, int64_t oe) {
        const bool thisIsHigher = e > oe;
        const int64_t high = thisIsHigher ? e : oe;
        const int64_t low = thisIsHigher ? oe : e;
        if (low < 0 || high > kLimit || high - low >= 100) return false;
        if (low % 3 != 0 || high % 3 != 0) return false;
        const double higher = thisIsHigher ? m : om;
        const double lower = thisIsHigher ? om : m;
        if (!(std::abs(higher) <= kUpper && std::abs(lower) <= kUpper)) return false;
        const int64_t gap = high - low;
        double sum = gap < kExactPowers ? higher + lower / kPowersOfTen[gap] : higher;
        constexpr double kBoundaryReach = 1e-14;
        if (!(sum > kLower * (1 + kBoundaryReach))) return false;
        if (std::abs(sum - kUpper) <= kUpper * kBoundaryReach) return false;
        int64_t exponent = high;
        if (sum > kUpper) {
            sum /= 1000.0;
            exponent += 3;
        }
        m = sum;
        e = exponent;
        counter.Set(0);
        return true;
    }
    void AddStepwise(double om, int64_t oe) {
        const int64_t ownExponent = Clamp(e);
        const int64_t otherExponent = Clamp(oe);
        const bool thisIsHigher = ownExponent > otherExponent;
        const int64_t low = thisIsHigher ? otherExponent : ownExponent;
        double higher = thisIsHigher ? m : om;
        const double lower = thisIsHigher ? om : m;
        int64_t exponent = thisIsHigher ? ownExponent : otherExponent;
        counter.Set(0);
        do {
            higher *= 10.0;
            exponent -= 1;
            counter.Step();
        } while (exponent > low && counter.safety < 100);
        e = exponent;
        Normalise(lower + higher);
        counter.Set(0);
        ExpandWithinBudget();
    }

    void Multiply(double om, int64_t oe) {
        m *= om;
        e = Clamp(Clamp(e) + Clamp(oe));
        if (e % 3 != 0) Regenerate();
        Normalise(m);
    }
};

// The comparison as it was: scaling steps worked out below 2^24 (outside a rounding window round
// each power of ten), step by step everywhere else.
void ScaleForComparison(double& m, int64_t& e, Counter& counter) {
    counter.Set(0);
    e = Clamp(e);
    while (m >= 10.0 && counter.safety < 100) {
        m /= 10.0;
        e += 1;
        counter.Step();
    }
}

bool IsGreaterStepwise(double am, int64_t ae, double bm, int64_t be, Counter& counter) {
    ScaleForComparison(am, ae, counter);
    ScaleForComparison(bm, be, counter);
    if (ae != be) return ae > be;
    return am > bm;
}

int OldScalingSteps(double mantissa) {
    if (!(mantissa >= 10.0)) return 0;
    if (!(mantissa < double(1 << 24))) return -1;
    int powersBelow = 0;
    double powerInside = 1e300;
    const auto binade = static_cast<int>((std::bit_cast<uint64_t>(mantissa) >> 52) - 1023);
    const double low = std::ldexp(1.0, binade);
    for (int j = 1; j <= 7; ++j) {
        if (kPowersOfTen[j] < low)
            ++powersBelow;
        else if (kPowersOfTen[j] < 2 * low)
            powerInside = kPowersOfTen[j];
    }
    if (std::abs(mantissa - powerInside) <= powerInside * 1e-13 && mantissa != powerInside) return -1;
    return powersBelow + (mantissa >= powerInside);
}

bool OldIsGreater(double am, int64_t ae, double bm, int64_t be, Counter& counter) {
    if (ae == be) return am > bm;
    const int stepsA = OldScalingSteps(am);
    const int stepsB = OldScalingSteps(bm);
    const bool inRange = ae >= -kLimit && ae <= kLimit && be >= -kLimit && be <= kLimit;
    if (stepsA < 0 || stepsB < 0 || !inRange) return IsGreaterStepwise(am, ae, bm, be, counter);
    const int64_t scaledA = ae + stepsA;
    const int64_t scaledB = be + stepsB;
    if (scaledA == scaledB) return IsGreaterStepwise(am, ae, bm, be, counter);
    counter.Set(stepsB);
    return scaledA > scaledB;
}

// --- Operands. ---------------------------------------------------------------------------------

Value Raw(double mantissa, int64_t exponent) {
    Value v;
    v.coreValue = mantissa;
    v.coreExponent = exponent;
    return v;
}

std::string Show(const Value& v) {
    std::ostringstream text;
    text.precision(17);
    text << "(" << v.coreValue << ", " << v.coreExponent << ")";
    return text.str();
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int64_t kMaxExponent = std::numeric_limits<int64_t>::max();
constexpr int64_t kMinExponent = std::numeric_limits<int64_t>::min();

class Operands {
  public:
    explicit Operands(uint64_t seed) : rng_(seed) {}

    Value Next() {
        switch (Pick(16)) {
            case 0:  // plain amounts, fractions and negatives included
                return Raw(Uniform(-1e6, 1e6), 0);
            case 1:
                return Raw(Uniform(0, 1000), 0);
            case 2:  // zero in its forms, and the ends of the plain range
                return Raw(Choose({0.0, -0.0, 1e6, 1000.0, 999'999.0, -1e6, 1.0, 9.5}), 0);
            case 3:  // normal, at exponents from thousands up past the named rows
                return Raw(Uniform(1000, 1e6), NormalExponent());
            case 4:  // round prices, and the two ends of the normal form, hit exactly or a hair off
                return Raw(Choose({1000.0, 1e6, std::round(Uniform(1, 1000)) * 1000, 2000.0, 500'000.0}) *
                               Choose({1.0, 1.0, 1 + 1e-15, 1 - 1e-15, 1 + 1e-14, 1 - 1e-14}),
                           NormalExponent());
            case 5:  // one ulp or a few from a power of ten (where the scaling takes one step more)
                return Raw(NearPowerOfTen(), Pick(3) == 0 ? 0 : NormalExponent());
            case 6:  // outside the normal form: small or negative mantissas above exponent 0
                return Raw(Choose({50.0, 0.5, 999.0, -5.0, -1500.0, 0.0, 1e-300}), NormalExponent());
            case 7:  // mantissas beyond a million, up to where every scaling hits the budget
                return Raw(std::pow(10.0, Uniform(6, 308)), Pick(2) == 0 ? 0 : NormalExponent());
            case 8:  // around 2^64 to 2^65, the end of the comparison's table, and 10^99 to 10^100
                return Raw(Choose({0x1p64, 0x1.fffffffffffffp64, 0x1p65, 1.8e19, 3.6e19, 1e99, 1e100,
                                   std::nextafter(1e100, 0.0), 1e101}),
                           NormalExponent());
            case 9:  // exponents not a multiple of 3, negative ones, far below the plain numbers
                return Raw(Uniform(-1e7, 1e7), static_cast<int64_t>(Pick(400)) - 250);
            case 10:  // not numbers
                return Raw(Choose({kNaN, -kNaN, kInf, -kInf}), Pick(2) == 0 ? 0 : NormalExponent());
            case 11:  // exponents at and around the inline paths' bounds and the saturation limit
                return Raw(Uniform(1000, 1e6),
                           Choose({int64_t{1} << 60, (int64_t{1} << 60) - 1, (int64_t{1} << 60) + 2,
                                   int64_t{1} << 61, (int64_t{1} << 61) - 2, -(int64_t{1} << 61),
                                   -(int64_t{1} << 61) + 1, kLimit, kLimit - 3, kLimit + 3, -kLimit,
                                   kMaxExponent, kMinExponent, kMaxExponent - 1, kMinExponent + 1}));
            default:  // most often: two amounts the game holds, near each other or far apart
                return Raw(Uniform(1000, 1e6), NormalExponent());
        }
    }

    // A second operand: often at a gap from the first that decides the path (equal, the exact
    // powers' end at 21 and 24, the budget's end at 99, 100 and 101, across the exponent bounds).
    Value Partner(const Value& a) {
        Value b = Next();
        if (Pick(3) == 0) {
            const int64_t gaps[] = {0,   3,   6,   21, 22, 23, 24,  96,   99,
                                    100, 101, 102, 1,  2,  -3, -99, -100, -101};
            const int64_t gap = gaps[Pick(std::size(gaps))];
            if (a.coreExponent > kMinExponent + 200 && a.coreExponent < kMaxExponent - 200)
                b.coreExponent = a.coreExponent - gap;
        }
        return b;
    }

    int32_t Counter() { return static_cast<int32_t>(Pick(100)); }

  private:
    uint64_t Pick(uint64_t n) { return std::uniform_int_distribution<uint64_t>(0, n - 1)(rng_); }
    double Uniform(double from, double to) { return std::uniform_real_distribution<double>(from, to)(rng_); }
    template <typename T>
    T Choose(std::initializer_list<T> options) {
        return *(options.begin() + Pick(options.size()));
    }
    int64_t NormalExponent() {
        // Mostly the rows a player reaches; now and then far beyond the named ones.
        return 3 * static_cast<int64_t>(Pick(8) == 0 ? Pick(1000) : Pick(40));
    }
    double NearPowerOfTen() {
        double x = kPowersOfTen[1 + Pick(21)];
        const auto ulps = static_cast<int>(Pick(9)) - 4;
        for (int i = 0; i < std::abs(ulps); ++i) x = std::nextafter(x, ulps < 0 ? 0.0 : kInf);
        return x;
    }

    std::mt19937_64 rng_;
};

int SafetyErrors(const engine::LogCapture& log) {
    int count = 0;
    for (const auto& line : log.Lines())
        if (line.text == "Safety triggered!") ++count;
    return count;
}

// Bit for bit, -0 and +0 apart. Of two NaN operands C++ leaves open which one a sum or product
// carries on (the compiler may swap the operands), so a NaN only has to be a NaN.
void ExpectSameBits(const Value& actual, double mantissa, int64_t exponent, const std::string& what) {
    if (std::isnan(mantissa)) {
        EXPECT_TRUE(std::isnan(actual.coreValue)) << what << ": " << Show(actual);
        EXPECT_EQ(actual.coreExponent, exponent) << what << ": " << Show(actual);
        return;
    }
    EXPECT_EQ(std::bit_cast<uint64_t>(actual.coreValue), std::bit_cast<uint64_t>(mantissa))
        << what << ": " << Show(actual) << " instead of " << Show(Raw(mantissa, exponent));
    EXPECT_EQ(actual.coreExponent, exponent) << what << ": " << Show(actual);
}

constexpr int kPairs = 200'000;

// The budget runs out thousands of times here; the capture counts the errors without printing them.
class ValueFastPathTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Log::SetEchoToStderr(false); }
    void TearDown() override {
        engine::Log::SetEchoToStderr(true);
        Value::safety(0);
    }
};

}  // namespace

namespace {

enum class Form { Operator, Member, Itself };  // a + b; a.AddValue(b); b += b (likewise for *)

// One sum or product against the reference, starting from the given counter.
void CheckArithmetic(bool multiply, const Value& a, const Value& b, Form form, int32_t before) {
    const Value left = form == Form::Itself ? b : a;
    const Value right = b;
    Counter counter{before};
    Reference ref{left.coreValue, left.coreExponent, counter};
    if (multiply)
        ref.Multiply(right.coreValue, right.coreExponent);
    else
        ref.Add(right.coreValue, right.coreExponent);

    Value::safety(before);
    engine::LogCapture log;
    Value result = left;
    switch (form) {
        case Form::Operator:
            result = multiply ? left * right : left + right;
            break;
        case Form::Member:
            multiply ? result.MultiplyValue(right) : result.AddValue(right);
            break;
        case Form::Itself:
            multiply ? result *= result : result += result;
            break;
    }
    const char* op = multiply ? " * " : " + ";
    const std::string what = form == Form::Itself ? Show(b) + op + "itself" : Show(a) + op + Show(b);
    ExpectSameBits(result, ref.m, ref.e, what);
    ASSERT_EQ(Value::safety(), counter.safety) << what;
    ASSERT_EQ(SafetyErrors(log), counter.triggers) << what;
}

void CheckArithmeticInAllForms(bool multiply, const Value& a, const Value& b, Operands& operands) {
    for (const Form form : {Form::Operator, Form::Member, Form::Itself})
        CheckArithmetic(multiply, a, b, form, operands.Counter());
}

void CheckRandomArithmetic(bool multiply, uint64_t seed) {
    Operands operands(seed);
    for (int i = 0; i < kPairs; ++i) {
        const Value a = operands.Next();
        CheckArithmeticInAllForms(multiply, a, operands.Partner(a), operands);
    }
}

// One comparison in all four forms against the reference.
void CheckComparison(const Value& a, const Value& b, Operands& operands) {
    for (const int op : {0, 1, 2, 3}) {  // >, <, >=, <=
        const int32_t before = operands.Counter();
        Counter counter{before};
        bool expected = false;
        if (op == 0)
            expected = OldIsGreater(a.coreValue, a.coreExponent, b.coreValue, b.coreExponent, counter);
        if (op == 1)
            expected = OldIsGreater(b.coreValue, b.coreExponent, a.coreValue, a.coreExponent, counter);
        if (op == 2)
            expected = !OldIsGreater(b.coreValue, b.coreExponent, a.coreValue, a.coreExponent, counter);
        if (op == 3)
            expected = !OldIsGreater(a.coreValue, a.coreExponent, b.coreValue, b.coreExponent, counter);

        Value::safety(before);
        engine::LogCapture log;
        bool actual = false;
        if (op == 0) actual = a > b;
        if (op == 1) actual = a < b;
        if (op == 2) actual = a >= b;
        if (op == 3) actual = a <= b;
        const char* names[] = {" > ", " < ", " >= ", " <= "};
        const std::string what = Show(a) + names[op] + Show(b);
        ASSERT_EQ(actual, expected) << what;
        ASSERT_EQ(Value::safety(), counter.safety) << what;
        ASSERT_EQ(SafetyErrors(log), counter.triggers) << what;
    }
}

double Up(double x, int ulps = 1) {
    for (int i = 0; i < ulps; ++i) x = std::nextafter(x, kInf);
    return x;
}
double Down(double x, int ulps = 1) {
    for (int i = 0; i < ulps; ++i) x = std::nextafter(x, -kInf);
    return x;
}

// Mantissas at, and a few ulps either side of, every end the inline paths draw: the normal form's
// ends and the windows round them that stay with the general path, 10^9 and 10^12 for products, 1.
std::vector<double> EdgeMantissas() {
    namespace detail = Quarrystone::Ferrowind::value_detail;
    std::vector<double> edges;
    for (const double edge : {detail::kAddedLowerEnd, detail::kAddedUpperWindow.first,
                              detail::kAddedUpperWindow.last, 1000.0, 1e6, 1e9, 1e12, 1.0, 2e6}) {
        for (int ulps = 0; ulps <= 3; ++ulps) {
            edges.push_back(Up(edge, ulps));
            if (ulps > 0) edges.push_back(Down(edge, ulps));
        }
    }
    return edges;
}

}  // namespace

TEST_F(ValueFastPathTest, SumsMatchTheGeneralPath) {
    CheckRandomArithmetic(false, 20270101);
}

// Sums landing exactly on each end, at the same exponent (split as x - 1000 and 1000, both exact)
// and from a zero or a negative zero at every gap that picks a path.
TEST_F(ValueFastPathTest, SumsAtTheEndsMatchTheGeneralPath) {
    Operands operands(20270111);
    for (const double sum : EdgeMantissas()) {
        for (const int64_t high : {int64_t{0}, int64_t{3}, int64_t{300}, int64_t{3000}}) {
            CheckArithmeticInAllForms(false, Raw(sum - 1000, high), Raw(1000, high), operands);
            CheckArithmeticInAllForms(false, Raw(-sum, high), Raw(2 * sum, high), operands);
            for (const int64_t gap : {3, 21, 24, 99, 100, 101}) {
                for (const double zero : {0.0, -0.0}) {
                    CheckArithmeticInAllForms(false, Raw(sum, high + gap), Raw(zero, high), operands);
                    CheckArithmeticInAllForms(false, Raw(zero, high), Raw(sum, high + gap), operands);
                }
            }
        }
    }
}

TEST_F(ValueFastPathTest, ProductsMatchTheGeneralPath) {
    CheckRandomArithmetic(true, 20270202);
}

// Products landing exactly on each end (times one), at exponents that add to a multiple of 3 or
// not, from 0 up and across the inline bound.
TEST_F(ValueFastPathTest, ProductsAtTheEndsMatchTheGeneralPath) {
    Operands operands(20270212);
    const int64_t bound = int64_t{1} << 60;
    const std::pair<int64_t, int64_t> exponents[] = {
        {0, 0},      {3, 0},      {0, 3},         {1, 2},         {2, 2},     {300, 3},
        {-3, 3},     {-3, 6},     {bound - 1, 1}, {bound - 2, 2}, {bound, 0}, {0, bound},
        {kLimit, 3}, {kLimit, 0}, {-kLimit, -3},  {5, -2}};
    for (double product : EdgeMantissas()) {
        for (const double sign : {1.0, -1.0}) {
            product *= sign;
            for (const auto& [ea, eb] : exponents) {
                CheckArithmeticInAllForms(true, Raw(product, ea), Raw(1.0, eb), operands);
                CheckArithmeticInAllForms(true, Raw(1.0, ea), Raw(product, eb), operands);
            }
        }
    }
}

TEST_F(ValueFastPathTest, ComparisonsMatchTheGeneralPath) {
    Operands operands(20270303);
    for (int i = 0; i < kPairs; ++i) {
        const Value a = operands.Next();
        Value b = operands.Partner(a);
        // Every eighth pair is one amount in the other normal form, or a hair off it.
        if (i % 8 == 0 && a.coreExponent > kMinExponent + 3)
            b = Raw(a.coreValue * (i % 16 == 0 ? 1000 : 1000 * (1 + 1e-15)), a.coreExponent - 3);
        CheckComparison(a, b, operands);
    }
}

// The comparison's table of scaling steps gives what dividing by ten step by step gives, at every
// power of ten and the doubles next to it, at every binade's ends, and at random mantissas.
TEST(ValueScalingTable, MatchesTheStepwiseScaling) {
    namespace detail = Quarrystone::Ferrowind::value_detail;
    std::vector<double> mantissas = {0.0, 1e-300, 0.5, 1.0, 2.0, 9.999999999999998, 10.0};
    for (double power = 10; power <= 1e19; power *= 10) {
        double below = power;
        double above = power;
        for (int i = 0; i < 64; ++i) {
            mantissas.push_back(below);
            mantissas.push_back(above);
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, kInf);
        }
    }
    for (int exponent = -1074; exponent <= 64; ++exponent) {
        const double low = std::ldexp(1.0, exponent);
        mantissas.push_back(low);
        mantissas.push_back(std::nextafter(2 * low, 0.0));
    }
    std::mt19937_64 rng(20270404);
    for (int i = 0; i < 200'000; ++i)
        mantissas.push_back(
            std::ldexp(std::uniform_real_distribution<double>(1, 2)(rng), static_cast<int>(rng() % 65)));
    for (const double m : mantissas) {
        const uint64_t bits = detail::ScalingBits(m);
        const uint64_t binade = detail::BinadeBits(bits);
        ASSERT_LT(binade, detail::kScalingBinades) << m;
        ASSERT_EQ(detail::ScalingSteps(bits, binade), detail::StepwiseScalingSteps(m)) << m;
    }
    // From 2^65 on, and below zero, the table does not reach: the comparison goes step by step.
    for (const double m : {0x1p65, 1e20, kInf, kNaN, -1.0, -0.0, -kInf})
        EXPECT_GE(detail::BinadeBits(detail::ScalingBits(m)), detail::kScalingBinades) << m;
}
