#include "game/scenes/LevelLayout.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

LevelLayout ParseBoard(const char* board) {
    return LevelLayout::Parse(nlohmann::json::parse(std::string(R"({"board": )") + board + "}"));
}

TEST(LevelLayout, TheShippedBoardIsEightRowsOfThree) {
    const LevelLayout layout = ParseBoard(R"({"rows": 8, "columns": 3, "visibleAtStart": 4})");
    EXPECT_EQ(layout.board.rows * layout.board.columns, 24);
}

// Each spot is several objects, so a board the screen cannot hold is refused as a whole; numbers
// too large for an int saturate instead of being cast undefinedly, and are refused the same way.
TEST(LevelLayout, BoardsTheScreenCannotHoldAreRefused) {
    for (const char* board :
         {R"({"rows": 0})", R"({"columns": -3})", R"({"rows": 1e9})", R"({"rows": 1e300})",
          R"({"columns": 9})", R"({"visibleAtStart": 0})", R"({"visibleAtStart": 25})"})
        EXPECT_THROW(ParseBoard(board), std::invalid_argument) << board;
    EXPECT_THROW(ParseBoard(R"({"rows": "eight"})"), nlohmann::json::exception);
}

}  // namespace
