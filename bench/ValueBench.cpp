/*
 * Times adding, multiplying, comparing and formatting of Value over one fixed set of amounts. Each
 * benchmark builds the set before its timed loop and steps an index through it, so both small and
 * huge magnitudes are covered. DoNotOptimize keeps the compiler from dropping results nobody
 * reads.
 */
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

void BM_Add(benchmark::State& state) {
    const auto amounts = SampleAmounts();
    std::size_t i = 0;
    for (auto _ : state) {
        // The partner sits three places further on, wrapping round: i = 0 adds 0.5 and 1'000'001,
        // i = 6 adds 3.3e42 and 950. Eight iterations use each amount once on either side.
        Value sum = amounts[i % amounts.size()] + amounts[(i + 3) % amounts.size()];
        benchmark::DoNotOptimize(sum);
        ++i;
    }
}
BENCHMARK(BM_Add);

void BM_Multiply(benchmark::State& state) {
    const auto amounts = SampleAmounts();
    std::size_t i = 0;
    for (auto _ : state) {
        Value product = amounts[i % amounts.size()] * amounts[(i + 3) % amounts.size()];
        benchmark::DoNotOptimize(product);
        ++i;
    }
}
BENCHMARK(BM_Multiply);

void BM_Compare(benchmark::State& state) {
    const auto amounts = SampleAmounts();
    std::size_t i = 0;
    for (auto _ : state) {
        // The set ascends, so indices 0 to 4 meet a larger partner and 5 to 7 a smaller one,
        // giving both outcomes.
        bool less = amounts[i % amounts.size()] < amounts[(i + 3) % amounts.size()];
        benchmark::DoNotOptimize(less);
        ++i;
    }
}
BENCHMARK(BM_Compare);

void BM_ValueString(benchmark::State& state) {
    const auto amounts = SampleAmounts();
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = amounts[i % amounts.size()].ValueString();
        benchmark::DoNotOptimize(text);
        ++i;
    }
}
BENCHMARK(BM_ValueString);

}  // namespace
