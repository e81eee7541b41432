/*
 * Exercises saving and loading on real files: the game record, the level data and the daily
 * challenge record. A controller is woken in a world with a fake host; waking loads the file into
 * the host, and Save collects the host's values and writes them back. Files are enciphered, though
 * a first launch also accepts plain JSON. A damaged file is renamed with a numbered suffix in the
 * tests that look for one, and loading goes on as if there were no file.
 */
#include "game/persistence/DataController.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "game/persistence/DailyChallenges/DataController.h"
#include "game/persistence/EncryptionHelper.h"
#include "game/persistence/SaveDataUtility.h"
#include "game/persistence/SaveFileCodec.h"
#include "tests/game/persistence/FakeGameDataHost.h"
#include "tests/game/persistence/WokenDataController.h"
#include "tests/support/FreshDataFolder.h"

namespace {

using Quarrystone::Ferrowind::Value;

// A persistent data folder of its own and stored settings that start empty,
// as in a fresh installation.
class SaveFolder : public testing::Test {
  protected:
    // A level scene's controller, wired and then woken as a scene builder does it.
    DataController* WakeController(std::shared_ptr<FakeGameDataHost> host) {
        return WakeDataController(world, std::move(host));
    }

    // The path for a controller whose filenameSuffix is left as it was at waking.
    std::string GameFile() const { return (dir / "data.txt").string(); }

