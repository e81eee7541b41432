/*
 * These tests drive the static Settings store against a temporary folder. The usual path is set,
 * Save, Open on the same folder, then read: Open drops what is in memory, so later reads show what
 * reached the disk. The damage tests write the settings file directly before Open and check what
 * is kept aside, what is logged and which values remain. As the store is shared by the whole
 * process, the fixture points it at a fresh folder for each test.
 */
#include "engine/platform/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override { Settings::Open(folder.str()); }
    // Runs before the members are destroyed, so the store has already left `folder` when that goes
    // away.
    void TearDown() override { Settings::Open(empty.str()); }
    TempFolder folder;
    TempFolder empty;  // leaves the process-wide store pointing somewhere harmless
};

}  // namespace

TEST_F(SettingsTest, ValuesSurviveSaveAndReopen) {
    Settings::SetInt("SFX", 0);
    Settings::SetFloat("energy", 2.75f);
    Settings::SetString("first_open_day_", "2026_3_7");
    ASSERT_TRUE(Settings::Save());

    Settings::Open(folder.str());
    // The default differs from the stored 0, so a lost value cannot pass for a saved one.
    EXPECT_EQ(Settings::GetInt("SFX", 1), 0);
    EXPECT_FLOAT_EQ(Settings::GetFloat("energy"), 2.75f);
    EXPECT_EQ(Settings::GetString("first_open_day_"), "2026_3_7");
}

// Reopening without Save must lose the value; the other tests rely on this when they use Open to
// force a read from disk.
TEST_F(SettingsTest, UnsavedValuesAreNotOnDisk) {
    Settings::SetInt("SpinCount", 3);
    Settings::Open(folder.str());
    EXPECT_FALSE(Settings::HasKey("SpinCount"));
}

TEST_F(SettingsTest, MissingKeyOrOtherTypeGivesTheDefault) {
    Settings::SetString("OpenedShop", "yes");
    Settings::SetFloat("ratio", 0.5f);
    Settings::SetInt("count", 4);
    EXPECT_EQ(Settings::GetInt("absent", 7), 7);
    EXPECT_EQ(Settings::GetInt("OpenedShop", 7), 7);
    // Numbers are not converted between types: 0.5 is not cut to 0 here, and the integer 4 below
    // is not widened to 4.0 but gives 1.5.
    EXPECT_EQ(Settings::GetInt("ratio", 7), 7);
    EXPECT_FLOAT_EQ(Settings::GetFloat("count", 1.5f), 1.5f);
    EXPECT_EQ(Settings::GetString("count", "none"), "none");
}

// The file has to keep 3.0 apart from the integer 3; otherwise GetInt would find a value after the
// reopen instead of returning -1.
TEST_F(SettingsTest, AWholeNumberFloatStaysAFloatAcrossReopen) {
    Settings::SetFloat("energy", 3.0f);
    ASSERT_TRUE(Settings::Save());
    Settings::Open(folder.str());
    EXPECT_FLOAT_EQ(Settings::GetFloat("energy", -1), 3.0f);
    EXPECT_EQ(Settings::GetInt("energy", -1), -1);
}

TEST_F(SettingsTest, DeleteKeyAndDeleteAllAreSavedToo) {
    Settings::SetInt("a", 1);
    Settings::SetInt("b", 2);
    ASSERT_TRUE(Settings::Save());
    Settings::DeleteKey("a");
    ASSERT_TRUE(Settings::Save());
    // A deletion reaches the file only through Save, so each one is saved before the reopen that
    // checks it.
    Settings::Open(folder.str());
    EXPECT_FALSE(Settings::HasKey("a"));
    EXPECT_TRUE(Settings::HasKey("b"));

    Settings::DeleteAll();
    ASSERT_TRUE(Settings::Save());
    Settings::Open(folder.str());
    EXPECT_FALSE(Settings::HasKey("b"));
}

