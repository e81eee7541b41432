#include <benchmark/benchmark.h>

#include <array>

#include "game/economy/Value.h"

using Quarrystone::Ferrowind::Value;

namespace {

// Amounts spread over the range a player sees: plain, thousands, and far up the suffix table.
std::array<Value, 8> SampleAmounts() {
    return {Value(0.5), Value(950),     Value(123'456), Value(1'000'001),
            Value(5e9), Value(7.25e15), Value(3.3e42),  Value(9.9e60)};
}

// Each benchmark reports "vs_goal": its CPU time per operation over the goal it is held to (below
// 1 meets it). Add: 10 ns; compare: 3 ns; multiply and display text: no slower than before the
// inline add and compare (11.5 ns and 61 ns on the machine they were measured on).
constexpr double kAddGoal = 10e-9;
constexpr double kCompareGoal = 3e-9;
constexpr double kMultiplyGoal = 11.5e-9;
constexpr double kValueStringGoal = 61e-9;

void ReportAgainstGoal(benchmark::State& state, double goalSeconds) {
    state.counters["vs_goal"] = benchmark::Counter(
        goalSeconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Amounts at different exponents: the smaller one is aligned to the larger.
void BM_Add(benchmark::State& state) {
    const auto amounts = SampleAmounts();
    std::size_t i = 0;
    for (auto _ : state) {
        Value sum = amounts[i % amounts.size()] + amounts[(i + 3) % amounts.size()];
        benchmark::DoNotOptimize(sum);
        ++i;
    }
    ReportAgainstGoal(state, kAddGoal);
}
BENCHMARK(BM_Add);

// Amounts at one exponent, in place, as income is added to the balance.
void BM_AddSameExponent(benchmark::State& state) {
    const auto amounts = SampleAmounts();
    std::size_t i = 0;
    for (auto _ : state) {
        Value sum = amounts[i % amounts.size()];
        sum.AddValue(amounts[i % amounts.size()]);
        benchmark::DoNotOptimize(sum);
        ++i;
    }
    ReportAgainstGoal(state, kAddGoal);
}
BENCHMARK(BM_AddSameExponent);

void BM_Multiply(benchmark::State& state) {
    const auto amounts = SampleAmounts();
    std::size_t i = 0;
    for (auto _ : state) {
        Value product = amounts[i % amounts.size()] * amounts[(i + 3) % amounts.size()];
        benchmark::DoNotOptimize(product);
        ++i;
    }
    ReportAgainstGoal(state, kMultiplyGoal);
}
BENCHMARK(BM_Multiply);

// operator<.
void BM_Compare(benchmark::State& state) {
    const auto amounts = SampleAmounts();
    std::size_t i = 0;
    for (auto _ : state) {
        bool less = amounts[i % amounts.size()] < amounts[(i + 3) % amounts.size()];
        benchmark::DoNotOptimize(less);
        ++i;
    }
    ReportAgainstGoal(state, kCompareGoal);
}
BENCHMARK(BM_Compare);

void BM_CompareGreater(benchmark::State& state) {
    const auto amounts = SampleAmounts();
    std::size_t i = 0;
    for (auto _ : state) {
        bool greater = amounts[i % amounts.size()] > amounts[(i + 3) % amounts.size()];
        benchmark::DoNotOptimize(greater);
        ++i;
    }
    ReportAgainstGoal(state, kCompareGoal);
}
BENCHMARK(BM_CompareGreater);

void BM_ValueString(benchmark::State& state) {
    const auto amounts = SampleAmounts();
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = amounts[i % amounts.size()].ValueString();
        benchmark::DoNotOptimize(text);
        ++i;
    }
    ReportAgainstGoal(state, kValueStringGoal);
}
BENCHMARK(BM_ValueString);

}  // namespace
