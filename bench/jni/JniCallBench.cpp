// What one static Java call costs through the game's Java layer, against a JVM
// started in this process: the cost every SDK call of the game pays.
#include <benchmark/benchmark.h>

#include <thread>

#include "engine/core/World.h"
#include "engine/platform/NativeMessages.h"
#include "tests/jvm/support/TestJvm.h"

using engine::JavaArgs;

namespace {

platform::android::JniJavaStaticCalls& Calls() {
    static bool unchecked = (TestJvm::CheckJniCalls(false), true);
    (void)unchecked;
    static std::shared_ptr<platform::android::JniJavaStaticCalls> calls = TestJvm::NewCalls();
    return *calls;
}

// The doubles' own methods write every call down; these call methods that do no
// more than answer, so what is measured is the layer and the JNI crossing.

// No arguments, an int answer (getBannerHeight, getNeverReadMailNum).
void BM_IntCallNoArguments(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Calls().CallStaticInt(TestJvm::kRecorder, "zero", {}));
}
BENCHMARK(BM_IntCallNoArguments);

// Ints in, a bool out (hasAdType, isLimit).
void BM_BoolCallTwoInts(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Calls().CallStaticBool(TestJvm::kRecorder, "both", JavaArgs{int32_t(-4), int32_t(1)}));
}
BENCHMARK(BM_BoolCallTwoInts);

// A receiver name in and a text back: the string work every show request does.
void BM_StringRoundTrip(benchmark::State& state) {
    const std::string receiver = "AdCallback_638766432001234567";
    for (auto _ : state)
        benchmark::DoNotOptimize(Calls().CallStaticString(TestJvm::kRecorder, "echo", JavaArgs{receiver}));
}
BENCHMARK(BM_StringRoundTrip);

// The same from a thread the native side started (attached once, then reused).
void BM_StringRoundTripOtherThread(benchmark::State& state) {
    const std::string receiver = "AdCallback_638766432001234567";
    std::thread worker([&] {
        for (auto _ : state)
            benchmark::DoNotOptimize(
                Calls().CallStaticString(TestJvm::kRecorder, "echo", JavaArgs{receiver}));
    });
    worker.join();
}
BENCHMARK(BM_StringRoundTripOtherThread);

// The per-frame price of the answer queue when Java has sent nothing (every frame of a level).
void BM_DeliverEmptyQueue(benchmark::State& state) {
    engine::World world;
    for (auto _ : state) benchmark::DoNotOptimize(engine::NativeMessages::Deliver());
}
BENCHMARK(BM_DeliverEmptyQueue);

}  // namespace
