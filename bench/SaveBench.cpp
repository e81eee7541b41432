// Saving and loading as the game does it: a full board's game data record
// (capture, JSON, cipher, durable write through ".temp") and the level data file
// (JSON, compressor, cipher). Target: under 5 ms for each save and each load.
// The Encode rows are the same saves without the disk: a save's flush to disk
// costs what the storage makes it cost.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Json.h"
#include "game/persistence/EncryptionHelper.h"
#include "game/persistence/GameData.h"
#include "game/persistence/GameDataHost.h"
#include "game/persistence/SaveDataUtility.h"
#include "game/persistence/SaveFileStore.h"
#include "game/persistence/StringCompressor.h"

namespace {

namespace fs = std::filesystem;
using Quarrystone::Ferrowind::Value;

// A folder of its own for the benchmark's files, removed at exit.
class BenchFolder {
  public:
    BenchFolder() {
        path_ = fs::temp_directory_path() / ("md-savebench-" + std::to_string(std::random_device()()));
        fs::create_directories(path_);
        engine::Application::SetPersistentDataPath(path_.string());
        engine::Log::SetEchoToStderr(false);
    }
    ~BenchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

  private:
    fs::path path_;
};

BenchFolder& Folder() {
    static BenchFolder folder;
    return folder;
}

// A late-game record: 40 spots all holding pieces, 40 piece levels, big amounts.
GameData FullBoardRecord() {
    GameData data;
    data.currentCurrencyVal = 123456.789;
    data.currentCurrencyExp = 42;
    data.lifetimeEarningsVal = 987654.321;
    data.lifetimeEarningsExp = 45;
    data.currentLevel = 58;
    data.highestCarLevel = 39;
    data.timeString = R"({"value":134179632000000000})";
    for (int32_t level = 0; level < 40; ++level) {
        data.carsBought.push_back(1000 + level * 37);
        data.discountCars.push_back(level % 4);
    }
    for (int32_t id = 0; id < 40; ++id) {
        GameData::ParkingSpotData spot;
        spot.spotId = id;
        spot.isActive = true;
        spot.hasCar = true;
        spot.currentCar.instanceID = 40000 + id;
        spot.carData = {id % 39, id % 4 == 0, id % 11 == 0, engine::Vec3(20, 150.0f + id * 1.37f, 0)};
        data.parkingSpotsData.push_back(spot);
    }
    return data;
}

void SaveGameData(benchmark::State& state) {
    const std::string path = Folder().File("data.txt");
    GameData data = FullBoardRecord();
    for (auto _ : state) {
        const std::string text = EncryptionHelper::Encrypt(data.ToJson());
        if (!SaveFileStore::WriteReplacing(path, text)) state.SkipWithError("write failed");
    }
    state.counters["json_bytes"] = static_cast<double>(data.ToJson().size());
}

// The same save without the disk: what the main thread spends before the write.
void EncodeGameData(benchmark::State& state) {
    GameData data = FullBoardRecord();
    for (auto _ : state) benchmark::DoNotOptimize(EncryptionHelper::Encrypt(data.ToJson()));
}

void LoadGameData(benchmark::State& state) {
    const std::string path = Folder().File("data.txt");
    SaveFileStore::WriteReplacing(path, EncryptionHelper::Encrypt(FullBoardRecord().ToJson()));
    for (auto _ : state) {
        auto text = SaveFileStore::Read(path);
        auto json = EncryptionHelper::Decrypt(text.value());
        auto record = GameData::FromJson(json.value());
        if (!record) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(record);
    }
}

// The level data of three levels, each with a long run of focus records.
engine::OrderedJson LevelDataRecord() {
    engine::OrderedJson keys = engine::OrderedJson::array();
    engine::OrderedJson values = engine::OrderedJson::array();
    for (const char* scene : {"Main", "A2_Main", "A3_Main"}) {
        keys.push_back(scene);
        engine::OrderedJson list = engine::OrderedJson::array();
        for (int i = 0; i < 100; ++i)
            list.push_back(
                {{"dateTimeString", -8584000000000000000 + i * 600'0000000LL}, {"focus", i % 2 == 0}});
        values.push_back({{"list", list}, {"hyperModeLeft", 42.5}});
    }
    return {{"levelData", {{"keys", keys}, {"values", values}}}};
}

void SaveLevelData(benchmark::State& state) {
    const std::string json = engine::Json::Pretty(LevelDataRecord());
    for (auto _ : state) SaveDataUtility::SaveJson("/LevelData", json);
    state.counters["json_bytes"] = static_cast<double>(json.size());
}

void EncodeLevelData(benchmark::State& state) {
    const std::string json = engine::Json::Pretty(LevelDataRecord());
    for (auto _ : state)
        benchmark::DoNotOptimize(
            SaveDataUtility::Encypt(CompressString::StringCompressor::CompressString(json)));
}

void LoadLevelData(benchmark::State& state) {
    SaveDataUtility::SaveJson("/LevelData", engine::Json::Pretty(LevelDataRecord()));
    for (auto _ : state) {
        auto json = SaveDataUtility::LoadJson("/LevelData");
        if (!json) state.SkipWithError("load failed");
        auto parsed = engine::Json::Parse(*json);
        benchmark::DoNotOptimize(parsed);
    }
}

BENCHMARK(SaveGameData)->Unit(benchmark::kMillisecond);
BENCHMARK(EncodeGameData)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadGameData)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveLevelData)->Unit(benchmark::kMillisecond);
BENCHMARK(EncodeLevelData)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadLevelData)->Unit(benchmark::kMillisecond);

}  // namespace
