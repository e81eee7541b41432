// Cost of writing and reading one save record. The key and IV are derived once
// per secret and then reused; KeyDerivation shows what a fresh derivation costs.
#include <benchmark/benchmark.h>

#include <string>

#include "game/persistence/SaveFileCodec.h"

namespace {

// About 20 KB of pretty-printed JSON shaped like a level's game data record.
std::string TwentyKilobyteRecord() {
    // Each record ends in a comma and a line break, so the list is left open here and closed after
    // the loop.
    std::string json = "{\n    \"cars\": [\n";
    // The size is tested before each record, so the text passes 20480 bytes by less than one
    // record, plus the tail.
    for (int i = 0; json.size() < 20 * 1024; ++i) {
        // Levels repeat every 37 records while spotID keeps rising. Record 3 gets level 3 and
        // racing true, record 38 gets level 1 and racing false.
        json += "        {\n            \"level\": " + std::to_string(i % 37) +
                ",\n            \"spotID\": " + std::to_string(i) +
                ",\n            \"racing\": " + (i % 3 ? "false" : "true") + "\n        },\n";
    }
    // The empty object takes up the comma left by the last record; without it the array would end
    // in a comma, which JSON does not allow.
    json += "        {}\n    ],\n    \"currCurrency\": 1.25e42\n}";
    return json;
}

void EncodeDecode(benchmark::State& state, SaveFileKind kind) {
    const std::string json = TwentyKilobyteRecord();
    for (auto _ : state) {
        const std::string file = SaveFileCodec::Encode(kind, json);
        auto back = SaveFileCodec::Decode(kind, file);
        // Only success and length are compared, which keeps the check cheap inside the timed loop.
        if (!back || back.value().size() != json.size()) state.SkipWithError("round trip failed");
        benchmark::DoNotOptimize(back);
    }
    // Each iteration counts the JSON once, though it is both encoded and decoded, so the rate is
    // for full round trips.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
    state.counters["json_bytes"] = static_cast<double>(json.size());
    // This extra Encode runs after the timed loop and adds nothing to the measured time.
    state.counters["file_bytes"] = static_cast<double>(SaveFileCodec::Encode(kind, json).size());
}

void EncodeOnly(benchmark::State& state, SaveFileKind kind) {
    const std::string json = TwentyKilobyteRecord();
    for (auto _ : state) benchmark::DoNotOptimize(SaveFileCodec::Encode(kind, json));
}

void KeyDerivation(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(EncryptionHelper::DeriveKeyAndIv(SaveSecret::FromBuildSettings()));
}

BENCHMARK_CAPTURE(EncodeDecode, WithoutCompressor, SaveFileKind::GameData)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(EncodeDecode, WithCompressor, SaveFileKind::LevelData)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(EncodeOnly, WithoutCompressor, SaveFileKind::GameData)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(EncodeOnly, WithCompressor, SaveFileKind::LevelData)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeyDerivation)->Unit(benchmark::kMicrosecond);

}  // namespace
