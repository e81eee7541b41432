#include "game/economy/Value.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>

#include "engine/core/Log.h"
#include "game/economy/Exponent.h"

namespace Quarrystone::Ferrowind {

namespace {

using value_detail::kBoundaryReach;
using value_detail::kLowerMantissa;
using value_detail::kUpperMantissa;

// Exactly representable powers of ten, 10^0 to 10^22.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int64_t kExactPowers = static_cast<int64_t>(std::size(kPowersOfTen));

// Scientific-style scaling used only to order two values: mantissas of 10 and more are
// shifted into the exponent; smaller ones (fractions, negatives) are left alone.
void ScaleForComparison(Value& v) {
    Value::safety(0);
    v.coreExponent = std::clamp(v.coreExponent, -Value::kExponentLimit, Value::kExponentLimit);
    while (v.coreValue >= 10.0 && Value::safety() < Value::kSafetyLimit) {
        v.coreValue /= 10.0;
        v.coreExponent += 1;
        Value::safety(Value::safety() + 1);
    }
}

bool IsGreaterStepwise(Value a, Value b) {
    ScaleForComparison(a);
    ScaleForComparison(b);
    if (a.coreExponent != b.coreExponent) return a.coreExponent > b.coreExponent;
    return a.coreValue > b.coreValue;
}

bool IsAllZeroDigits(const std::string& text) {
    for (char c : text) {
        if (c >= '1' && c <= '9') return false;
    }
    return true;
}

// A rounded "-0" or "-0.00" reads as zero on screen.
void DropNegativeZeroSign(std::string& text) {
    if (!text.empty() && text.front() == '-' && IsAllZeroDigits(text)) text.erase(0, 1);
}

// Inserts a group separator every three digits of the integer part.
std::string GroupThousands(const std::string& digits) {
    std::size_t start = (!digits.empty() && digits.front() == '-') ? 1 : 0;
    std::size_t end = digits.find('.');
    if (end == std::string::npos) end = digits.size();
    std::string grouped = digits.substr(0, start);
    for (std::size_t i = start; i < end; ++i) {
        // The count of digits still to come decides the place: 1234567 gets commas where 6 and 3
        // remain, giving 1,234,567. Testing i > start keeps 123 from starting with a comma.
        if (i > start && (end - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    grouped += digits.substr(end);
    return grouped;
}

// Digits grouped by thousands, no decimals, halves rounded away from zero.
std::string FormatWholeGrouped(double x) {
    double rounded = std::round(x);
    char buffer[400];
    // Fixed notation keeps a million from coming out as 1e+06. The largest double has 309 integer
    // digits, so the buffer holds any finite value.
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), rounded, std::chars_format::fixed);
    std::string text(buffer, result.ptr);
    // Has to return before the sign is dropped: "-inf" contains no digit from 1 to 9 and would
    // lose its minus.
    if (!std::isfinite(rounded)) return text;
    DropNegativeZeroSign(text);
    return GroupThousands(text);
}

std::string FormatTwoDecimals(double x) {
    char buffer[400];
    std::snprintf(buffer, sizeof(buffer), "%.2f", x);
    std::string text(buffer);
    DropNegativeZeroSign(text);
    return text;
}

template <typename Int>
Int SaturatingTruncate(double x) {
    if (std::isnan(x)) return 0;
    // Both limits are powers of two (max + 1 and min), so they convert to double exactly.
    constexpr double kUpperBound = -static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double kLowerBound = static_cast<double>(std::numeric_limits<Int>::min());
    // Casting a double outside the integer's range is undefined behaviour, so both ends are caught
    // before the cast. For 32 bits, 2,147,483,647.5 is still below the upper bound and truncates
    // to the maximum.
    if (x >= kUpperBound) return std::numeric_limits<Int>::max();
    if (x <= kLowerBound) return std::numeric_limits<Int>::min();
    return static_cast<Int>(x);
}

double PowerOfTen(int64_t exponent) {
    return std::pow(10.0, static_cast<double>(exponent));
}

}  // namespace

// Where the inline comparison leaves off (negative mantissas and those from 2^65 up, NaN and
// infinities, exponents beyond +-2^61, equal scaled exponents): the scaling itself, step by step.
bool value_detail::IsGreaterScaled(uint64_t mantissaBitsA, int64_t exponentA, uint64_t mantissaBitsB,
                                   int64_t exponentB) {
    Value a;
    a.coreValue = std::bit_cast<double>(mantissaBitsA);
    a.coreExponent = exponentA;
    Value b;
    b.coreValue = std::bit_cast<double>(mantissaBitsB);
    b.coreExponent = exponentB;
    if (a.coreExponent == b.coreExponent) return a.coreValue > b.coreValue;
    return IsGreaterStepwise(a, b);
}

void Value::ReportSafetyTriggered() {
    ++safetyReports_;
    engine::Log::Error("Safety triggered!");
}

void Value::value(double x) {
    coreValue = x;
    coreExponent = ClampExponent(coreExponent);
    safety(0);
    while (coreValue > kUpperMantissa && safety_ < kSafetyLimit) {
        coreValue /= 1000.0;
        coreExponent += 3;
        CountStep();
    }
    if (coreValue < kLowerMantissa) {
        do {
            if (coreExponent < 3 || safety_ >= kSafetyLimit) break;
            coreValue *= 1000.0;
            coreExponent -= 3;
            CountStep();
        } while (coreValue < kLowerMantissa);
    }
    ExpandToMultipleOfThreeWithinBudget();
    while (coreExponent < 0 && safety_ < kSafetyLimit) {
        coreValue /= 10.0;
        coreExponent += 1;
        CountStep();
    }
}

void Value::ExpandToMultipleOfThree() {
    coreExponent = ClampExponent(coreExponent);
    while (!IsMultipleOfThree(coreExponent)) {
        coreExponent -= 1;
        coreValue *= 10.0;
        CountStep();
    }
}

void Value::ExpandToMultipleOfThreeWithinBudget() {
    while (!IsMultipleOfThree(coreExponent) && safety_ < kSafetyLimit) {
        coreValue *= 10.0;
        coreExponent -= 1;
        CountStep();
    }
}

// Aligns the exponent only and does not bound the mantissa: 500,000 at exponent 4 becomes
// 5,000,000 at 3. That is why the arithmetic methods follow it with value(coreValue).
void Value::Regenerate() {
    safety(0);
    ExpandToMultipleOfThree();
}

void Value::SetValue(const Value& v) {
    coreValue = v.coreValue;
    coreExponent = v.coreExponent;
    Regenerate();
}

// The sums the inline path (TryAddInline) leaves.
void Value::AddValueGeneral(const Value& v) {
    if (coreExponent == v.coreExponent) {
        value(coreValue + v.coreValue);
        safety(0);
        ExpandToMultipleOfThreeWithinBudget();
        return;
    }
    if (!TryAddAligned(v)) AddStepwise(v);
}

// The common sum in one step: two values in normal form, fewer than 100 powers of ten apart, with a
// sum that stays in normal form at the larger exponent or one above it. The smaller operand is
// scaled down by one exact power of ten (beyond 10^22 it is below the larger one's precision), so
// the result is the stepwise alignment's without its rounding noise, and the counter ends at 0 as
// it does there. Anything else is left to the stepwise path.
bool Value::TryAddAligned(const Value& v) {
    const bool thisIsHigher = coreExponent > v.coreExponent;
    const int64_t high = thisIsHigher ? coreExponent : v.coreExponent;
    const int64_t low = thisIsHigher ? v.coreExponent : coreExponent;
    if (low < 0 || high > kExponentLimit || high - low >= kSafetyLimit) return false;
    if (!IsMultipleOfThree(low) || !IsMultipleOfThree(high)) return false;
    const double higher = thisIsHigher ? coreValue : v.coreValue;
    const double lower = thisIsHigher ? v.coreValue : coreValue;
    if (!(std::abs(higher) <= kUpperMantissa && std::abs(lower) <= kUpperMantissa)) return false;
    const int64_t gap = high - low;
    double sum = gap < kExactPowers ? higher + lower / kPowersOfTen[gap] : higher;
    // Within rounding reach of either end of the normal form the stepwise path's noise decides
    // which side the result falls (at a thousand it stops one row lower, as (1,000,000, high - 3)),
    // so such sums are left to it.
    if (!(sum > kLowerMantissa * (1 + kBoundaryReach))) return false;
    if (std::abs(sum - kUpperMantissa) <= kUpperMantissa * kBoundaryReach) return false;
    int64_t exponent = high;
    if (sum > kUpperMantissa) {
        sum /= 1000.0;
        exponent += 3;
    }
    coreValue = sum;
    coreExponent = exponent;
    safety(0);
    return true;
}

// Aligns the exponents one power of ten at a time within the step budget; past 100 steps the
// smaller operand is below the larger one's precision anyway.
void Value::AddStepwise(const Value& v) {
    const int64_t ownExponent = ClampExponent(coreExponent);
    const int64_t otherExponent = ClampExponent(v.coreExponent);
    const bool thisIsHigher = ownExponent > otherExponent;
    const int64_t low = thisIsHigher ? otherExponent : ownExponent;
    double higherMantissa = thisIsHigher ? coreValue : v.coreValue;
    const double lowerMantissa = thisIsHigher ? v.coreValue : coreValue;
    int64_t exponent = thisIsHigher ? ownExponent : otherExponent;
    safety(0);
    do {
        higherMantissa *= 10.0;
        exponent -= 1;
        CountStep();
    } while (exponent > low && safety_ < kSafetyLimit);
    coreExponent = exponent;
    value(lowerMantissa + higherMantissa);
    safety(0);
    ExpandToMultipleOfThreeWithinBudget();
}

void Value::SubtractValue(const Value& v) {
    double subtrahend = v.coreValue;
    int64_t exponent = ClampExponent(v.coreExponent);
    coreExponent = ClampExponent(coreExponent);
    if (exponent < coreExponent) {
        safety(0);
        while (exponent < coreExponent && safety_ < kSafetyLimit) {
            exponent += 1;
            subtrahend /= 10.0;
            CountStep();
        }
    } else if (exponent > coreExponent) {
        safety(0);
        while (exponent > coreExponent && safety_ < kSafetyLimit) {
            exponent -= 1;
            subtrahend *= 10.0;
            CountStep();
        }
    }
    if (exponent > coreExponent) {
        // The budget ran out before the subtrahend reached our exponent: this value is then far
        // below the subtrahend's precision, so the difference is the negated subtrahend at its
        // own (partly expanded) exponent. Subtracting it at our exponent would be off by the
        // remaining powers of ten.
        coreValue = -subtrahend;
        coreExponent = exponent;
    } else {
        coreValue -= subtrahend;
    }
    Regenerate();
    value(coreValue);
}

// The products the inline path (TryMultiplyInline) leaves.
void Value::MultiplyValueGeneral(const Value& v) {
    const double mantissa = v.coreValue;
    const int64_t exponent = v.coreExponent;
    coreValue *= mantissa;
    coreExponent = ClampExponent(ClampExponent(coreExponent) + ClampExponent(exponent));
    // Regenerate has nothing to expand at a multiple of 3, and normalising resets the counter anyway.
    if (!IsMultipleOfThree(coreExponent)) Regenerate();
    value(coreValue);
}

void Value::DivideValue(const Value& v) {
    const double mantissa = v.coreValue;
    const int64_t exponent = v.coreExponent;
    if (mantissa != 0.0) {
        coreValue /= mantissa;
        coreExponent = ClampExponent(ClampExponent(coreExponent) - ClampExponent(exponent));
    }
    Regenerate();
    value(coreValue);
}

// Hashes the two fields that Equals compares, so equal values share a hash. The two forms of one
// million count as different keys.
std::size_t Value::GetHashCode() const {
    const std::size_t valueHash = std::hash<double>{}(coreValue);
    const std::size_t exponentHash = std::hash<int64_t>{}(coreExponent);
    return valueHash ^ (exponentHash + 0x9e3779b97f4a7c15ULL + (valueHash << 6) + (valueHash >> 2));
}

std::string Value::ValueString() const {
    // A negative exponent has no suffix row. It can occur when the fields were set directly or
    // read by from_json, which does not normalise.
    if (coreExponent < 0) return FormatWholeGrouped(coreValue * PowerOfTen(coreExponent));
    const int64_t row = coreExponent / 3;
    if (row >= static_cast<int64_t>(Exponent::RowCount)) {
        // Beyond the named suffixes: show the power of ten itself.
        return FormatWholeGrouped(coreValue) + "e" + std::to_string(coreExponent);
    }
    return FormatWholeGrouped(coreValue) + Exponent::Exponents()[static_cast<std::size_t>(row)].abbr;
}

std::string Value::ValueStringDecimal() const {
    if (coreValue < 100.0 && coreExponent == 0) return FormatTwoDecimals(coreValue);
    return ValueString();
}

float Value::ToFloat() const {
    const float mantissa = static_cast<float>(coreValue);
    const float scale = static_cast<float>(PowerOfTen(coreExponent));
    return mantissa * scale;
}

// Truncates the mantissa and the power of ten separately before multiplying, so 1,234.5 at
// exponent 3 gives 1,234,000.
int32_t Value::ToInt() const {
    const int64_t mantissa = SaturatingTruncate<int32_t>(coreValue);
    const int64_t scale = SaturatingTruncate<int32_t>(PowerOfTen(coreExponent));
    const int64_t product = mantissa * scale;  // both factors fit 32 bits, so no 64-bit overflow
    return static_cast<int32_t>(std::clamp<int64_t>(product, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Scales first and truncates afterwards, so 1,234.5 at exponent 3 gives 1,234,500.
int64_t Value::ToLong() const {
    return SaturatingTruncate<int64_t>(coreValue * PowerOfTen(coreExponent));
}

Value operator-(const Value& a, const Value& b) {
    Value result = a;
    result.SubtractValue(b);
    return result;
}

Value Value::SumGeneral(Value a, const Value& b) {
    a.AddValueGeneral(b);
    return a;
}

Value Value::ProductGeneral(Value a, const Value& b) {
    a.MultiplyValueGeneral(b);
    return a;
}

Value operator/(const Value& a, const Value& b) {
    Value result = a;
    result.DivideValue(b);
    return result;
}

}  // namespace Quarrystone::Ferrowind
