#pragma once
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

namespace Quarrystone::Ferrowind {

class Value;

// The tables behind the inline sum, product and comparison below; not for use elsewhere.
namespace value_detail {

inline constexpr double kUpperMantissa = 1'000'000.0;
inline constexpr double kLowerMantissa = 1'000.0;
// A sum within this relative distance of either end of the normal form is left to the stepwise sum.
inline constexpr double kBoundaryReach = 1e-14;

// How many divisions by ten the comparison's scaling makes on a mantissa, one at a time: the
// reference the table below is built from.
constexpr int StepwiseScalingSteps(double mantissa) {
    int steps = 0;
    while (mantissa >= 10.0 && steps < 100) {
        mantissa /= 10.0;
        ++steps;
    }
    return steps;
}

// The steps grow with the mantissa (each rounded division keeps the order), one at a time, and
// the k-th is first made at a threshold T_k at most a few units in the last place below 10^k (in
// fact at 10^k itself). A binary order of magnitude holds at most one power of ten, so within it
// the steps are those of its lowest mantissa, plus one from its threshold on: exact for every
// mantissa, with no rounding window left over.
//
// The table is indexed by a non-negative mantissa's biased binary exponent, its bits from the 52nd
// up, straight from zero (zero, subnormals and fractions take no steps) to 1087, the binade
// [2^64, 2^65) (past 10^19). Negative mantissas (sign bit set) and those from 2^65 up (infinity
// and NaN included) lie beyond it. Indexed straight by those bits the comparison needs neither a
// clamp nor an offset; of its 17 KB only the few lines of the binades in use are ever read.
inline constexpr uint64_t kScalingBinades = 1088;

// Per binade: the bits of its threshold (those of +infinity, above every finite mantissa's, where
// it holds no power of ten), and the steps of its lowest mantissa.
struct ScalingBinades {
    std::array<uint64_t, kScalingBinades> thresholdBits;
    std::array<int64_t, kScalingBinades> stepsBelow;
};

constexpr double NextBelow(double positive) {
    return std::bit_cast<double>(std::bit_cast<uint64_t>(positive) - 1);
}

constexpr double LowestOfBinade(std::size_t binade) {
    return binade == 0 ? 0.0 : std::bit_cast<double>(uint64_t{binade} << 52);
}

constexpr ScalingBinades MakeScalingBinades() {
    ScalingBinades binades{};
    for (std::size_t i = 0; i < kScalingBinades; ++i) {
        binades.thresholdBits[i] = std::bit_cast<uint64_t>(std::numeric_limits<double>::infinity());
        binades.stepsBelow[i] = StepwiseScalingSteps(LowestOfBinade(i));
    }
    double power = 1.0;
    for (int k = 1; k <= 19; ++k) {
        power *= 10.0;  // exact up to 10^22
        double threshold = power;
        while (StepwiseScalingSteps(NextBelow(threshold)) >= k) threshold = NextBelow(threshold);
        const uint64_t i = std::bit_cast<uint64_t>(threshold) >> 52;
        // Not a constant expression (so the build fails) if a threshold left its power's binade.
        if (i >= kScalingBinades || binades.stepsBelow[i] != k - 1)
            throw "scaling threshold outside its binade";
        binades.thresholdBits[i] = std::bit_cast<uint64_t>(threshold);
    }
    // Not a constant expression if any binade held a second step.
    for (std::size_t i = 0; i < kScalingBinades; ++i) {
        const double top = NextBelow(LowestOfBinade(i + 1));
        const bool holdsPower = binades.thresholdBits[i] <= std::bit_cast<uint64_t>(top);
        if (StepwiseScalingSteps(top) != binades.stepsBelow[i] + (holdsPower ? 1 : 0))
            throw "two steps in one binade";
    }
    return binades;
}
inline constexpr ScalingBinades kBinades = MakeScalingBinades();
// The most steps the table gives, far below the counter's limit: setting the counter to them logs nothing.
static_assert(kBinades.stepsBelow[kScalingBinades - 1] + 1 < 100);

// The scaling works on a mantissa's bits: non-negative doubles order as their bits do.
inline uint64_t ScalingBits(double mantissa) {
    return std::bit_cast<uint64_t>(mantissa);
}
inline uint64_t BinadeBits(uint64_t scalingBits) {
    return scalingBits >> 52;
}

// StepwiseScalingSteps(mantissa), given the mantissa's bits and binade bits (below kScalingBinades).
inline int64_t ScalingSteps(uint64_t scalingBits, uint64_t binadeBits) {
    return kBinades.stepsBelow[binadeBits] + (scalingBits >= kBinades.thresholdBits[binadeBits] ? 1 : 0);
}

// Exponents the inline paths take: [0, 2^61) for a sum, [0, 2^60) for a product, (-2^61, 2^61)
// for a comparison, well inside the saturation limit, so nothing there can overflow or need
// clamping.
inline constexpr uint64_t kInlineExponentBound = uint64_t{1} << 61;

// The smaller operand of a sum of two normal values, gap powers of ten apart (gap below 100), is
// divided by kAlignDivisors[gap]: 10^gap while that is exact (to 10^21), infinity beyond (the
// operand is below the larger one's precision and adds a zero), and NaN where the gap is no
// multiple of 3 (the sum is then NaN and goes stepwise).
constexpr std::array<double, 100> MakeAlignDivisors() {
    std::array<double, 100> divisors{};
    double power = 1.0;
    for (std::size_t gap = 0; gap < divisors.size(); ++gap) {
        if (gap % 3 != 0)
            divisors[gap] = std::numeric_limits<double>::quiet_NaN();
        else
            divisors[gap] = gap <= 22 ? power : std::numeric_limits<double>::infinity();
        power *= 10.0;
    }
    return divisors;
}
inline constexpr auto kAlignDivisors = MakeAlignDivisors();

// A multiple of 3 below 2^61, in one multiplication: times the inverse of 3 modulo 2^64 a multiple
// of 3 gives its third, anything else a number above every third.
constexpr bool IsMultipleOfThreeBelowInlineBound(uint64_t exponent) {
    constexpr uint64_t kInverseOfThree = 0xAAAA'AAAA'AAAA'AAABULL;
    return exponent * kInverseOfThree <= (kInlineExponentBound - 1) / 3;
}

// The general path leaves to its stepwise sum whatever lies within rounding reach of either end of
// the normal form: at or below kLowerMantissa * (1 + kBoundaryReach), and within
// kUpperMantissa * kBoundaryReach of a million either way (those sums differ from a million
// exactly, so the window is the doubles from `first` to `last`).
inline constexpr double kAddedLowerEnd = kLowerMantissa * (1 + kBoundaryReach);
struct DoubleRange {
    double first;
    double last;
};
constexpr DoubleRange MakeAddedUpperWindow() {
    constexpr double reach = kUpperMantissa * kBoundaryReach;
    DoubleRange window{kUpperMantissa, kUpperMantissa};
    while (kUpperMantissa - NextBelow(window.first) <= reach) window.first = NextBelow(window.first);
    while (std::bit_cast<double>(std::bit_cast<uint64_t>(window.last) + 1) - kUpperMantissa <= reach)
        window.last = std::bit_cast<double>(std::bit_cast<uint64_t>(window.last) + 1);
    return window;
}
inline constexpr DoubleRange kAddedUpperWindow = MakeAddedUpperWindow();

// The general comparison (out of line): a > b, the mantissas given by their bits.
bool IsGreaterScaled(uint64_t mantissaBitsA, int64_t exponentA, uint64_t mantissaBitsB, int64_t exponentB);
inline bool IsGreater(const Value& a, const Value& b);

}  // namespace value_detail

// A currency amount: coreValue x 10^coreExponent, kept in a normal form where the exponent is a
// non-negative multiple of 3 and, from exponent 3 up, the mantissa lies in [1,000, 1,000,000].
// Negative amounts and fractions live at exponent 0. One million has two normal forms,
// (1,000,000, 0) and (1,000, 3).
//
// Every loop that normalises shares one process-wide step budget (`safety`); main thread only.
//
// Exponents saturate at +-kExponentLimit: far beyond it every finite mantissa already stands for
// zero or for more than a double can hold, and no exponent arithmetic can then overflow.
class Value {
  public:
    double coreValue = 0.0;
    int64_t coreExponent = 0;