    // Declared before the world, so it is destroyed after it and the folder still exists while the
    // controllers go away.
    FreshDataFolder dir;
    engine::World world;
};

// Loading has to count as finished even with nothing to load. The record keeps its starting
// currency of 1000, and waking also makes the controller the shared instance.
TEST_F(SaveFolder, NoFileLeavesAFreshRecordAndFinishesLoading) {
    auto host = std::make_shared<FakeGameDataHost>();
    DataController* controller = WakeController(host);
    EXPECT_TRUE(controller->DoneLoading());
    EXPECT_DOUBLE_EQ(controller->data.currentCurrencyVal, 1000);
    EXPECT_TRUE(host->spawned.empty());
    EXPECT_EQ(DataController::Instance(), controller);
}

TEST_F(SaveFolder, FirstLaunchReadsPlainJsonThenSavesEnciphered) {
    GameData plain;
    plain.currentLevel = 6;
    TempFolder::Write(GameFile(), plain.ToJson());

    auto host = std::make_shared<FakeGameDataHost>();
    DataController* first = WakeController(host);
    // The flag stays true until the first save, although waking has already stored the key. That
    // is why the flag is checked here and again after Save.
    EXPECT_TRUE(first->firstLauch);
    EXPECT_EQ(host->currLevel, 6);
    EXPECT_TRUE(engine::Settings::HasKey(DataController::FirstLaunchKey));

    // Save takes the level from the host, not from the record loaded earlier: 6 was read from the
    // file, 7 is written, and the second controller must hand 7 to its own host.
    host->currLevel = 7;
    first->Save();
    EXPECT_FALSE(first->firstLauch);
    const std::string onDisk = TempFolder::Read(GameFile());
    EXPECT_FALSE(SaveFileCodec::LooksLikeJsonObject(onDisk));
    EXPECT_TRUE(EncryptionHelper::Decrypt(onDisk));

    // A later run (the key is stored) deciphers the file.
    auto later = std::make_shared<FakeGameDataHost>();
    DataController* second = WakeController(later);
    EXPECT_FALSE(second->firstLauch);
    EXPECT_EQ(later->currLevel, 7);
}

// No first-launch key is stored here, yet the file is enciphered. A missing key must not force the
// text to be read as plain JSON.
TEST_F(SaveFolder, FirstLaunchWithAnEncipheredSaveStillReadsIt) {
    GameData saved;
    saved.currentLevel = 9;
    TempFolder::Write(GameFile(), EncryptionHelper::Encrypt(saved.ToJson()));
    auto host = std::make_shared<FakeGameDataHost>();
    WakeController(host);
    EXPECT_EQ(host->currLevel, 9);
}

TEST_F(SaveFolder, EmptyFileIsLoggedAndTheFreshRecordStays) {
    TempFolder::Write(GameFile(), "");
    // Has to exist before the controller wakes, because the message is logged during loading.
    engine::LogCapture log;
    DataController* controller = WakeController(std::make_shared<FakeGameDataHost>());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unreadable save file " + GameFile()));
    EXPECT_TRUE(controller->DoneLoading());
}

TEST_F(SaveFolder, UnreadableGameDataIsKeptAsideAndTheGameStartsFresh) {
    engine::Settings::SetInt(DataController::FirstLaunchKey, 0);  // not a first run
    // The cipher text is cut after at most 40 characters and gets two stray marks, so it cannot be
    // deciphered to the original.
    const std::string damaged = EncryptionHelper::Encrypt("{\"currentLevel\": 5,").substr(0, 40) + "!!";
    TempFolder::Write(GameFile(), damaged);
    engine::LogCapture log;

    auto host = std::make_shared<FakeGameDataHost>();
    DataController* controller = WakeController(host);
    EXPECT_TRUE(controller->DoneLoading());
    EXPECT_EQ(controller->data.currentLevel, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unreadable save file"));
    // The file is moved, not copied: its old name is free for the next save, and the bytes stay
    // unchanged under the new name.
    EXPECT_FALSE(std::filesystem::exists(GameFile()));
    EXPECT_EQ(TempFolder::Read(dir / "data.txt.unreadable-1"), damaged);

    controller->LoadOnlyTime();  // no file now: no earnings, no error
    controller->Save();
    EXPECT_TRUE(std::filesystem::exists(GameFile()));
    // The new save must not touch the copy put aside.
    EXPECT_EQ(TempFolder::Read(dir / "data.txt.unreadable-1"), damaged);
}

TEST_F(SaveFolder, DecipheredTextThatIsNotARecordIsKeptAsideToo) {
    engine::Settings::SetInt(DataController::FirstLaunchKey, 0);
    // A JSON array deciphers without trouble and fails only when it is read as a record, a later
    // step than in the test before.
    TempFolder::Write(GameFile(), EncryptionHelper::Encrypt("[\"not\", \"a\", \"record\"]"));
    // The first number is taken, so the damaged file must get 2 and leave the older copy as it is.
    TempFolder::Write(dir / "data.txt.unreadable-1", "an older one");
    WakeController(std::make_shared<FakeGameDataHost>());
    EXPECT_EQ(TempFolder::Read(dir / "data.txt.unreadable-1"), "an older one");
    EXPECT_TRUE(std::filesystem::exists(dir / "data.txt.unreadable-2"));
}

TEST_F(SaveFolder, EachLevelKeepsItsOwnFile) {
    auto host = std::make_shared<FakeGameDataHost>();
    DataController* controller = WakeController(host);
    // The suffix goes between the name and the extension and takes effect on the next save,
    // although the controller woke without it.
    controller->filenameSuffix = "_A2";
    EXPECT_EQ(controller->GetSavePath(), "/data_A2.txt");
    controller->Save();
    EXPECT_TRUE(std::filesystem::exists(dir / "data_A2.txt"));
    EXPECT_FALSE(std::filesystem::exists(GameFile()));
}

TEST_F(SaveFolder, LoadOnlyTimePaysForTheTimeSinceTheLastSave) {
    auto host = std::make_shared<FakeGameDataHost>();
    DataController* controller = WakeController(host);
    controller->Save();
    // The time away runs from the save to the host's clock, which moves only when a test sets it.
    // Ten hours at 100 per second would be 3,600,000; the popup shows 14,400, so the full amount
    // is not paid.
    host->now = host->now.AddSeconds(10 * 3600);
    host->ratePerSecond = Value(100);
    controller->LoadOnlyTime();
    ASSERT_EQ(host->popups.size(), 1u);
    EXPECT_NEAR(host->popups[0].value(), 14400, 0.01);
}

TEST_F(SaveFolder, WithTheDebugPanelNothingIsReadOrWritten) {
    // Has to be in the world before the controller wakes, since loading is skipped because of it.
    // The plain file would otherwise be read as on a first launch and set the host to level 4.
    world.Create(DataController::kDebugPanelName);
    GameData saved;
    saved.currentLevel = 4;
    TempFolder::Write(GameFile(), saved.ToJson());
    auto host = std::make_shared<FakeGameDataHost>();
    DataController* controller = WakeController(host);
    EXPECT_TRUE(controller->DoneLoading());
    EXPECT_EQ(host->currLevel, 1);
    controller->Save();
    EXPECT_EQ(TempFolder::Read(GameFile()), saved.ToJson());
}

TEST_F(SaveFolder, WriteFailureIsLoggedAndKeepsTheOldFile) {
    auto host = std::make_shared<FakeGameDataHost>();
    DataController* controller = WakeController(host);
    // Written after waking, so "old" is never loaded as a save.
    TempFolder::Write(GameFile(), "old");
    // Save writes to this temporary name first. A folder with something in it blocks that step, so
    // the failure comes before the real file is touched.
    std::filesystem::create_directory(dir / "data.txt.temp");
    std::filesystem::create_directory(dir / "data.txt.temp" / "blocker");  // a full folder cannot be replaced
    engine::LogCapture log;
    controller->Save();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Saving " + GameFile() + " failed: "));
    EXPECT_EQ(TempFolder::Read(GameFile()), "old");
}

// ---- Level data and challenge data -----------------------------------------------------

struct LevelRecord {
    std::vector<int64_t> dates;
    float hyperModeLeft = 0;
    // Names the fields that are written to and read from JSON.
    MD_JSON_RECORD(LevelRecord, dates, hyperModeLeft)
};

TEST_F(SaveFolder, LevelDataIsCompressedEncipheredAndReadBack) {
    EXPECT_FALSE(SaveDataUtility::Load<LevelRecord>("/LevelData"));
    SaveDataUtility::Save("/LevelData", LevelRecord{{-8584000000000000000, -8583999999999999999}, 12.5f});
    // Undoes the file's encoding without SaveDataUtility, so the stored text itself can be
    // checked. The search below expects a line indented by four spaces.
    auto decoded = SaveFileCodec::Decode(SaveFileKind::LevelData, TempFolder::Read(dir / "LevelData"));
    ASSERT_TRUE(decoded);
    EXPECT_NE(decoded.value().find("\n    \"hyperModeLeft\": 12.5"), std::string::npos);
    auto back = SaveDataUtility::Load<LevelRecord>("/LevelData");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->dates.size(), 2u);
    EXPECT_FLOAT_EQ(back->hyperModeLeft, 12.5f);
}

TEST_F(SaveFolder, UnreadableLevelDataIsKeptAsideAndReadsAsNone) {
    // Enciphered but never compressed: the decompression step fails.
    TempFolder::Write(dir / "LevelData", EncryptionHelper::Encrypt("{}"));
    // The caller gets the same empty result as when no file exists, so it needs no separate path
    // for damaged data.
    EXPECT_FALSE(SaveDataUtility::Load<LevelRecord>("/LevelData"));
    EXPECT_TRUE(std::filesystem::exists(dir / "LevelData.unreadable-1"));
    EXPECT_FALSE(std::filesystem::exists(dir / "LevelData"));
}

TEST_F(SaveFolder, ChallengeFileRoundTripsAndIsEmptyWithoutAFile) {
    EXPECT_EQ(DailyChallenges::DataController::Load(), "");
    DailyChallenges::DataController::Save(LevelRecord{{1, 2, 3}, 0});
    EXPECT_TRUE(std::filesystem::exists(dir / "challengedata.txt"));
    auto record = DailyChallenges::DataController::LoadRecord<LevelRecord>();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->dates, (std::vector<int64_t>{1, 2, 3}));
}

