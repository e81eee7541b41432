/*
 * Tests how a save record is held to the limits of the scene, first by calling the checks directly
 * and then through the code that loads and saves. The direct tests damage a record, let Validate
 * report it and Repair mend it in place, and then look at both the record and the returned log
 * lines. The load test starts from JSON text and follows the mended values into a fake host. The
 * last two tests cover the opposite direction: a record that fails its checks yields no text, so
 * the file already on disk stays as it was.
 */
#include "game/persistence/GameDataCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/persistence/DataController.h"
#include "game/persistence/EncryptionHelper.h"
#include "game/persistence/GameData.h"
#include "tests/game/persistence/FakeGameDataHost.h"
#include "tests/support/FreshDataFolder.h"

namespace {

// The first level scene: 30 piece levels, 24 spots, 10 places on the track.
constexpr GameDataLimits kScene{30, 24, 10};
// NaN compares false with everything, so a check written only as "below the minimum or above the
// maximum" would let it through. That is why it has cases of its own beside the negative and huge
// numbers.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Builds an open spot that holds a piece. The id and level are taken as given, so a test can pass
// values outside the scene, such as id -1 or level 1000.
GameData::ParkingSpotData Piece(int32_t spotId, int32_t level, bool racing = false) {
    GameData::ParkingSpotData spot;
    spot.spotId = spotId;
    spot.isActive = true;
    spot.hasCar = true;
    spot.carData.carLevel = level;
    spot.carData.isRacing = racing;
    return spot;
}

// One row of the repair table: damage spoils a default record, and repaired tells whether the
// expected value now stands there. The text in what is added to failure messages, since the rows
// share one test body.
struct RepairCase {
    const char* what;
    std::function<void(GameData&)> damage;
    std::function<bool(const GameData&)> repaired;
};

// Each value a save can hold, out of range, and the nearest sound value the loader puts instead.
const RepairCase kCases[] = {
    {"highestCarLevel 2147483647 -> 29", [](GameData& d) { d.highestCarLevel = 2147483647; },
     [](const GameData& d) { return d.highestCarLevel == 29; }},
    {"highestCarLevel -3 -> 0", [](GameData& d) { d.highestCarLevel = -3; },
     [](const GameData& d) { return d.highestCarLevel == 0; }},
    {"currentLevel -5 -> 1", [](GameData& d) { d.currentLevel = -5; },
     [](const GameData& d) { return d.currentLevel == 1; }},
    {"currentExperience -9 -> 0", [](GameData& d) { d.currentExperience = -9; },
     [](const GameData& d) { return d.currentExperience == 0; }},
    {"balance -50 -> 0", [](GameData& d) { d.currentCurrencyVal = -50; },
     [](const GameData& d) { return d.currentCurrencyVal == 0; }},
    {"balance NaN -> 0", [](GameData& d) { d.currentCurrencyVal = kNaN; },
     [](const GameData& d) { return d.currentCurrencyVal == 0; }},
    {"balance exponent 9e18 -> 300", [](GameData& d) { d.currentCurrencyExp = 9'000'000'000'000'000'000; },
     [](const GameData& d) { return d.currentCurrencyExp == 300; }},
    {"old balance -7 -> 0", [](GameData& d) { d.currentCurrency = -7; },
     [](const GameData& d) { return d.currentCurrency == 0; }},
    {"lifetime earnings infinite -> 0", [](GameData& d) { d.lifetimeEarningsVal = kInfinity; },
     [](const GameData& d) { return d.lifetimeEarningsVal == 0; }},
    {"maxCarsOnTrack 50 -> 10", [](GameData& d) { d.maxCarsOnTrack = 50; },
     [](const GameData& d) { return d.maxCarsOnTrack == 10; }},
    {"maxCarsOnTrack 0 -> 1", [](GameData& d) { d.maxCarsOnTrack = 0; },
     [](const GameData& d) { return d.maxCarsOnTrack == 1; }},
    {"carsPurchased -1 -> 0", [](GameData& d) { d.carsPurchased = -1; },
     [](const GameData& d) { return d.carsPurchased == 0; }},
    {"hypermode -4 -> 0", [](GameData& d) { d.hypermodeDurationLeft = -4; },
     [](const GameData& d) { return d.hypermodeDurationLeft == 0; }},
    {"hypermode 1e30 -> a day", [](GameData& d) { d.hypermodeDurationLeft = 1e30f; },
     [](const GameData& d) { return d.hypermodeDurationLeft == 86'400; }},
    {"spin cooldown infinite -> 0", [](GameData& d) { d.freeSpinCooldown = kInfinity; },
     [](const GameData& d) { return d.freeSpinCooldown == 0; }},
    {"carsBought[2] -4 -> 0",
     [](GameData& d) {
         // The first two counts are in range and must survive, which shows that the repair works
         // on single entries and does not reset the list.
         d.carsBought = {1, 1, -4};
     },
     [](const GameData& d) {
         return d.carsBought == std::vector<int32_t>{1, 1, 0};
     }},
    {"40 discount levels -> 30", [](GameData& d) { d.discountCars.assign(40, 1); },
     [](const GameData& d) { return d.discountCars == std::vector<int32_t>(30, 1); }},
    {"piece level -7 -> 0", [](GameData& d) { d.parkingSpotsData = {Piece(0, -7)}; },
     [](const GameData& d) { return d.parkingSpotsData[0].carData.carLevel == 0; }},
    {"piece level 1000 -> 29", [](GameData& d) { d.parkingSpotsData = {Piece(0, 1000)}; },
     [](const GameData& d) { return d.parkingSpotsData[0].carData.carLevel == 29; }},
    {"piece rotation infinite -> 0",
     [](GameData& d) {
         // Level 1 is in range, so the rotation set on the next line is what this row tests.
         d.parkingSpotsData = {Piece(0, 1)};
         d.parkingSpotsData[0].carData.carRotation.y = kInfinity;
     },
     [](const GameData& d) { return d.parkingSpotsData[0].carData.carRotation.y == 0; }},
    {"spot ids -1 and 24 dropped",
     [](GameData& d) {
         // A board of 24 spots has ids 0 to 23, so 24 is the first id past the end. An id is not
         // moved to the nearest valid one as a level is, because that could place the piece on a
         // spot that belongs to another entry.
         d.parkingSpotsData = {Piece(-1, 0), Piece(3, 0), Piece(24, 0)};
     },
     [](const GameData& d) { return d.parkingSpotsData.size() == 1 && d.parkingSpotsData[0].spotId == 3; }},
    {"save time before 1601 -> no time away", [](GameData& d) { d.timeString = R"({"value":-5})"; },
     [](const GameData& d) { return d.timeString.empty(); }},
    {"save time after 9999 -> no time away",
     [](GameData& d) { d.timeString = R"({"value":9223372036854775807})"; },
     [](const GameData& d) { return d.timeString.empty(); }},
};

// Each row starts from a fresh default record, so damage from one row cannot leak into the next.
// Validate runs before and after Repair: the first call shows that the damage is noticed, the
// second that the repair leaves nothing to report.
TEST(GameDataCheck, EachOutOfRangeValueIsRepairedToTheNearestSoundOneWithOneLogLine) {
    for (const auto& c : kCases) {
        GameData data;
        c.damage(data);
        EXPECT_FALSE(data.Validate(kScene).empty()) << c.what;
        const auto lines = GameDataCheck::Repair(data, kScene);
        EXPECT_TRUE(c.repaired(data)) << c.what;
        EXPECT_GE(lines.size(), 1u) << c.what;
        // Searching backwards from position 0 can match only at the very start, so this tests the
        // prefix and not just that the words occur somewhere in the line.
        for (const auto& line : lines) EXPECT_EQ(line.rfind("Record check: ", 0), 0u) << line;
        EXPECT_TRUE(data.Validate(kScene).empty()) << c.what << ": a repaired record is sound";
    }
}

// Guards against a repair that is too eager. The values sit on the edges of what is allowed: level
// 29 of 30, ten places on the track, and spot ids 0 and 23.
TEST(GameDataCheck, ASoundRecordIsLeftAsItIs) {
    GameData data;
    data.timeString = R"({"value":134431639203961452})";
    data.highestCarLevel = 29;
    data.maxCarsOnTrack = 10;
    data.hypermodeDurationLeft = 450;  // a video can extend past the restore cap
    data.parkingSpotsData = {Piece(0, 29, true), Piece(23, 0)};
    // Comparing the whole JSON text covers every field that is written, including those this test
    // does not set.
    const std::string before = data.ToJson();
    EXPECT_TRUE(GameDataCheck::Repair(data, kScene).empty());
    EXPECT_EQ(data.ToJson(), before);
}

TEST(GameDataCheck, TenThousandSpotEntriesShrinkToTheBoardFirstEntryOfAnIdWinning) {
    GameData data;
    // The ids run from 0 to 39 and each comes up 250 times. The 16 ids from 24 up give 16 * 250 =
    // 4000 entries off the board. The other 6000 cover 24 spots, so 6000 - 24 = 5976 are repeats.
    for (int32_t i = 0; i < 10'000; ++i) data.parkingSpotsData.push_back(Piece(i % 40, i % 40 == 5 ? 3 : 0));
    // Index 45 is the second entry with id 5, as 45 % 40 = 5. Its level differs from the 3 of the
    // first entry, so the last check can tell which of the two was kept.
    data.parkingSpotsData[45].carData.carLevel = 9;  // a later entry of spot 5
    const auto lines = GameDataCheck::Repair(data, kScene);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Record check: 4000 spot entries off the board of 24, dropped",
                                        "Record check: 5976 spot entries that repeat an id, dropped"}));
    ASSERT_EQ(data.parkingSpotsData.size(), 24u);
    for (int32_t i = 0; i < 24; ++i) EXPECT_EQ(data.parkingSpotsData[static_cast<size_t>(i)].spotId, i);
    EXPECT_EQ(data.parkingSpotsData[5].carData.carLevel, 3);
}

// Repeats of a spot must not use up places on the track. The first entry of spot 2 takes the
// single place, its 29 repeats are dropped without being reported as parked, and spot 6 loses its
// racing flag but keeps its piece.
TEST(GameDataCheck, RacersBeyondTheTrackLimitAreParked) {
    GameData data;
    data.maxCarsOnTrack = 1;
    for (int i = 0; i < 30; ++i) data.parkingSpotsData.push_back(Piece(2, 4, true));  // one spot, 30 times
    data.parkingSpotsData.push_back(Piece(6, 4, true));
    const auto lines = GameDataCheck::Repair(data, kScene);
    ASSERT_EQ(data.parkingSpotsData.size(), 2u);
    EXPECT_TRUE(data.parkingSpotsData[0].carData.isRacing);
    EXPECT_FALSE(data.parkingSpotsData[1].carData.isRacing);
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "Record check: spot 6 isRacing true is outside the track's 1 places, repaired to parked",
                  "Record check: 29 spot entries that repeat an id, dropped"}));
    // Counts the restarts in the restore plan as well, since that plan decides which pieces go
    // back on the track.
    int32_t racing = 0;
    for (const auto& step : GameData::PlanParkingSpotRestore(data.parkingSpotsData))
        racing += step.restartsRacing;
    EXPECT_EQ(racing, 1);
}

