#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Json.h"
#include "game/persistence/GameData.h"
#include "game/persistence/SaveFileCodec.h"
#include "game/persistence/SaveFileStore.h"

namespace {

// The game data file of the "Main" level as the game wrote it on quitting after the
// opening moves: two pieces bought and merged into one of level 1. It is kept byte
// for byte, so a change to the record that older builds could not read shows here.
constexpr const char* kWrittenSave = MD_SOURCE_DIR "/tests/fixtures/saves/data.txt";

std::string DecodedWrittenSave() {
    auto file = SaveFileStore::Read(kWrittenSave);
    if (!file) ADD_FAILURE() << file.error();
    auto json = SaveFileCodec::Decode(SaveFileKind::GameData, file ? file.value() : "");
    if (!json) ADD_FAILURE() << json.error();
    return json ? json.value() : "";
}

TEST(WrittenSave, LoadsWithItsProgressAndBoard) {
    std::string error;
    auto data = GameData::FromJson(DecodedWrittenSave(), &error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->timeString, R"({"value":134425970891245161})");
    EXPECT_DOUBLE_EQ(data->currentCurrencyVal, 792.9999947547919);
    EXPECT_EQ(data->currentLevel, 1);
    EXPECT_EQ(data->currentExperience, 1);
    EXPECT_EQ(data->currentCarsOwned, 2);
    EXPECT_EQ(data->highestCarLevel, 1);
    EXPECT_FLOAT_EQ(data->freeCarAdCooldown, 326.860107421875f);
    ASSERT_EQ(data->carsBought.size(), 30u);
    EXPECT_EQ(data->carsBought[0], 2);
    EXPECT_EQ(data->discountCars, std::vector<int32_t>(30, 0));

    ASSERT_EQ(data->parkingSpotsData.size(), 24u);
    const auto& first = data->parkingSpotsData[0];
    EXPECT_TRUE(first.isActive);
    EXPECT_TRUE(first.hasCar);
    EXPECT_EQ(first.carData, (GameData::CarData{1, false, false, engine::Vec3(20, 180.37979125976563f, 0)}));
    int32_t pieces = 0;
    for (const auto& spot : data->parkingSpotsData) pieces += spot.hasCar ? 1 : 0;
    EXPECT_EQ(pieces, 1);
}

// The piece references are taken afresh at every save and never read back, so a
// record read from a file writes them as empty.
std::string WithoutPieceReferences(const std::string& json) {
    engine::OrderedJson record = *engine::Json::Parse(json).value;
    for (auto& spot : record["parkingSpotsData"]) spot["currentCar"]["instanceID"] = 0;
    return engine::Json::Pretty(record);
}

// What the game writes for the record it read is what it read: same keys, same
// order, same values, so builds from before this one read it as they always did.
TEST(WrittenSave, IsWrittenBackAsTheSameText) {
    const std::string json = DecodedWrittenSave();
    auto data = GameData::FromJson(json);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->ToJson(), WithoutPieceReferences(json));
}

}  // namespace