// A record that compares, as the challenge record does: an equal one saved again is skipped
// without being turned into text, but only while the file still holds what was written for it.
struct ComparableRecord {
    int32_t count = 0;
    bool operator==(const ComparableRecord&) const = default;
    MD_JSON_RECORD(ComparableRecord, count)
};

TEST_F(SaveFolder, AnEqualChallengeRecordIsSkippedOnlyWhileTheFileHoldsIt) {
    namespace fs = std::filesystem;
    using Challenges = DailyChallenges::DataController;
    const fs::path file = dir / "challengedata.txt";
    auto saved = [] {
        // -1 stands for a file that is missing or unreadable, as no step here saves that count.
        return Challenges::LoadRecord<ComparableRecord>().value_or(ComparableRecord{-1}).count;
    };

    // A save replaces the file by renaming a new one over it, so a write shows as a new inode.
    auto inode = [&] {
        struct stat info {};
        // Gives 0 when the file does not exist.
        return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
    };
    Challenges::Save(ComparableRecord{1});
    const auto written = inode();
    Challenges::Save(ComparableRecord{1});
    EXPECT_EQ(inode(), written) << "an equal record was written again";

    // The record in memory still equals the one being saved, so the save must also notice that its
    // file is gone.
    fs::remove(file);
    Challenges::Save(ComparableRecord{1});
    EXPECT_EQ(saved(), 1) << "a deleted file was not written again";

    // The comparison has to be with the last record saved. One that still remembered the first 1
    // would skip the second call and leave 2 in the file.
    Challenges::Save(ComparableRecord{2});
    Challenges::Save(ComparableRecord{1});
    EXPECT_EQ(saved(), 1) << "changing back was not saved";

    // Text saved directly must end the match with the remembered record; otherwise the next save
    // would be skipped and 7 would stay.
    Challenges::SaveJson(R"({"count": 7})");  // written past the record
    Challenges::Save(ComparableRecord{1});
    EXPECT_EQ(saved(), 1) << "the file written past the record was left";
}

TEST_F(SaveFolder, UnreadableChallengeFileReadsAsAFirstStartAndIsKeptAside) {
    TempFolder::Write(dir / "challengedata.txt", "garbage that is no cipher text");
    EXPECT_EQ(DailyChallenges::DataController::Load(), "");
    EXPECT_TRUE(std::filesystem::exists(dir / "challengedata.txt.unreadable-1"));

    // This text deciphers but does not parse, so LoadRecord puts it aside itself, under the next
    // free number.
    TempFolder::Write(dir / "challengedata.txt", EncryptionHelper::Encrypt("{ broken"));
    EXPECT_FALSE(DailyChallenges::DataController::LoadRecord<LevelRecord>());
    EXPECT_TRUE(std::filesystem::exists(dir / "challengedata.txt.unreadable-2"));
}

}  // namespace