TEST_F(SettingsTest, CorruptFileIsKeptAsideAndSettingsStartEmpty) {
    const std::string path = folder / Settings::kFileName;
    // Cut off after a key, so even the complete "SFX" entry before the break must not be taken
    // over.
    const std::string garbage = "{\"SFX\": 1, \"energy\": ";
    TempFolder::Write(path, garbage);

    LogCapture log;
    Settings::Open(folder.str());

    EXPECT_FALSE(Settings::HasKey("SFX"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Settings"));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(TempFolder::Read(path + ".corrupt"), garbage);

    // Working normally afterwards, and a second corrupt file does not overwrite the first.
    Settings::SetInt("SFX", 0);
    ASSERT_TRUE(Settings::Save());
    // Valid JSON this time, but an array at the top, which counts as damaged too. The name
    // ".corrupt" is taken by now, so this copy gets ".corrupt.1".
    TempFolder::Write(path, "[1, 2]");
    Settings::Open(folder.str());
    EXPECT_EQ(TempFolder::Read(path + ".corrupt"), garbage);
    EXPECT_EQ(TempFolder::Read(path + ".corrupt.1"), "[1, 2]");
}

// A number beyond what a double holds once made every start abort; it is a damaged file like any.
TEST_F(SettingsTest, ANumberTooLargeToReadIsADamagedFileKeptAside) {
    const std::string path = folder / Settings::kFileName;
    // The largest double is about 1.8e308, so 1e309 has no value, although the text is otherwise
    // well formed. The whole file is set aside, and "SFX" is lost with it.
    const std::string text = "{\"SFX\": 1, \"energy\": 1e309}";
    TempFolder::Write(path, text);
    LogCapture log;
    Settings::Open(folder.str());
    EXPECT_FALSE(Settings::HasKey("SFX"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Settings"));
    EXPECT_EQ(TempFolder::Read(path + ".corrupt"), text);
}

// A stored number no float holds was turned into an infinite float (a volume, an energy). It reads
// like a value of another type, and stays in the file untouched.
TEST_F(SettingsTest, AFloatBeyondAFloatsRangeGivesTheDefault) {
    const std::string fixture = MD_SOURCE_DIR "/tests/fixtures/fuzz/Settings/float-beyond-float-range.json";
    const std::string path = folder / Settings::kFileName;
    std::filesystem::copy_file(fixture, path);
    Settings::Open(folder.str());
    EXPECT_FLOAT_EQ(Settings::GetFloat("Music", 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Settings::GetFloat("energy", 0.5f), 4.0f);
    // Changing another key and saving rewrites the file; the number too large for a float (limit
    // about 3.4e38) must still be written back as the double it was.
    Settings::SetInt("SFX", 0);
    ASSERT_TRUE(Settings::Save());
    EXPECT_NE(TempFolder::Read(path).find("-3.5e+200"), std::string::npos);
}

TEST_F(SettingsTest, SaveCreatesAMissingDataFolder) {
    // Three levels are missing, so creating just the last one would not be enough.
    const std::string nested = folder / "not/yet/there";
    Settings::Open(nested);
    Settings::SetInt("SetInitialUnlock", 1);
    ASSERT_TRUE(Settings::Save());
    Settings::Open(nested);
    EXPECT_EQ(Settings::GetInt("SetInitialUnlock"), 1);
}

TEST_F(SettingsTest, ADamagedFileGivesWayToTheCopyTheSaveBeforeLeft) {
    Settings::SetInt("UnlockedLevel_1", 1);
    ASSERT_TRUE(Settings::Save());
    Settings::SetInt("RateUs_TryCount", 3);
    ASSERT_TRUE(Settings::Save());  // the first version is now the last good copy
    TempFolder::Write(Settings::FilePath(), "{\"UnlockedLevel_1\": 1, \"Rate");
    LogCapture log;
    Settings::Open(folder.str());
    // The copy is one save behind: it holds the first save's key, while "RateUs_TryCount", added
    // by the second save, is gone.
    EXPECT_EQ(Settings::GetInt("UnlockedLevel_1"), 1);
    EXPECT_FALSE(Settings::HasKey("RateUs_TryCount"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the last good copy"));
}
