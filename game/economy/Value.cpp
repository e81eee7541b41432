/*
 * Does arithmetic, ordering and formatting on amounts held as a mantissa and a power of ten. The
 * arithmetic brings both operands to a common exponent, or combines the exponents, and then hands
 * the raw mantissa to value(double), which restores the normal form around the exponent already
 * stored. Comparison works on scaled copies, and the conversions read the fields without changing
 * them. The scaling loops count their steps in the shared safety_ counter, so a new run of steps
 * starts by resetting it.
 */
#include "game/economy/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/Log.h"
#include "game/economy/Exponent.h"

namespace Quarrystone::Ferrowind {

namespace {

constexpr double kUpperMantissa = 1'000'000.0;
constexpr double kLowerMantissa = 1'000.0;

// Scientific-style scaling used only to order two values: mantissas of 10 and more are
// shifted into the exponent; smaller ones (fractions, negatives) are left alone.
void ScaleForComparison(Value& v) {
    // A comparison resets the shared counter too, so it must not run in the middle of another
    // counted loop.
    Value::safety(0);
    while (v.coreValue >= 10.0 && Value::safety() < Value::kSafetyLimit) {
        v.coreValue /= 10.0;
        v.coreExponent += 1;
        Value::safety(Value::safety() + 1);
    }
}

// Takes copies because scaling changes them. Equal exponents let the mantissas compare directly;
// otherwise 1,000,000 at exponent 0 and 1,000 at exponent 3 both become 1 at exponent 6, so
// neither is greater.
bool IsGreater(Value a, Value b) {
    if (a.coreExponent == b.coreExponent) return a.coreValue > b.coreValue;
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

void Value::ReportSafetyTriggered() {
    engine::Log::Error("Safety triggered!");
}

// Reads x at the exponent already stored, not at 0, so the arithmetic methods set coreExponent
// before calling this.
void Value::value(double x) {
    coreValue = x;
    safety(0);
    // 2,500,000 at exponent 0 becomes 2,500 at exponent 3, while exactly 1,000,000 stays as it is.
    while (coreValue > kUpperMantissa && safety_ < kSafetyLimit) {
        coreValue /= 1000.0;
        coreExponent += 3;
        CountStep();
    }
    // Small mantissas borrow from the exponent: 0.5 at exponent 6 passes through 500 at 3 and ends
    // as 500,000 at 0. Zero and negative mantissas meet this test at every step, so they run down
    // until the exponent is below 3 or the budget is spent.
    if (coreValue < kLowerMantissa) {
        do {
            if (coreExponent < 3 || safety_ >= kSafetyLimit) break;
            coreValue *= 1000.0;
            coreExponent -= 3;
            CountStep();
        } while (coreValue < kLowerMantissa);
    }
    ExpandToMultipleOfThreeWithinBudget();
    // Negative exponents are raised to 0 last: 5 at exponent -1 is first aligned to 500 at -3,
    // then divided back to 0.5 at 0.
    while (coreExponent < 0 && safety_ < kSafetyLimit) {
        coreValue /= 10.0;
        coreExponent += 1;
        CountStep();
    }
}

// Needs no budget check, since a multiple of three is at most two steps down.
void Value::ExpandToMultipleOfThree() {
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

// Expands the operand with the higher exponent down to the lower one. For 5,000 at exponent 3 plus
// 2 at 0, the first becomes 5,000,000 at 0, the sum is 5,000,002, and value() stores 5,000.002 at
// exponent 3.
void Value::AddValue(const Value& v) {
    double sum = 0.0;
    if (coreExponent == v.coreExponent) {
        sum = coreValue + v.coreValue;
    } else {
        const bool thisIsHigher = coreExponent > v.coreExponent;
        const int64_t low = thisIsHigher ? v.coreExponent : coreExponent;
        double higherMantissa = thisIsHigher ? coreValue : v.coreValue;
        const double lowerMantissa = thisIsHigher ? v.coreValue : coreValue;
        int64_t exponent = thisIsHigher ? coreExponent : v.coreExponent;
        // Past 100 steps the smaller operand is below the larger one's precision anyway.
        safety(0);
        do {
            higherMantissa *= 10.0;
            exponent -= 1;
            CountStep();
        } while (exponent > low && safety_ < kSafetyLimit);
        // Stored before value(sum), which would otherwise scale the sum from the old exponent.
        coreExponent = exponent;
        sum = lowerMantissa + higherMantissa;
    }
    value(sum);
    safety(0);
    ExpandToMultipleOfThreeWithinBudget();
}

// Moves the subtrahend to this value's exponent, in either direction, and leaves this mantissa
// unscaled: 5,000 at exponent 3 minus 2,000 at 0 turns the latter into 2 at 3 and gives 4,998 at
// 3.
void Value::SubtractValue(const Value& v) {
    double subtrahend = v.coreValue;
    int64_t exponent = v.coreExponent;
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

// Multiplies mantissas and adds exponents: 2,000 at 3 times 3,000 at 3 is 6,000,000 at 6, which
// normalises to 6,000 at 9.
void Value::MultiplyValue(const Value& v) {
    const double mantissa = v.coreValue;
    const int64_t exponent = v.coreExponent;
    coreValue *= mantissa;
    coreExponent += exponent;
    Regenerate();
    value(coreValue);
}

// Divides mantissas and subtracts exponents, which can go negative: 5,000 at 3 over 2,000 at 6 is
// 2.5 at -3, and value() turns it into 0.0025 at 0.
void Value::DivideValue(const Value& v) {
    const double mantissa = v.coreValue;
    const int64_t exponent = v.coreExponent;
    if (mantissa != 0.0) {
        coreValue /= mantissa;
        coreExponent -= exponent;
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

Value operator+(const Value& a, const Value& b) {
    Value result = a;
    result.AddValue(b);
    return result;
}

Value operator-(const Value& a, const Value& b) {
    Value result = a;
    result.SubtractValue(b);
    return result;
}

Value operator*(const Value& a, const Value& b) {
    Value result = a;
    result.MultiplyValue(b);
    return result;
}

Value operator/(const Value& a, const Value& b) {
    Value result = a;
    result.DivideValue(b);
    return result;
}

bool operator>(const Value& a, const Value& b) {
    return IsGreater(a, b);
}
bool operator<(const Value& a, const Value& b) {
    return IsGreater(b, a);
}

}  // namespace Quarrystone::Ferrowind
