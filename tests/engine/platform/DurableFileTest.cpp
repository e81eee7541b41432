/*
 * Checks that a save made with DurableFile::Replace can be read back with Load whatever goes wrong
 * between. Replace tries the new text with the caller's loader, keeps the current file as the
 * previous copy and renames a temporary file into place; Load takes the newest copy the same
 * loader accepts. The tests work on real files in a temporary folder and compare file contents,
 * leftovers and log lines. One of them kills a child process before each step of a save.
 */
#include "engine/platform/DurableFile.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::DurableFile;
namespace fs = std::filesystem;

// A stand-in for a decoder: a loadable text starts with "ok:".
bool Loadable(const std::string& text, std::string& reason) {
    if (text.starts_with("ok:")) return true;
    // Filled in only on refusal; the return value alone decides whether the text counts as
    // loadable.
    reason = "not ok";
    return false;
}

int ErrorLines(const engine::LogCapture& log) {
    int errors = 0;
    for (const auto& line : log.Lines()) errors += line.level == engine::LogLevel::Error ? 1 : 0;
    return errors;
}

TEST(DurableFile, EachWriteKeepsTheVersionBeforeItAndEqualTextIsNotWrittenAgain) {
    TempFolder dir;
    const std::string path = (dir / "save").string();
    EXPECT_EQ(DurableFile::Replace(path, "ok:1", Loadable).outcome, DurableFile::Outcome::Written);
    EXPECT_FALSE(fs::exists(DurableFile::PreviousPathOf(path)));  // nothing to keep yet
    EXPECT_EQ(DurableFile::Replace(path, "ok:2", Loadable).outcome, DurableFile::Outcome::Written);
    // Saving equal text again would make ok:2 the previous copy too, and ok:1 would be lost.
    EXPECT_EQ(DurableFile::Replace(path, "ok:2", Loadable).outcome, DurableFile::Outcome::Unchanged);
    EXPECT_EQ(TempFolder::Read(path), "ok:2");
    EXPECT_EQ(TempFolder::Read(DurableFile::PreviousPathOf(path)), "ok:1");
    EXPECT_FALSE(fs::exists(DurableFile::TempPathOf(path)));
}

TEST(DurableFile, TextThatDoesNotReadBackIsNotWrittenAndTheOldFileStays) {
    TempFolder dir;
    const std::string path = (dir / "save").string();
    ASSERT_TRUE(DurableFile::Replace(path, "ok:1", Loadable));
    EXPECT_FALSE(DurableFile::Replace(path, "broken", Loadable));
    EXPECT_EQ(TempFolder::Read(path), "ok:1");
    // The refusal comes before anything is kept or replaced: there is no previous copy, and the
    // temporary file is gone too.
    EXPECT_FALSE(fs::exists(DurableFile::PreviousPathOf(path)));
    EXPECT_FALSE(fs::exists(DurableFile::TempPathOf(path)));
}

// One starting state of the two files and what Load should make of it. With source None the
// expected text is empty.
struct LoadCase {
    const char* name;
    const char* newest;    // nullptr: missing; "/": a folder
    const char* previous;  // nullptr: missing
    DurableFile::Source source;
    const char* text;
    bool newestKeptAside;
};

TEST(DurableFile, LoadTakesTheNewestCopyThatLoads) {
    const LoadCase cases[] = {
        {"both good", "ok:new", "ok:old", DurableFile::Source::Newest, "ok:new", false},
        {"newest unloadable", "garbled", "ok:old", DurableFile::Source::Previous, "ok:old", true},
        {"newest missing", nullptr, "ok:old", DurableFile::Source::Previous, "ok:old", false},
        {"newest a folder", "/", "ok:old", DurableFile::Source::Previous, "ok:old", false},
        {"neither loads", "garbled", "garbled too", DurableFile::Source::None, "", true},
        {"first start", nullptr, nullptr, DurableFile::Source::None, "", false},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const std::string path = (dir / "save").string();
        // The comparison goes through std::string because comparing the pointers would not compare
        // the characters.
        if (c.newest && std::string(c.newest) == "/") {
            fs::create_directory(path);
        } else if (c.newest) {
            TempFolder::Write(path, c.newest);
        }
        if (c.previous) TempFolder::Write(DurableFile::PreviousPathOf(path), c.previous);
        const bool folder = c.newest && std::string(c.newest) == "/";
        // Capturing starts after the files are set up, so the lines counted below come from Load
        // alone.
        const engine::LogCapture log;
        const auto loaded = DurableFile::Load(path, Loadable);
        EXPECT_EQ(loaded.source, c.source);
        EXPECT_EQ(loaded.text, c.text);
        // Only a newest file that was read and refused is kept under this name. A missing one
        // leaves nothing to keep, and a folder stays where it is.
        EXPECT_EQ(fs::exists(path + ".unreadable-1"), c.newestKeptAside);
        // Whatever was passed over is said, and a first start says nothing.
        EXPECT_EQ(log.Lines().empty(), c.source == DurableFile::Source::Newest || !c.previous);
        if (folder) {
            EXPECT_TRUE(fs::is_directory(path));
        }
    }
}