// Loading goes through the checks: the unlock loop, the pieces and the racers stay within the scene.
TEST(GameDataCheck, LoadingARecordOfHugeValuesStaysWithinTheScene) {
    auto host = std::make_shared<FakeGameDataHost>();  // 8 piece levels
    host->spots.resize(24);
    for (int32_t i = 0; i < 24; ++i) host->spots[static_cast<size_t>(i)].parkingIndex = i;
    // The number 1e20 does not fit the integer field and arrives as 2147483647, as the warning
    // checked below shows. The two entries for spot 0 differ in level, so it is visible which one
    // is loaded.
    auto data = GameData::FromJson(R"({"highestCarLevel": 1e20, "maxCarsOnTrack": 1, "currentCurrencyVal": -5,
        "parkingSpotsData": [
          {"spotId": 0, "isActive": true, "hasCar": true, "carData": {"carLevel": 1000, "isRacing": true}},
          {"spotId": 0, "isActive": true, "hasCar": true, "carData": {"carLevel": 3, "isRacing": true}},
          {"spotId": 1, "isActive": true, "hasCar": true, "carData": {"carLevel": -7, "isRacing": true}}]})");
    ASSERT_TRUE(data);
    engine::LogCapture log;
    std::vector<int32_t> racers;
    // The limits now come from the host: eight piece levels allow 0 to 7, so 1000 becomes 7 and -7
    // becomes 0. Spot 1 is spawned but not listed as a racer, because the record allows one car on
    // the track.
    data->LoadAllData(*host, racers);
    EXPECT_EQ(host->unlockedCars.size(), 8u);
    ASSERT_EQ(host->spawned.size(), 2u);
    EXPECT_EQ(host->spawned[0].carLevel, 7);
    EXPECT_EQ(host->spawned[1].carLevel, 0);
    EXPECT_EQ(racers, std::vector<int32_t>{0});
    EXPECT_EQ(host->currCurrency.coreValue, 0);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Record check: highestCarLevel 2147483647 is outside 0..7"));
}