    Value() = default;
    // Every literal amount enters the arithmetic this way, so it stays implicit.
    Value(double x) { value(x); }  // NOLINT(google-explicit-constructor)

    // The shared step counter; storing 100 or more logs "Safety triggered!".
    static int32_t safety() { return safety_; }
    // How many times the counter has reached the limit and logged, so far.
    static uint64_t SafetyReports() { return safetyReports_; }
    static void safety(int32_t steps) {
        safety_ = steps;
        if (steps >= kSafetyLimit) ReportSafetyTriggered();
    }

    // Reading first brings the exponent down to a multiple of 3; writing normalises x.
    double value() {
        Regenerate();
        return coreValue;
    }
    void value(double x);

    void SetValue(const Value& v);
    // (The general paths take and give the value itself, not its address, so that a value held in
    // registers can stay there.)
    void AddValue(const Value& v) {
        if (!TryAddInline(*this, v, *this)) *this = SumGeneral(*this, v);
    }
    void SubtractValue(const Value& v);
    void MultiplyValue(const Value& v) {
        if (!TryMultiplyInline(*this, v, *this)) *this = ProductGeneral(*this, v);
    }
    // A zero divisor leaves the number as it is (only renormalised).
    void DivideValue(const Value& v);
    void Regenerate();

    // Same representation, not merely the same number: (1,000, 3) does not equal (1,000,000, 0).
    bool Equals(const Value& other) const {
        return coreValue == other.coreValue && coreExponent == other.coreExponent;
    }
    std::size_t GetHashCode() const;