TEST(DurableFile, AFolderInThePlaceOfTheFileFailsEverySaveButLogsOnce) {
    TempFolder dir;
    const std::string path = (dir / "save").string();
    fs::create_directory(path);
    const engine::LogCapture log;
    EXPECT_FALSE(DurableFile::Replace(path, "ok:1", Loadable));
    EXPECT_FALSE(DurableFile::Replace(path, "ok:2", Loadable));
    // The second failure adds no further error line, so a game that saves often does not flood its
    // log with the same fault.
    EXPECT_EQ(ErrorLines(log), 1);
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_FALSE(fs::exists(DurableFile::PreviousPathOf(path)));
    std::string error;
    // Reading a folder as text fails with a reason instead of returning an empty text as if it
    // were the content.
    EXPECT_FALSE(DurableFile::ReadText(path, error));
    EXPECT_FALSE(error.empty());
}

// The two texts are what the newest and the previous file should hold after the process has died.
struct StopCase {
    const char* step;  // the process dies just before it
    const char* newest;
    const char* previous;
};

// A process that dies before any step of a save leaves the old or the new text in place and
// the version before it beside it; the flush to disk is not needed for that.
TEST(DurableFile, DyingBeforeAnyStepOfASaveLeavesTheOldOrTheNewText) {
    // Every case starts with ok:2 in place and ok:1 beside it, and the child tries to save ok:3.
    // Up to "previous" neither file has changed. Before "flush" the rename is already done, so
    // ok:3 is in place and ok:2 has become the previous copy.
    const StopCase cases[] = {
        {"temp", "ok:2", "ok:1"},   {"check", "ok:2", "ok:1"}, {"previous", "ok:2", "ok:1"},
        {"rename", "ok:2", "ok:2"},  // the previous copy is made, the new text not yet in place
        {"flush", "ok:3", "ok:2"},
    };
    for (const StopCase& c : cases) {
        const char* stop = c.step;
        SCOPED_TRACE(stop);
        TempFolder dir;
        const std::string path = (dir / "save").string();
        ASSERT_TRUE(DurableFile::Replace(path, "ok:1", Loadable));
        ASSERT_TRUE(DurableFile::Replace(path, "ok:2", Loadable));
        // A forked child can really die in the middle of a save while the parent keeps the paths
        // and looks at what is left on disk.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Set in the child only, so the parent's own saves further down run through all their
            // steps.
            DurableFile::stepHook = [stop](const char* step) {
                // _exit runs no destructors and no exit handlers, so the child cannot tidy up as
                // it goes, and dir is left for the parent to inspect.
                if (std::string(step) == stop) _exit(0);
            };
            DurableFile::Replace(path, "ok:3", Loadable);
            // Without this, a child whose save returned would go on through the loop and the
            // remaining tests as a second copy of the test program.
            _exit(0);
        }
        int status = 0;
        // The files may be examined only once the child has ended; before that the save could
        // still be under way.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const auto loaded = DurableFile::Load(path, Loadable);
        // Even between the previous copy and the rename the newest file is present and loadable,
        // so Load never has to fall back here.
        EXPECT_EQ(loaded.source, DurableFile::Source::Newest);
        EXPECT_EQ(loaded.text, c.newest);
        EXPECT_EQ(TempFolder::Read(DurableFile::PreviousPathOf(path)), c.previous);
        // The next save goes through as usual over whatever the dead one left.
        ASSERT_TRUE(DurableFile::Replace(path, "ok:4", Loadable));
        EXPECT_EQ(DurableFile::Load(path, Loadable).text, "ok:4");
    }
}

}  // namespace
