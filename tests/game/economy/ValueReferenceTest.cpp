// The one-step addition and comparison checked against the stepwise algorithms they replaced,
// kept here verbatim as the reference, over many random pairs of amounts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "game/economy/Value.h"

using Quarrystone::Ferrowind::Value;

namespace {

// --- The reference: alignment one power of ten at a time, each step counted. -----------------

struct Reference {
    double mantissa = 0;
    int64_t exponent = 0;
    int32_t safety = 0;
    int triggers = 0;  // how often the counter was set to 100 or more

    void SetSafety(int32_t steps) {
        safety = steps;
        if (steps >= 100) ++triggers;
    }
    void Normalise(double x) {
        mantissa = x;
        SetSafety(0);
        while (mantissa > 1e6 && safety < 100) {
            mantissa /= 1000;
            exponent += 3;
            SetSafety(safety + 1);
        }
        if (mantissa < 1000) {
            do {
                if (exponent < 3 || safety >= 100) break;
                mantissa *= 1000;
                exponent -= 3;
                SetSafety(safety + 1);
            } while (mantissa < 1000);
        }
        ExpandWithinBudget();
        while (exponent < 0 && safety < 100) {
            mantissa /= 10;
            exponent += 1;
            SetSafety(safety + 1);
        }
    }
    void ExpandWithinBudget() {
        while (exponent % 3 != 0 && safety < 100) {
            mantissa *= 10;
            exponent -= 1;
            SetSafety(safety + 1);
        }
    }
    void Add(double otherMantissa, int64_t otherExponent) {
        double sum = 0;
        if (exponent == otherExponent) {
            sum = mantissa + otherMantissa;
        } else {
            const bool thisIsHigher = exponent > otherExponent;
            const int64_t low = thisIsHigher ? otherExponent : exponent;
            double higher = thisIsHigher ? mantissa : otherMantissa;
            const double lower = thisIsHigher ? otherMantissa : mantissa;
            int64_t e = thisIsHigher ? exponent : otherExponent;
            SetSafety(0);
            do {
                higher *= 10;
                e -= 1;
                SetSafety(safety + 1);
            } while (e > low && safety < 100);
            exponent = e;
            sum = lower + higher;
        }
        Normalise(sum);
        SetSafety(0);
        ExpandWithinBudget();
    }
    void Scale(double& m, int64_t& e) {
        SetSafety(0);
        while (m >= 10 && safety < 100) {
            m /= 10;
            e += 1;
            SetSafety(safety + 1);
        }
    }
    bool IsGreater(double am, int64_t ae, double bm, int64_t be) {
        if (ae == be) return am > bm;
        Scale(am, ae);
        Scale(bm, be);
        if (ae != be) return ae > be;
        return am > bm;
    }
};

long double Number(double mantissa, int64_t exponent) {
    return static_cast<long double>(mantissa) * std::pow(10.0L, static_cast<long double>(exponent));
}

double RelativeGap(long double a, long double b) {
    if (a == b) return 0;
    return static_cast<double>(std::fabs(a - b) / std::max(std::fabs(a), std::fabs(b)));
}

Value Raw(double mantissa, int64_t exponent) {
    Value v;
    v.coreValue = mantissa;
    v.coreExponent = exponent;
    return v;
}

// Amounts as the game holds them: plain numbers (fractions and negatives included) at exponent
// 0, and normal mantissas from a thousand to a million further up, some of them round numbers
// such as prices, which land exactly on the form's boundaries.
class Amounts {
  public:
    Value Next() {
        const unsigned kind = pick_(rng_) % 8;
        if (kind == 0) return Raw(Uniform(-1e6, 1e6), 0);
        if (kind == 1) return Raw(Uniform(0, 1000), 0);
        const int64_t exponent = 3 * static_cast<int64_t>(1 + pick_(rng_) % 110);
        double mantissa = Uniform(1000, 1e6);
        if (kind == 2) mantissa = std::round(mantissa / 1000) * 1000;
        if (kind == 3) mantissa = 1000;
        return Raw(mantissa, exponent);
    }