TEST(GameDataCheck, ARecordThatFailsItsChecksIsNotTurnedIntoText) {
    GameData data;
    // The default record passes its checks, so the checked text must equal the plain text. This
    // also shows that the refusal below comes from the NaN alone.
    EXPECT_EQ(data.ToCheckedJson(kScene), data.ToJson());
    data.currentCurrencyVal = kNaN;
    engine::LogCapture log;
    EXPECT_FALSE(data.ToCheckedJson(kScene));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "currentCurrencyVal nan is outside"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the last save stays"));
}

// The writer keeps the last good file when the live game holds a balance it could not read back.
TEST(GameDataCheck, SavingANaNBalanceKeepsTheOldFile) {
    FreshDataFolder dir;
    engine::World world;
    auto host = std::make_shared<FakeGameDataHost>();
    engine::GameObject* object = world.Create("DataController");
    // The object is inactive while the controller is added and given its host, so the host is
    // already in place when the controller becomes active.
    object->SetActive(false);
    auto* controller = object->AddComponent<DataController>();
    controller->host = host;
    object->SetActive(true);
    host->currCurrency = Quarrystone::Ferrowind::Value(250);
    controller->Save();
    const std::string good = TempFolder::Read(dir / "data.txt");

    host->currCurrency.coreValue = kNaN;
    engine::LogCapture log;
    controller->Save();
    EXPECT_EQ(TempFolder::Read(dir / "data.txt"), good);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not written"));
    // Decrypting and parsing the kept text shows that it is a readable record with the balance of
    // 250, not merely that two reads of the file agree.
    auto kept = GameData::FromJson(EncryptionHelper::Decrypt(good).value());
    ASSERT_TRUE(kept);
    EXPECT_DOUBLE_EQ(kept->currentCurrencyVal, 250);
}

}  // namespace
