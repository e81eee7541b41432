#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace Quarrystone::Ferrowind {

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
    void AddValue(const Value& v);
    void SubtractValue(const Value& v);
    void MultiplyValue(const Value& v);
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
    bool TryAddAligned(const Value& v);
    void AddStepwise(const Value& v);

    inline static int32_t safety_ = 0;
};

Value operator+(const Value& a, const Value& b);
Value operator-(const Value& a, const Value& b);
Value operator*(const Value& a, const Value& b);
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
// Ordering by the number itself, whatever the representations.
bool operator>(const Value& a, const Value& b);
bool operator<(const Value& a, const Value& b);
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
