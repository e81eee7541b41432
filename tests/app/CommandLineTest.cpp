#include <gtest/gtest.h>

#include "app/CommandLine.h"

// A clock offset only a headless run can apply is refused in a window rather than ignored.
TEST(CommandLine, ClockOffsetIsTakenHeadlessAndRefusedForAWindow) {
    CommandLine headless = CommandLine::Parse({"--headless", "--clock-offset", "+1800"});
    EXPECT_TRUE(headless.errors.empty());
    EXPECT_DOUBLE_EQ(headless.clockOffset, 1800);

    CommandLine window = CommandLine::Parse({"--driver", "--clock-offset", "1800"});
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_NE(window.errors[0].find("headless"), std::string::npos) << window.errors[0];
}
