// Each save file keeps the version before its newest beside it, and a newest copy that cannot
// be loaded gives way to it; a folder where a save should be stops nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Settings.h"
#include "game/persistence/DailyChallenges/DataController.h"
#include "game/persistence/DataController.h"
#include "game/persistence/EncryptionHelper.h"
#include "game/persistence/SaveDataUtility.h"
#include "game/persistence/SaveFileStore.h"
#include "tests/game/persistence/WokenDataController.h"
#include "tests/support/FreshDataFolder.h"

namespace {

namespace fs = std::filesystem;

struct Counter {
    int32_t count = 0;
    MD_JSON_RECORD(Counter, count)
};

class LastGoodCopy : public testing::Test {
  public:
    DataController* WakeController(std::shared_ptr<FakeGameDataHost> host) {
        return WakeDataController(world, std::move(host));
    }
    // The game data file written by a level scene whose level is `level`.
    void SaveGameLevel(int32_t level) {
        auto host = std::make_shared<FakeGameDataHost>();
        DataController* controller = WakeController(host);
        host->currLevel = level;
        controller->Save();
    }
    // What the next start restores; 1, the fresh record's level, when nothing loads.
    int32_t LoadGameLevel() {
        auto host = std::make_shared<FakeGameDataHost>();
        WakeController(host);
        return host->currLevel;
    }

    FreshDataFolder dir;
    engine::World world;
};

struct SaveFile {
    const char* name;  // in the data folder
    std::function<void(LastGoodCopy&, int32_t)> save;
    std::function<int32_t(LastGoodCopy&)> load;  // 0 or 1 (game data) when nothing loads
};

std::vector<SaveFile> SaveFiles() {
    return {
        {"data.txt", [](LastGoodCopy& t, int32_t n) { t.SaveGameLevel(n); },
         [](LastGoodCopy& t) { return t.LoadGameLevel(); }},
        {"LevelData", [](LastGoodCopy&, int32_t n) { SaveDataUtility::Save("/LevelData", Counter{n}); },
         [](LastGoodCopy&) {
             return SaveDataUtility::Load<Counter>("/LevelData").value_or(Counter{}).count;
         }},
        {"challengedata.txt",
         [](LastGoodCopy&, int32_t n) { DailyChallenges::DataController::Save(Counter{n}); },
         [](LastGoodCopy&) {
             return DailyChallenges::DataController::LoadRecord<Counter>().value_or(Counter{}).count;
         }},
    };
}

// One changed Base64 character (in the first cipher block, so the text cannot decode by chance).
void ChangeOneCharacter(const fs::path& file) {
    std::string text = TempFolder::Read(file);
    ASSERT_GT(text.size(), 10u);
    text[5] = text[5] == 'A' ? 'B' : 'A';
    TempFolder::Write(file, text);
}

TEST_F(LastGoodCopy, OneChangedCharacterFallsBackToThePreviousSave) {
    engine::Settings::SetInt(DataController::FirstLaunchKey, 0);  // not a first run
    for (const SaveFile& file : SaveFiles()) {
        SCOPED_TRACE(file.name);
        file.save(*this, 5);
        file.save(*this, 6);
        ChangeOneCharacter(dir / file.name);
        const engine::LogCapture log;
        EXPECT_EQ(file.load(*this), 5);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the last good copy"));
        EXPECT_TRUE(fs::exists(dir / (std::string(file.name) + ".unreadable-1")));
        // The next save goes on from the previous copy, which stays until it is replaced.
        file.save(*this, 7);
        EXPECT_EQ(file.load(*this), 7);
        EXPECT_EQ(fs::exists(dir / (std::string(file.name) + ".previous")), true);
    }
}

// A number beyond a double (1e309) in the newest game save: the file is kept aside and the
// previous save loads, where once the load stopped half way and the quit wrote a fresh record.
TEST_F(LastGoodCopy, ANumberBeyondADoubleInTheGameSaveFallsBackToThePreviousSave) {
    engine::Settings::SetInt(DataController::FirstLaunchKey, 0);  // not a first run
    SaveGameLevel(5);
    SaveGameLevel(6);
    const std::string json = R"({"currentLevel": 6, "currentCurrencyVal": 1e309})";
    TempFolder::Write(dir / "data.txt", EncryptionHelper::Encrypt(json));
    const engine::LogCapture log;
    EXPECT_EQ(LoadGameLevel(), 5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the last good copy"));
    EXPECT_TRUE(fs::exists(dir / "data.txt.unreadable-1"));
}

TEST_F(LastGoodCopy, AMissingNewestFileFallsBackToThePreviousSave) {
    for (const SaveFile& file : SaveFiles()) {
        SCOPED_TRACE(file.name);
        file.save(*this, 5);
        file.save(*this, 6);
        fs::remove(dir / file.name);
        EXPECT_EQ(file.load(*this), 5);
    }
}

TEST_F(LastGoodCopy, AFolderAsTheGameSavePathStartsFreshAndEverySaveAfterLogsOnce) {
    fs::create_directory(dir / "data.txt");
    engine::LogCapture log;
    auto host = std::make_shared<FakeGameDataHost>();
    DataController* controller = WakeController(host);
    EXPECT_TRUE(controller->DoneLoading());
    EXPECT_EQ(host->currLevel, 1);
    EXPECT_TRUE(host->spawned.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "data.txt"));
    log.Clear();
    for (int i = 0; i < 3; ++i) controller->Save();
    int errors = 0;
    for (const auto& line : log.Lines()) errors += line.level == engine::LogLevel::Error ? 1 : 0;
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(fs::is_directory(dir / "data.txt"));
    EXPECT_FALSE(fs::exists(dir / "data.txt.previous"));
}

TEST_F(LastGoodCopy, AFolderAsTheLevelDataOrChallengePathReadsAsNone) {
    fs::create_directory(dir / "LevelData");
    fs::create_directory(dir / "challengedata.txt");
    EXPECT_FALSE(SaveDataUtility::Load<Counter>("/LevelData"));
    EXPECT_FALSE(DailyChallenges::DataController::LoadRecord<Counter>());
    SaveDataUtility::Save("/LevelData", Counter{3});
    DailyChallenges::DataController::Save(Counter{3});
    EXPECT_TRUE(fs::is_directory(dir / "LevelData"));
    EXPECT_TRUE(fs::is_directory(dir / "challengedata.txt"));
}

}  // namespace
