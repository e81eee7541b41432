/*
 * Pins down the JSON layout of LevelSaveData and the rules for reading it back. The dictionary is
 * written as two parallel arrays, so entry i of "keys" belongs to entry i of "values", in the
 * order the scenes were first set. Reading relies on that pairing, so arrays of unequal length or
 * a repeated key make the conversion fail.
 */
#include "game/persistence/LevelData.h"

#include <gtest/gtest.h>

#include "engine/platform/Json.h"

namespace {

TEST(LevelDataTest, WritesParallelKeyAndValueArraysInInsertionOrder) {
    LevelSaveData data;
    // Despite its name, dateTimeString holds a signed 64-bit number and is expected without quotes
    // in the JSON.
    data.levelData.Set("Main", {{{-8584975396854775808LL, false}}, 12.5f});
    data.levelData.Set("A2_Main", {});
    const std::string json = engine::Json::Compact(engine::Json::From(data));
    EXPECT_EQ(
        json,
        R"({"levelData":{"keys":["Main","A2_Main"],"values":[{"list":[{"dateTimeString":)"
        R"(-8584975396854775808,"focus":false}],"hyperModeLeft":12.5},{"list":[],"hyperModeLeft":0.0}]}})");
    auto parsed = engine::Json::Parse(json);
    ASSERT_TRUE(parsed.ok());
    auto back = engine::Json::To<LevelSaveData>(*parsed.value);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, data);
    EXPECT_EQ(back->levelData.Keys(), (std::vector<std::string>{"Main", "A2_Main"}));
}

TEST(LevelDataTest, SetReplacesAnExistingSceneInPlace) {
    DictionaryOfStringAndDataList map;
    map.Set("Main", {{{1, true}}, 0});
    map.Set("A2_Main", {});
    // The second Set drops Main's record but keeps its slot ahead of A2_Main, so the written order
    // stays stable.
    map.Set("Main", {});
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"Main", "A2_Main"}));
    EXPECT_TRUE(map.Find("Main")->list.empty());
    EXPECT_EQ(map.Find("Other"), nullptr);
}

TEST(LevelDataTest, ArraysOfDifferentLengthAreRejectedWithTheCounts) {
    // This is well-formed JSON, so Parse succeeds and the mismatch only shows up in the conversion
    // to LevelSaveData.
    auto parsed = engine::Json::Parse(R"({"levelData":{"keys":["Main","A2_Main"],"values":[{"list":[]}]}})");
    ASSERT_TRUE(parsed.ok());
    std::string error;
    EXPECT_FALSE(engine::Json::To<LevelSaveData>(*parsed.value, &error));
    EXPECT_EQ(
        error,
        "there are 2 keys and 1 values after deserialization. Make sure that both key and value types are "
        "serializable.");
}

TEST(LevelDataTest, ARepeatedSceneIsRejected) {
    auto parsed = engine::Json::Parse(R"({"levelData":{"keys":["Main","Main"],"values":[{},{}]}})");
    ASSERT_TRUE(parsed.ok());
    EXPECT_FALSE(engine::Json::To<LevelSaveData>(*parsed.value));
}

}  // namespace
