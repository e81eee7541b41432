/*
 * Checks the HUD layout parser against the shipped JSON file and against small inline documents.
 * Parsed entries replace the built-in places one by one, and malformed input has to end in an
 * exception.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/scenes/HudLayout.h"

namespace {

// Compares floats exactly, without tolerance, so the smallest drift between file and code shows.
bool Same(const HudLayout::Rect& a, const HudLayout::Rect& b) {
    return a.anchor.x == b.anchor.x && a.anchor.y == b.anchor.y && a.at.x == b.at.x && a.at.y == b.at.y &&
           a.size.x == b.size.x && a.size.y == b.size.y;
}

}  // namespace

// The built-in places are only the fallback for a missing file: they must not drift from it.
TEST(HudLayout, ShippedFileHoldsEveryElementAtItsBuiltInPlace) {
    std::ifstream in(MD_SOURCE_DIR "/assets/layout/hud.json");
    const nlohmann::json shipped = nlohmann::json::parse(in);
    const HudLayout file = HudLayout::Parse(shipped);
    const HudLayout builtIn = HudLayout::BuiltIn();
    for (const auto& [name, entry] : shipped.items()) EXPECT_TRUE(Same(file[name], builtIn[name])) << name;
    // The loop above walks the file's names only, so the count is what notices an entry dropped
    // from the file.
    EXPECT_EQ(shipped.size(), 30u);
}

TEST(HudLayout, AnEntryMovesOnlyItsElement) {
    const HudLayout layout = HudLayout::Parse(
        nlohmann::json::parse(R"({"BuyButton": {"anchor": [0.5, 0], "at": [10, 70], "size": [200, 80]}})"));
    EXPECT_EQ(layout["BuyButton"].at.x, 10);
    EXPECT_EQ(layout["BuyButton"].size.y, 80);
    // An element the document leaves out keeps its built-in place.
    EXPECT_TRUE(Same(layout["SellButton"], HudLayout::BuiltIn()["SellButton"]));
}

TEST(HudLayout, ABrokenEntryIsRefusedNamingTheElement) {
    for (const char* text : {R"({"BuyButton": {"anchor": [0.5], "at": [0, 0], "size": [1, 1]}})",
                             R"({"BuyButton": {"at": [0, 0], "size": [1, 1]}})", R"([1, 2])"}) {
        try {
            HudLayout::Parse(nlohmann::json::parse(text));
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::exception& e) {
            // The array has no element to name, so for it being refused is enough.
            if (std::string(text)[0] == '{') {
                EXPECT_NE(std::string(e.what()).find("BuyButton"), std::string::npos) << e.what();
            }
        }
    }
}
