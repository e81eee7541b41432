/*
 * Exercises the check macros in both modes: LogOnce, which writes an error and carries on, and
 * Abort, which ends the process. The logging tests read a LogCapture, while the aborting ones use
 * death tests that match the message printed by the dying process. Passing the mode explicitly
 * lets one build cover both forms; the last test looks at the mode the build itself chose.
 */
#include "engine/core/Check.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using engine::CheckMode;

namespace {

int CountLines(const engine::LogCapture& capture, std::string_view fragment) {
    int count = 0;
    for (const engine::LogLine& line : capture.Lines())
        if (line.level == engine::LogLevel::Error && line.text.find(fragment) != std::string::npos) ++count;
    return count;
}

// Holds a single call site that fails for i = 0 and i = 1. Two calls make four failures and must
// leave one log line, while reached climbs to 4 because execution goes on past each failure.
void FailTwiceAtOneSite(int& reached) {
    for (int i = 0; i < 2; ++i) {
        MD_CHECK_IN(CheckMode::LogOnce, i < 0, "the counter is negative");
        ++reached;
    }
}

}  // namespace

TEST(CheckTest, ReleaseFormLogsOncePerCallSiteAndCarriesOn) {
    engine::LogCapture capture;
    int reached = 0;
    FailTwiceAtOneSite(reached);
    FailTwiceAtOneSite(reached);
    EXPECT_EQ(reached, 4);
    EXPECT_EQ(CountLines(capture, "the counter is negative"), 1);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "(i < 0) at "));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "CheckTest.cpp:"));
}

TEST(CheckTest, ReleaseFormReportsEachCallSiteOnItsOwn) {
    engine::LogCapture capture;
    MD_CHECK_IN(CheckMode::LogOnce, false, "the first promise");
    MD_CHECK_IN(CheckMode::LogOnce, false, "the second promise");
    EXPECT_EQ(CountLines(capture, "the first promise"), 1);
    EXPECT_EQ(CountLines(capture, "the second promise"), 1);
}

TEST(CheckTest, AHeldCheckSaysNothing) {
    engine::LogCapture capture;
    MD_CHECK_IN(CheckMode::LogOnce, 1 + 1 == 2, "arithmetic works");
    int value = 3;
    // The macro is an expression that hands back the pointer it was given, so it can be used where
    // the pointer is needed.
    EXPECT_EQ(MD_REQUIRE_IN(CheckMode::LogOnce, &value, "the test"), &value);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(CheckTest, ReleaseFormOfRequireYieldsNullForTheCallersBranch) {
    engine::LogCapture capture;
    int* missing = nullptr;
    EXPECT_EQ(MD_REQUIRE_IN(CheckMode::LogOnce, missing, "the scoreboard"), nullptr);
    // The word in brackets is the checked expression as written in the source, here the variable's
    // name.
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Check failed: the scoreboard (missing) at "));
}

TEST(CheckDeathTest, CheckingFormAbortsWithMessageFileAndLine) {
    // In this style the child process runs the test binary afresh instead of continuing from a
    // fork, which matters when other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(MD_CHECK_IN(CheckMode::Abort, 2 < 1, "two is less than one"),
                 "Check failed: two is less than one \\(2 < 1\\) at .*CheckTest\\.cpp:[0-9]+");
    int* missing = nullptr;
    EXPECT_DEATH((void)MD_REQUIRE_IN(CheckMode::Abort, missing, "the scoreboard"),
                 "Check failed: the scoreboard \\(missing\\) at .*CheckTest\\.cpp:[0-9]+");
}

TEST(CheckDeathTest, TestBuildsCheckInTheAbortingForm) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // With logging checks nothing would die and EXPECT_DEATH would fail, so that configuration is
    // reported as skipped.
    if constexpr (engine::kCheckMode == CheckMode::Abort) {
        EXPECT_DEATH(MD_CHECK(false, "a promise the code broke"), "a promise the code broke");
    } else {
        GTEST_SKIP() << "configured with MD_CHECKS=OFF";
    }
}
