/*
 * Checks that level tables load from the shipped scenes with their art and rising prices, that
 * absent fields fall back to defaults, and that unusable input yields no config but an error
 * naming the problem. ForScene starts from an asset folder and a scene name while FromText takes
 * the JSON itself, and both return a result whose config is tested before it is read.
 */
#include "game/economy/LevelConfigLoader.h"

#include <gtest/gtest.h>

TEST(LevelConfigLoader, ShippedLevelsHaveThirtyPiecesWithTheirArt) {
    struct Case {
        const char* scene;
        const char* theme;
    };
    for (Case c : {Case{"Main", "dragons"}, Case{"A2_Main", "dinosaurs"}}) {
        auto result = LevelConfigLoader::ForScene(MD_SOURCE_DIR "/assets", c.scene);
        ASSERT_TRUE(result.config) << result.error;
        const LevelConfig& config = *result.config;
        EXPECT_EQ(config.theme, c.theme);
        // Stops the test here if the count is off, since index 29 is read below.
        ASSERT_EQ(config.cars.size(), 30u);
        // Art numbers count from one and have two digits: index 0 is board_01 and index 29 is
        // buy_30.
        EXPECT_EQ(config.cars[0].isoSprite, std::string(c.theme) + "/board_01");
        EXPECT_EQ(config.cars[29].buySprite, std::string(c.theme) + "/buy_30");
        EXPECT_EQ(config.showlevelSprite.size(), 10u);
        // Starts at 1 so that each car has a predecessor; equal prices fail too.
        for (size_t i = 1; i < config.cars.size(); ++i)
            EXPECT_TRUE(config.cars[i].shopStartPrice > config.cars[i - 1].shopStartPrice)
                << c.scene << " " << i;
    }
}

TEST(LevelConfigLoader, MissingFieldsKeepTheirDefaults) {
    // The table still needs "cars", because an empty object is refused for lacking it.
    auto result = LevelConfigLoader::FromText(R"({"cars": [{"lapTime": 5}]})");
    ASSERT_TRUE(result.config) << result.error;
    EXPECT_FLOAT_EQ(result.config->priceMultiplier, 1.07f);
    EXPECT_FLOAT_EQ(result.config->shopMultiplier, 1.15f);
    EXPECT_EQ(result.config->unlockCarLevel, 14);
    EXPECT_TRUE(result.config->carIncome == Quarrystone::Ferrowind::Value(50));
}

TEST(LevelConfigLoader, BadTablesGiveAClearError) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The cases go from the outside in: syntax, the kind of the root, the missing list, then a
    // field's format, range and type.
    for (Case c : {Case{"{not json", "parse"}, Case{"[]", "not a JSON object"}, Case{"{}", "\"cars\""},
                   Case{R"({"cars": [{"color": "red"}]})", "cars[0].color"},
                   Case{R"({"cars": [{"lapTime": 0}]})", "lapTime"},
                   Case{R"({"cars": [{"lapTime": "fast"}]})", "type"}}) {
        auto result = LevelConfigLoader::FromText(c.text);
        EXPECT_FALSE(result.config) << c.text;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << c.text << " -> " << result.error;
    }
    auto missing = LevelConfigLoader::ForScene("/nonexistent", "Main");
    EXPECT_FALSE(missing.config);
    EXPECT_NE(missing.error.find("cannot open"), std::string::npos);
}

TEST(LevelConfigLoader, ColoursAreHexTriplesOrQuads) {
    auto c = LevelConfigLoader::ParseColor("#ff8000");
    ASSERT_TRUE(c);
    EXPECT_FLOAT_EQ(c->r, 1);
    // The pair 80 is 128 of 255, about 0.502. Six digits leave alpha at 1, while eight take it
    // from the last pair.
    EXPECT_NEAR(c->g, 128 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(c->a, 1);
    EXPECT_NEAR(LevelConfigLoader::ParseColor("#00000080")->a, 128 / 255.0f, 1e-6);
    EXPECT_FALSE(LevelConfigLoader::ParseColor("ff8000"));
    EXPECT_FALSE(LevelConfigLoader::ParseColor("#ff80zz"));
}

// Numbers the game cannot use refuse the table as a whole, naming the field; a number too large
// for its member no longer reaches it through an undefined cast.
TEST(LevelConfigLoader, OutOfRangeNumbersRefuseTheTable) {
    struct Case {
        // One or more JSON members without the enclosing braces, which the loop adds.
        const char* fields;
        const char* error;
    };
    for (Case c : {Case{R"("priceMultiplier": -1)", "priceMultiplier must be above 0"},
                   Case{R"("shopMultiplier": 0)", "shopMultiplier"},
                   Case{R"("shopMultiplier": 1e20)", "shopMultiplier"},
                   Case{R"("idleMultiplier": -0.5)", "idleMultiplier must be 0 to 100"},
                   Case{R"("timeCapInMinutes": 1e300)", "timeCapInMinutes"},
                   Case{R"("earningsPercentageIncrease": -10)", "earningsPercentageIncrease"},
                   Case{R"("unlockCarLevel": -1e20)", "unlockCarLevel must be zero or more"},
                   Case{R"("carIncome": {"coreValue": -50, "coreExponent": 0})", "carIncome"},
                   Case{R"("carIncome": {"coreValue": 50, "coreExponent": 1e300})", "carIncome"},
                   Case{R"("cars": [{"lapTime": 5, "shopStartPrice": {"coreValue": 1, "coreExponent": -3}}])",
                        "cars[0].shopStartPrice"},
                   Case{R"("cars": [{"lapTime": 1e39}])", "cars[0].lapTime"}}) {
        // A fragment without its own "cars" gets a valid one, so the field under test is the only
        // fault: "shopMultiplier": 0 becomes {"shopMultiplier": 0, "cars": [{"lapTime": 5}]}. A
        // fragment that starts with "cars" is only wrapped in braces, as a second list would
        // duplicate the key.
        const std::string text =
            std::string("{") + c.fields +
            (std::string(c.fields).rfind("\"cars\"", 0) == 0 ? "" : R"(, "cars": [{"lapTime": 5}])") + "}";
        auto result = LevelConfigLoader::FromText(text);
        EXPECT_FALSE(result.config) << text;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << text << " -> " << result.error;
    }
}
