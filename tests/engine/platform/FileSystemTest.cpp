/*
 * Exercises whole-file reads, writes, moves and deletes on real files inside a temporary folder
 * made for each test. Failures are expected to come back as false or an empty optional together
 * with a log entry. The atomic write goes through a temporary file beside the target, at the path
 * given by TemporaryPathFor, and several tests tamper with that path to imitate an interrupted or
 * blocked write.
 */
#include "engine/platform/FileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

using namespace engine;

TEST(FileSystem, WholeFileRoundTrip) {
    TempFolder folder;
    const std::string path = folder / "data.txt";
    EXPECT_FALSE(FileSystem::Exists(path));
    ASSERT_TRUE(FileSystem::WriteAllText(path, "line 1\nline 2"));
    EXPECT_TRUE(FileSystem::Exists(path));
    EXPECT_EQ(FileSystem::ReadAllText(path), "line 1\nline 2");
    EXPECT_TRUE(FileSystem::Delete(path));
    EXPECT_FALSE(FileSystem::Exists(path));
    EXPECT_TRUE(FileSystem::Delete(path));  // already gone is fine
}

TEST(FileSystem, ReadingAMissingFileLogsAndGivesNothing) {
    TempFolder folder;
    LogCapture log;
    // An empty optional keeps a missing file apart from a file that exists but holds no text.
    EXPECT_FALSE(FileSystem::ReadAllText(folder / "absent.txt").has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "absent.txt"));
}

TEST(FileSystem, MoveReplacesTheDestination) {
    TempFolder folder;
    FileSystem::WriteAllText(folder / "new", "new");
    FileSystem::WriteAllText(folder / "old", "old");
    // The destination already exists here, so Move has to replace it rather than refuse.
    ASSERT_TRUE(FileSystem::Move(folder / "new", folder / "old"));
    EXPECT_EQ(TempFolder::Read(folder / "old"), "new");
    EXPECT_FALSE(FileSystem::Exists(folder / "new"));
}

TEST(FileSystem, AtomicWriteReplacesAndLeavesNoTemporary) {
    TempFolder folder;
    const std::string path = folder / "LevelData";
    ASSERT_TRUE(FileSystem::WriteAllTextAtomic(path, "first"));
    // The first write creates the target and the second replaces it, so both cases of the final
    // rename are covered.
    ASSERT_TRUE(FileSystem::WriteAllTextAtomic(path, "second"));
    EXPECT_EQ(TempFolder::Read(path), "second");
    EXPECT_FALSE(FileSystem::Exists(FileSystem::TemporaryPathFor(path)));
}

// A write that cannot finish must leave the old text in place: here the
// temporary file's name is taken by a folder, so the new text never lands.
TEST(FileSystem, FailedAtomicWriteKeepsTheOldText) {
    TempFolder folder;
    const std::string path = folder / "challengedata.txt";
    ASSERT_TRUE(FileSystem::WriteAllTextAtomic(path, "old"));
    std::filesystem::create_directory(FileSystem::TemporaryPathFor(path));
    LogCapture log;
    EXPECT_FALSE(FileSystem::WriteAllTextAtomic(path, "new"));
    EXPECT_EQ(TempFolder::Read(path), "old");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "challengedata.txt"));
}

// A stale temporary left by a crash before the rename must not shadow the real file.
TEST(FileSystem, StaleTemporaryFromACrashIsOverwritten) {
    TempFolder folder;
    const std::string path = folder / "data.txt";
    ASSERT_TRUE(FileSystem::WriteAllTextAtomic(path, "old"));
    // The leftover is longer than the new text, so appending to it or overwriting it without
    // truncation would show up in the final read.
    TempFolder::Write(FileSystem::TemporaryPathFor(path), "half-writ");
    ASSERT_TRUE(FileSystem::WriteAllTextAtomic(path, "new"));
    EXPECT_EQ(TempFolder::Read(path), "new");
}

TEST(FileSystem, AtomicWriteIntoAMissingFolderFailsCleanly) {
    TempFolder folder;
    LogCapture log;
    // The parent folders are missing and the atomic write does not create them; it returns false
    // and logs something.
    EXPECT_FALSE(FileSystem::WriteAllTextAtomic(folder / "no/such/file", "x"));
    EXPECT_FALSE(log.Lines().empty());
}