  private:
    double Uniform(double from, double to) { return std::uniform_real_distribution<double>(from, to)(rng_); }
    std::mt19937_64 rng_{20261231};
    std::uniform_int_distribution<unsigned> pick_{0, 1u << 30};
};

int SafetyErrors(const engine::LogCapture& log) {
    int count = 0;
    for (const auto& line : log.Lines())
        if (line.text == "Safety triggered!") ++count;
    return count;
}

constexpr int kPairs = 100'000;

}  // namespace

// Today's sums carry the rounding of up to 99 multiplications by ten and 33 divisions by a
// thousand: a relative error of up to 3e-15 for far-apart exponents. The one-step sum rounds
// three times at most. Up to twelve powers of ten apart both stay within 1e-15 of each other;
// further apart every difference is the stepwise sum's own error.
TEST(ValueReference, AddMatchesTheStepwiseAlignment) {
    Amounts amounts;
    double worstNear = 0;
    for (int i = 0; i < kPairs; ++i) {
        const Value a = amounts.Next();
        const Value b = amounts.Next();
        Reference ref{a.coreValue, a.coreExponent};
        ref.Add(b.coreValue, b.coreExponent);
        engine::LogCapture log;
        Value sum = a;
        sum.AddValue(b);

        const std::string pair = a.ValueString() + " + " + b.ValueString();
        const long double exact = Number(a.coreValue, a.coreExponent) + Number(b.coreValue, b.coreExponent);
        const long double today = Number(ref.mantissa, ref.exponent);
        const long double now = Number(sum.coreValue, sum.coreExponent);
        const int64_t gap = std::abs(a.coreExponent - b.coreExponent);
        if (gap <= 12) worstNear = std::max(worstNear, RelativeGap(now, today));
        // A sum that differs from today's is the one-step sum, within three roundings of the
        // exact one; everything else (a gap of 100 or more, cancellation) still goes stepwise.
        if (now != today) {
            EXPECT_LT(gap, 100) << pair;
            EXPECT_LE(RelativeGap(now, exact), 4e-16) << pair;
            EXPECT_LE(RelativeGap(now, today), RelativeGap(today, exact) + 4e-16) << pair;
        }
        ASSERT_EQ(sum.coreExponent, ref.exponent) << pair;
        EXPECT_EQ(sum.ValueString(), Raw(ref.mantissa, ref.exponent).ValueString()) << pair;
        EXPECT_EQ(Value::safety(), ref.safety) << pair;
        EXPECT_EQ(SafetyErrors(log), ref.triggers) << pair;
    }
    EXPECT_LE(worstNear, 1e-15);
}

TEST(ValueReference, ComparisonsMatchTheStepwiseScaling) {
    Amounts amounts;
    for (int i = 0; i < kPairs; ++i) {
        const Value a = amounts.Next();
        // Every fourth pair is one amount against itself in the other normal form or a hair off it.
        Value b = amounts.Next();
        if (i % 4 == 0) b = Raw(a.coreValue * (i % 8 == 0 ? 1000 : 1000 * (1 + 1e-15)), a.coreExponent - 3);
        Reference ref;
        for (const bool greater : {true, false}) {
            Value::safety(0);
            ref.safety = 0;
            const bool expected =
                greater ? ref.IsGreater(a.coreValue, a.coreExponent, b.coreValue, b.coreExponent)
                        : ref.IsGreater(b.coreValue, b.coreExponent, a.coreValue, a.coreExponent);
            const bool actual = greater ? a > b : a < b;
            ASSERT_EQ(actual, expected) << a.ValueString() << (greater ? " > " : " < ") << b.ValueString();
            EXPECT_EQ(Value::safety(), ref.safety);
        }
    }
}
