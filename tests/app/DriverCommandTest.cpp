/*
 * Feeds single script lines to ParseDriverCommand and checks which of its three outcomes comes
 * back: a command, an error text or a skip. The accepted and refused lines sit in tables, so a new
 * spelling is one more row. The remaining tests look into the parsed command, whose seconds field
 * serves both clock jumps and wheel notches.
 */
#include <gtest/gtest.h>

#include "app/DriverCommand.h"

using Kind = DriverCommand::Kind;

// Covers the accepted spellings: targets as names or as coordinate pairs, also mixed in one drag,
// a clock jump with or without a plus, and extra spaces around words.
TEST(DriverCommand, GoodLines) {
    struct Case {
        const char* line;
        Kind kind;
    };
    const Case cases[] = {
        {"frames 10", Kind::Frames},
        {"wait 1.5", Kind::Wait},
        {"tap BuyButton", Kind::Tap},
        {"tap 100 200", Kind::Tap},
        {"drag spot:0 spot:1", Kind::Drag},
        {"drag 1 2 3 4", Kind::Drag},
        {"drag spot:0 200 300", Kind::Drag},
        {"clock +1800", Kind::Clock},
        {"clock 60", Kind::Clock},
        {"focus 0", Kind::Focus},
        {"pause 1", Kind::Pause},
        {"quit", Kind::Quit},
        {"dump", Kind::Dump},
        {"log", Kind::Log},
        {"screenshot out.png", Kind::Screenshot},
        {"  frames   3  ", Kind::Frames},
        {"locate spot:2", Kind::Locate},
        {"wheel ShopRows -3", Kind::Wheel},
        {"wheel 270 500 1.5", Kind::Wheel},
    };
    for (const Case& c : cases) {
        ParsedCommand p = ParseDriverCommand(c.line);
        // Stops the test on a refused line, since the next check dereferences the command.
        ASSERT_TRUE(p.command) << c.line << ": " << p.error;
        EXPECT_EQ(p.command->kind, c.kind) << c.line;
    }
}

// Two numbers make a point and anything else a name, so in this drag one word is the start and the
// two numbers are the end.
TEST(DriverCommand, TargetsAreReadAsPointsOrNames) {
    ParsedCommand p = ParseDriverCommand("drag spot:0 200 300");
    ASSERT_TRUE(p.command);
    EXPECT_EQ(p.command->from.name, "spot:0");
    EXPECT_TRUE(p.command->to.isPoint());
    EXPECT_FLOAT_EQ(p.command->to.x, 200);
    EXPECT_FLOAT_EQ(p.command->to.y, 300);
    EXPECT_DOUBLE_EQ(ParseDriverCommand("clock +1800").command->seconds, 1800);
    // A tap has a single target, so its name may contain spaces.
    EXPECT_EQ(ParseDriverCommand("tap Next Page").command->from.name, "Next Page");
}

TEST(DriverCommand, BadLinesGiveAnErrorNotACommand) {
    // Among these are lone coordinates ("tap 100"), a point without its notches ("wheel 270 500"),
    // a backward clock, a switch value of 2, and words left over after a complete command.
    const char* bad[] = {"jump",       "frames",   "frames -1",     "frames x",       "wait -2",
                         "wait nan",   "tap",      "tap 100",       "tap 1 2 3",      "drag a",
                         "drag 1 2 3", "clock -5", "clock +",       "clock +1e12",    "focus 2",
                         "pause",      "quit now", "dump all",      "screenshot",     "frames 1 2",
                         "locate",     "wheel",    "wheel 270 500", "wheel ShopRows", "wheel ShopRows x",
                         "wheel a 1 2"};
    for (const char* line : bad) {
        ParsedCommand p = ParseDriverCommand(line);
        EXPECT_FALSE(p.command) << line;
        EXPECT_FALSE(p.error.empty()) << line;
    }
}

// A clock jump past the calendar's end once wrapped the year round to -27201.
TEST(DriverCommand, AClockJumpIsAtMostAThousandYears) {
    // Exactly the limit passes; 1e12 is about thirty times as much.
    EXPECT_TRUE(ParseDriverCommand("clock +31556952000").command);
    ParsedCommand tooFar = ParseDriverCommand("clock +1e12");
    EXPECT_NE(tooFar.error.find("thousand years"), std::string::npos) << tooFar.error;
}

// Each of these turned a double that no float (or, for the wait, no frame count) holds into one:
// an infinite point, or an undefined cast when the wait is run. They are refused like any other bad number.
TEST(DriverCommand, NumbersBeyondWhatAPointOrAFrameCountHoldsAreRefused) {
    // A float ends near 3.4e38, so 1e39 fits a double but not a coordinate. Both coordinates and
    // the wheel's notches are tried, and 86401 is one second over the longest wait.
    const char* tooLarge[] = {"tap 1e300 5",     "tap 5 -1e39", "drag spot:0 5 1e39", "wheel ShopRows 1e300",
                              "wheel 1e300 2 1", "wait 1e300",  "wait 86401"};
    for (const char* line : tooLarge) {
        ParsedCommand p = ParseDriverCommand(line);
        EXPECT_FALSE(p.command) << line;
        EXPECT_FALSE(p.error.empty()) << line;
    }
    // The largest wait, one day, and a coordinate just inside the float range still parse, so the
    // limits are not drawn too tight.
    EXPECT_TRUE(ParseDriverCommand("wait 86400").command);
    EXPECT_TRUE(ParseDriverCommand("tap 3e38 0").command);
}

TEST(DriverCommand, AWheelTurnKeepsItsPlaceAndNotches) {
    ParsedCommand named = ParseDriverCommand("wheel shopBuy:4 -2");
    ASSERT_TRUE(named.command) << named.error;
    EXPECT_EQ(named.command->from.name, "shopBuy:4");
    // The notches are read from seconds, with their sign kept.
    EXPECT_EQ(named.command->seconds, -2);
    ParsedCommand point = ParseDriverCommand("wheel 270 500 3");
    ASSERT_TRUE(point.command) << point.error;
    EXPECT_TRUE(point.command->from.isPoint());
    EXPECT_EQ(point.command->from.y, 500);
    EXPECT_EQ(point.command->seconds, 3);
}

// A skipped line is neither a command nor a mistake, so scripts can hold blank lines and notes.
TEST(DriverCommand, BlankLinesAndCommentsAreSkipped) {
    EXPECT_TRUE(ParseDriverCommand("").skip);
    EXPECT_TRUE(ParseDriverCommand("   ").skip);
    EXPECT_TRUE(ParseDriverCommand("# set up").skip);
}
