/*
 * Tests in temporary folders how one save replaces another: the new text goes through a temp file,
 * the version before it is kept beside it, and a failed write leaves the old text in place.
 * Counting the folder's entries shows that nothing else stays behind.
 */
#include "game/persistence/SaveFileStore.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace {

// A default-built directory iterator marks the end; subfolders count as entries too.
size_t FileCount(const std::filesystem::path& folder) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(SaveFileStore, SavingTwiceLeavesTheFileAndItsPreviousVersionAndNoTemp) {
    TempFolder dir;
    const auto path = dir / "data.txt";
    ASSERT_TRUE(SaveFileStore::WriteReplacing(path, "first"));
    ASSERT_TRUE(SaveFileStore::WriteReplacing(path, "second"));
    EXPECT_EQ(SaveFileStore::Read(path).value(), "second");
    EXPECT_EQ(SaveFileStore::Read(SaveFileStore::PreviousPathOf(path)).value(), "first");
    EXPECT_FALSE(std::filesystem::exists(SaveFileStore::TempPathOf(path)));
    EXPECT_EQ(FileCount(dir.path()), 2u);
}

TEST(SaveFileStore, ReplacesAStaleTempFile) {
    TempFolder dir;
    const auto path = dir / "LevelData";
    TempFolder::Write(dir / "LevelData.temp", "left over from a crash");
    ASSERT_TRUE(SaveFileStore::WriteReplacing(path, "fresh"));
    EXPECT_EQ(TempFolder::Read(path), "fresh");
    // The stale temp file is gone, and a first save has no earlier version to keep, so one file
    // remains.
    EXPECT_EQ(FileCount(dir.path()), 1u);
}

TEST(SaveFileStore, FailureToWriteTheTempFileKeepsTheOldFile) {
    TempFolder dir;
    const auto path = dir / "data.txt";
    TempFolder::Write(path, "old");
    std::filesystem::create_directory(
        SaveFileStore::TempPathOf(path));  // a folder cannot be opened as a file
    auto written = SaveFileStore::WriteReplacing(path, "new");
    EXPECT_FALSE(written);
    // The error must name the temp path, which is where the write failed.
    EXPECT_NE(written.error().find("data.txt.temp"), std::string::npos);
    EXPECT_EQ(TempFolder::Read(path), "old");
}

TEST(SaveFileStore, ReadingAMissingFileIsAnError) {
    TempFolder dir;
    EXPECT_FALSE(SaveFileStore::Read(dir / "missing.txt"));
}

}  // namespace
