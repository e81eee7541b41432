/*
 * Parses argument lists and checks both the values taken and the errors reported. A refused option
 * has to leave its field at the default as well as add one error, so the tests look at both.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

// A clock offset only a headless run can apply is refused in a window rather than ignored.
TEST(CommandLine, ClockOffsetIsTakenHeadlessAndRefusedForAWindow) {
    // The leading plus is accepted here, while the window case below uses the bare number; the
    // refusal there comes from the missing --headless.
    CommandLine headless = CommandLine::Parse({"--headless", "--clock-offset", "+1800"});
    EXPECT_TRUE(headless.errors.empty());
    EXPECT_DOUBLE_EQ(headless.clockOffset, 1800);

    CommandLine window = CommandLine::Parse({"--driver", "--clock-offset", "1800"});
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_NE(window.errors[0].find("headless"), std::string::npos) << window.errors[0];
}

TEST(CommandLine, ClockOffsetBeyondAThousandYearsIsRefused) {
    // The largest 64-bit integer, one second past the limit, and a number too big for 64 bits.
    for (const char* offset : {"9223372036854775807", "-31556952001", "99999999999999999999"}) {
        CommandLine refused = CommandLine::Parse({"--headless", "--clock-offset", offset});
        ASSERT_EQ(refused.errors.size(), 1u) << offset;
        EXPECT_DOUBLE_EQ(refused.clockOffset, 0) << offset;
    }
    // The limit itself is accepted: 1000 years of 365.2425 days, at 31556952 seconds each.
    EXPECT_DOUBLE_EQ(CommandLine::Parse({"--headless", "--clock-offset", "-31556952000"}).clockOffset,
                     -31556952000.0);
}

TEST(CommandLine, CohortTakesNameInOrOutAndRefusesAnythingElse) {
    CommandLine good =
        CommandLine::Parse({"--cohort", "TimelyChallenges=out", "--cohort", "PushNotifications=in"});
    EXPECT_TRUE(good.errors.empty());
    EXPECT_EQ(good.cohorts, (std::vector<std::string>{"TimelyChallenges=out", "PushNotifications=in"}));
    // No equals sign, an empty name, and a value that is neither in nor out.
    for (const char* bad : {"TimelyChallenges", "=in", "TimelyChallenges=maybe"}) {
        CommandLine refused = CommandLine::Parse({"--cohort", bad});
        EXPECT_EQ(refused.errors.size(), 1u) << bad;
        EXPECT_TRUE(refused.cohorts.empty()) << bad;
    }
}