    // Mantissa with thousands grouping and no decimals, then the suffix: 1,000K, 5,000M.
    std::string ValueString() const;
    // Two decimals for small amounts at exponent 0 (12.50), otherwise ValueString().
    std::string ValueStringDecimal() const;

    // Out-of-range results saturate at the type's limits; NaN converts to 0.
    float ToFloat() const;
    int32_t ToInt() const;
    int64_t ToLong() const;

    static constexpr int32_t kSafetyLimit = 100;
    static constexpr int64_t kExponentLimit = 3'000'000'000'000'000'000;

  private:
    static void ReportSafetyTriggered();
    static void CountStep() { safety(safety_ + 1); }
    static bool IsMultipleOfThree(int64_t exponent) { return exponent % 3 == 0; }
    static constexpr int64_t ClampExponent(int64_t exponent) {
        return exponent < -kExponentLimit ? -kExponentLimit
                                          : (exponent > kExponentLimit ? kExponentLimit : exponent);
    }

    void ExpandToMultipleOfThree();
    void ExpandToMultipleOfThreeWithinBudget();
    // The common cases inline: a and b are read in full before result is written, so result may be
    // either of them. False (result untouched) leaves the operation to the general path.
    static inline bool TryAddInline(const Value& a, const Value& b, Value& result);
    static inline bool TryMultiplyInline(const Value& a, const Value& b, Value& result);
    void AddValueGeneral(const Value& v);
    void MultiplyValueGeneral(const Value& v);
    static Value SumGeneral(Value a, const Value& b);
    static Value ProductGeneral(Value a, const Value& b);
    bool TryAddAligned(const Value& v);
    void AddStepwise(const Value& v);

