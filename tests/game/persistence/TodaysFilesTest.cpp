#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Json.h"
#include "game/persistence/DailyChallenges/ChallengeSaveData.h"
#include "game/persistence/GameData.h"
#include "game/persistence/LevelData.h"
#include "game/persistence/SaveFileCodec.h"
#include "game/persistence/SaveFileStore.h"
#include "game/persistence/SaveInspector.h"
#include "tests/support/CaseNames.h"

namespace {

// Every file of a data folder as the game wrote it before the range checks: twenty minutes of
// play on the first level (a piece of level 14, eight on the board, seven racing on a full
// track, both levels unlocked), then a few moves on the second. The checks must find nothing
// to repair in any of them, so each loads to the state it always did.
constexpr const char* kFolder = MD_SOURCE_DIR "/tests/fixtures/today/";
// The first level scene's table and board, which both scenes share.
constexpr GameDataLimits kScene{30, 24, 10};

std::string Decoded(const std::string& name, SaveFileKind kind) {
    auto file = SaveFileStore::Read(kFolder + name);
    if (!file) ADD_FAILURE() << file.error();
    auto json = SaveFileCodec::Decode(kind, file ? file.value() : "");
    if (!json) ADD_FAILURE() << name << ": " << json.error();
    return json ? json.value() : "{}";
}

engine::OrderedJson Parsed(const std::string& json) {
    return *engine::Json::Parse(json).value;
}

// The piece references are taken afresh at every save and never read back.
engine::OrderedJson WithoutPieceReferences(engine::OrderedJson record) {
    for (auto& spot : record["parkingSpotsData"]) spot["currentCar"]["instanceID"] = 0;
    return record;
}

class TodaysGameFile : public testing::TestWithParam<const char*> {};

TEST_P(TodaysGameFile, NeedsNoRepairAndReadsBackAsItWasWritten) {
    const std::string json = Decoded(GetParam(), SaveFileKind::GameData);
    std::string error;
    auto data = GameData::FromJson(json, &error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->Validate(kScene), std::vector<std::string>{});
    GameData repaired = *data;
    repaired.RepairToLimits(kScene);
    EXPECT_EQ(Parsed(repaired.ToJson()), WithoutPieceReferences(Parsed(json)));
}

INSTANTIATE_TEST_SUITE_P(BothLevels, TodaysGameFile, testing::Values("data.txt", "data_A2.txt"),
                         CaseNames::ByText);

TEST(TodaysFiles, TheFirstLevelsSaveHoldsWhatTwentyMinutesOfPlayGave) {
    auto data = GameData::FromJson(Decoded("data.txt", SaveFileKind::GameData));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->highestCarLevel, 14);
    EXPECT_EQ(data->maxCarsOnTrack, 10);
    EXPECT_EQ(data->currentLevel, 13);
    int32_t racing = 0;
    for (const auto& spot : data->parkingSpotsData) racing += spot.hasCar && spot.carData.isRacing;
    EXPECT_EQ(racing, 7);
}

TEST(TodaysFiles, TheLevelDataNeedsNoRepair) {
    const std::string json = Decoded("LevelData", SaveFileKind::LevelData);
    auto record = engine::Json::To<LevelSaveData>(Parsed(json));
    ASSERT_TRUE(record);
    const LevelSaveData before = *record;
    EXPECT_EQ(record->Repair(), std::vector<std::string>{});
    EXPECT_EQ(*record, before);
    EXPECT_EQ(record->levelData.Count(), 2);
}

TEST(TodaysFiles, TheChallengeRecordNeedsNoRepair) {
    const std::string json = Decoded("challengedata.txt", SaveFileKind::ChallengeData);
    auto record = engine::Json::To<DailyChallenges::ChallengeSaveData>(Parsed(json));
    ASSERT_TRUE(record);
    const DailyChallenges::ChallengeSaveData before = *record;
    EXPECT_EQ(record->Repair(), std::vector<std::string>{});
    EXPECT_EQ(*record, before);
    EXPECT_EQ(Parsed(engine::Json::Pretty(engine::Json::From(*record))), Parsed(json));
}

}  // namespace
