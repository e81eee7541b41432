#include "game/scenes/ShopLayout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

// The built-in values are only the fallback for a missing file: they must not drift from it.
TEST(ShopLayout, ShippedFileHoldsTheBuiltInValues) {
    std::ifstream in(MD_SOURCE_DIR "/assets/layout/shop.json");
    const ShopLayout file = ShopLayout::Parse(nlohmann::json::parse(in));
    const ShopLayout builtIn;
    EXPECT_EQ(file.panelSize.y, builtIn.panelSize.y);
    EXPECT_EQ(file.viewportSize.x, builtIn.viewportSize.x);
    EXPECT_EQ(file.viewportAt.y, builtIn.viewportAt.y);
    EXPECT_EQ(file.rowSize.y, builtIn.rowSize.y);
    EXPECT_EQ(file.rowSpacing, builtIn.rowSpacing);
    EXPECT_EQ(file.wheelStep, builtIn.wheelStep);
}

TEST(ShopLayout, AnEntryChangesOnlyItsValueAndABrokenOneIsRefusedByName) {
    const ShopLayout rows = ShopLayout::Parse(nlohmann::json::parse(R"({"rowSize": [400, 100]})"));
    EXPECT_EQ(rows.rowSize.y, 100);
    EXPECT_EQ(rows.wheelStep, ShopLayout{}.wheelStep);
    for (const char* text : {R"({"rowSize": [400]})", R"({"wheelStep": "fast"})", R"([1, 2])"}) {
        try {
            ShopLayout::Parse(nlohmann::json::parse(text));
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::invalid_argument& e) {
            // Every refusal names the entry it could not read (the quotes around it), but a file
            // that is no object has none to name.
            if (std::string(text) != "[1, 2]") {
                EXPECT_NE(std::string(e.what()).find('"'), std::string::npos) << e.what();
            }
        }
    }
}