    inline static int32_t safety_ = 0;
    inline static uint64_t safetyReports_ = 0;
    friend bool value_detail::IsGreater(const Value& a, const Value& b);
    friend Value operator+(const Value& a, const Value& b);
    friend Value operator*(const Value& a, const Value& b);
};
static_assert(sizeof(Value) == 16, "the comparison reads both fields as two 64-bit words");

// The common sums: both exponents multiples of 3 from 0 up (below 2^61), fewer than 100 apart,
// both mantissas within a million either way, and a sum in normal form at the larger exponent or
// one row above it, or a plain number at exponent 0. What AddValueGeneral gives for them, bit for
// bit (the same operations on the same numbers), with the counter at 0 as there.
inline bool Value::TryAddInline(const Value& a, const Value& b, Value& result) {
    using namespace value_detail;
    const double own = a.coreValue;
    const double other = b.coreValue;
    // As unsigned numbers a negative exponent is the higher one, from 2^63 up.
    const auto ownExponent = static_cast<uint64_t>(a.coreExponent);
    const auto otherExponent = static_cast<uint64_t>(b.coreExponent);
    if (!(std::fabs(own) <= kUpperMantissa && std::fabs(other) <= kUpperMantissa)) return false;
    const bool ownIsHigher = ownExponent > otherExponent;
    const uint64_t high = ownIsHigher ? ownExponent : otherExponent;
    const uint64_t gap = ownIsHigher ? ownExponent - otherExponent : otherExponent - ownExponent;
    // The lower exponent is a multiple of 3 too unless the divisor is NaN.
    if (gap >= kAlignDivisors.size() || !IsMultipleOfThreeBelowInlineBound(high)) return false;
    const double higher = ownIsHigher ? own : other;
    const double lower = ownIsHigher ? other : own;
    double sum = higher + (gap == 0 ? lower : lower / kAlignDivisors[gap]);
    auto exponent = static_cast<int64_t>(high);
    if (sum > kAddedLowerEnd && sum < kAddedUpperWindow.first) {
        // In normal form as it is.
    } else if (sum > kAddedUpperWindow.last) {
        sum /= 1000.0;  // at most two million: one row up
        exponent += 3;
    } else if (high == 0 && sum <= kUpperMantissa) {
        // A plain number keeps its sum as it is, a thousand or less, zero or negative.
    } else {
        return false;  // NaN too
    }
    result.coreValue = sum;
    result.coreExponent = exponent;
    safety(0);
    return true;
}

// The common products: both exponents from 0 up (below 2^60, so their sum needs no saturation) and
// adding to a multiple of 3 (nothing to regenerate), and a product the normalisation brings into
// form in at most two divisions by a thousand (up to 10^12) or one multiplication (from 1 up, at an
// exponent of 3 or more), or leaves as it is (NaN too). The same operations as MultiplyValueGeneral
// and value(), in the same order, so the same result; the counter ends at the steps made.
inline bool Value::TryMultiplyInline(const Value& a, const Value& b, Value& result) {
    using namespace value_detail;
    const auto ownExponent = static_cast<uint64_t>(a.coreExponent);
    const auto otherExponent = static_cast<uint64_t>(b.coreExponent);
    if ((ownExponent | otherExponent) >= kInlineExponentBound / 2) return false;  // negative ones too
    uint64_t exponent = ownExponent + otherExponent;
    if (exponent % 3 != 0) return false;
    double product = a.coreValue;
    product *= b.coreValue;
    int32_t steps = 0;
    if (product > kUpperMantissa) {
        if (!(product <= kUpperMantissa * kUpperMantissa)) return false;
        product /= 1000.0;
        exponent += 3;
        steps = 1;
        if (product > kUpperMantissa) {  // from at most 10^9 to at most 10^6: done
            product /= 1000.0;
            exponent += 3;
            steps = 2;
        }
    } else if (product < kLowerMantissa && exponent != 0) {
        if (!(product >= 1.0)) return false;  // reaches a thousand in one step
        product *= 1000.0;
        exponent -= 3;
        steps = 1;
    }
    result.coreValue = product;
    result.coreExponent = static_cast<int64_t>(exponent);
    safety_ = steps;  // what the setter stores; at most 2, so it would log nothing
    return true;
}

inline Value operator+(const Value& a, const Value& b) {
    Value sum;
    if (Value::TryAddInline(a, b, sum)) return sum;
    return Value::SumGeneral(a, b);
}
inline Value operator*(const Value& a, const Value& b) {
    Value product;
    if (Value::TryMultiplyInline(a, b, product)) return product;
    return Value::ProductGeneral(a, b);
}
Value operator-(const Value& a, const Value& b);
Value operator/(const Value& a, const Value& b);
inline Value& operator+=(Value& a, const Value& b) {
    a.AddValue(b);
    return a;
}
inline Value& operator-=(Value& a, const Value& b) {
    a.SubtractValue(b);
    return a;
}
inline Value& operator*=(Value& a, const Value& b) {
    a.MultiplyValue(b);
    return a;
}
inline Value& operator/=(Value& a, const Value& b) {
    a.DivideValue(b);
    return a;
}

// Field-wise, like Equals.
inline bool operator==(const Value& a, const Value& b) {
    return a.Equals(b);
}
inline bool operator!=(const Value& a, const Value& b) {
    return !a.Equals(b);
}
namespace value_detail {

// a > b, inline where both exponents differ, lie within +-2^61 and, with the steps of the
// comparison's scaling added (worked out from the binade table, not made), still differ; both
// mantissas non-negative and below 2^65. The counter ends at b's steps, as after the stepwise
// scaling of a and then b; equal exponents leave it alone. Bit for bit the stepwise scaling's
// answer and counter: the table gives its steps exactly, and where it cannot tell, it is used.
inline bool IsGreater(const Value& a, const Value& b) {
    // Both fields read as integers: the mantissas' bits are what the scaling works on.
    const auto [mantissaA, rawExponentA] = std::bit_cast<std::array<uint64_t, 2>>(a);
    const auto [mantissaB, rawExponentB] = std::bit_cast<std::array<uint64_t, 2>>(b);
    const auto exponentA = static_cast<int64_t>(rawExponentA);
    const auto exponentB = static_cast<int64_t>(rawExponentB);
    if (exponentA == exponentB) return std::bit_cast<double>(mantissaA) > std::bit_cast<double>(mantissaB);
    const uint64_t binadeA = BinadeBits(mantissaA);
    const uint64_t binadeB = BinadeBits(mantissaB);
    const uint64_t offsetA = static_cast<uint64_t>(exponentA) + kInlineExponentBound;
    const uint64_t offsetB = static_cast<uint64_t>(exponentB) + kInlineExponentBound;
    // The general path gets the operands as read, so that they need not be read again.
    if (binadeA >= kScalingBinades) [[unlikely]]
        return IsGreaterScaled(mantissaA, exponentA, mantissaB, exponentB);
    if (binadeB >= kScalingBinades) [[unlikely]]
        return IsGreaterScaled(mantissaA, exponentA, mantissaB, exponentB);
    if (((offsetA | offsetB) & ~(2 * kInlineExponentBound - 1)) != 0) [[unlikely]]  // not both below 2^62
        return IsGreaterScaled(mantissaA, exponentA, mantissaB, exponentB);
    const int64_t stepsB = ScalingSteps(mantissaB, binadeB);
    const int64_t scaledA = exponentA + ScalingSteps(mantissaA, binadeA);
    const int64_t scaledB = exponentB + stepsB;
    // Equal scaled exponents compare the scaled mantissas, whose rounding only the steps reproduce.
    if (scaledA == scaledB) [[unlikely]]
        return IsGreaterScaled(mantissaA, exponentA, mantissaB, exponentB);
    // What the setter stores; below the limit (see kBinades), so it would log nothing.
    Value::safety_ = static_cast<int32_t>(stepsB);
    return scaledA > scaledB;
}

}  // namespace value_detail

// Ordering by the number itself, whatever the representations.
inline bool operator>(const Value& a, const Value& b) {
    return value_detail::IsGreater(a, b);
}
inline bool operator<(const Value& a, const Value& b) {
    return value_detail::IsGreater(b, a);
}
// "Not greater" / "not smaller", so the two forms of one million are <= and >= each other
// even though == tells them apart.
inline bool operator<=(const Value& a, const Value& b) {
    return !(a > b);
}
inline bool operator>=(const Value& a, const Value& b) {
    return !(a < b);
}

// Serialised form: {"coreValue": number, "coreExponent": integer}. Read as stored, without
// normalising; a missing key keeps its default.
template <typename BasicJsonType>
void to_json(BasicJsonType& j, const Value& v) {
    j = BasicJsonType::object();
    j["coreValue"] = v.coreValue;
    j["coreExponent"] = v.coreExponent;
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, Value& v) {
    if (!j.is_object()) {
        throw std::invalid_argument("Value: expected an object with coreValue and coreExponent, got " +
                                    std::string(j.type_name()));
    }
    if (auto it = j.find("coreValue"); it != j.end()) v.coreValue = it->template get<double>();
    if (auto it = j.find("coreExponent"); it != j.end()) v.coreExponent = it->template get<int64_t>();
}

}  // namespace Quarrystone::Ferrowind

template <>
struct std::hash<Quarrystone::Ferrowind::Value> {
    std::size_t operator()(const Quarrystone::Ferrowind::Value& v) const noexcept { return v.GetHashCode(); }
};
