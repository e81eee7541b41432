#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Json.h"
#include "engine/render/Resources.h"
#include "game/board/ParkingController.h"
#include "game/board/RaceController.h"
#include "game/level/GameController.h"
#include "game/persistence/EncryptionHelper.h"
#include "game/persistence/GameData.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "tests/support/FrameTime.h"
#include "tests/support/ReturningPlayer.h"
#include "tests/support/TempFolder.h"

// Saves edited by hand (or damaged) with values the first level cannot hold, restored by the real
// scene: the scene stays within its table, board and track, and what it writes back loads as it is.
namespace {

constexpr GameDataLimits kScene{30, 24, 10};

// The level tables must be found before the returning player's save is written.
struct AssetRoots {
    AssetRoots() { engine::Resources::SetAssetRoots({MD_BINARY_DIR "/generated", MD_SOURCE_DIR "/assets"}); }
};

class LoadedRecord : public testing::Test {
  protected:
    std::string SavePath() const { return engine::Application::persistentDataPath() + "/data.txt"; }

    engine::OrderedJson Saved() const {
        return *engine::Json::Parse(EncryptionHelper::Decrypt(TempFolder::Read(SavePath())).value()).value;
    }
    void Edit(const std::function<void(engine::OrderedJson&)>& edit) {
        engine::OrderedJson record = Saved();
        edit(record);
        TempFolder::Write(SavePath(), EncryptionHelper::Encrypt(engine::Json::Pretty(record)));
    }
    static engine::OrderedJson RacingPiece(int spotId, double level) {
        return {{"spotId", spotId},
                {"isActive", true},
                {"hasCar", true},
                {"currentCar", {{"instanceID", 0}}},
                {"carData", {{"carLevel", level}, {"isRacing", true}, {"isWrapped", false}}}};
    }
    // Starts the scene on the edited save, plays `seconds` and quits (which saves).
    void PlayAndQuit(double seconds) {
        engine::World world;
        LevelSceneBuilder::Register(world);
        ASSERT_TRUE(world.scenes().LoadSceneImmediate("Main"));
        for (double t = 0; t < seconds; t += kFrame) world.Step(kFrame);
        game = GameController::Instance();
        ASSERT_NE(game, nullptr);
        balance = game->CurrCurrency().coreValue;
        racers = RaceController::Instance()->CurrCarsOnTrack();
        objects = world.objects().size();
        world.SendApplicationQuit();
    }
    // What the scene wrote back needs no repair.
    void ExpectTheWrittenSaveIsSound() {
        auto written = GameData::FromJson(engine::Json::Compact(Saved()));
        ASSERT_TRUE(written);
        EXPECT_EQ(written->Validate(kScene), std::vector<std::string>{});
        EXPECT_TRUE(std::isfinite(written->currentCurrencyVal));
    }

    AssetRoots roots;
    ReturningPlayer player{"Main"};
    engine::LogCapture log;
    GameController* game = nullptr;
    double balance = 0;
    int racers = 0;
    size_t objects = 0;
};

// Once a level-1000 racing piece made the balance NaN, which was written as null and made the
// next start keep the whole save aside.
TEST_F(LoadedRecord, ALevelThousandRacingPieceBecomesTheTopLevelAndTheBalanceStaysANumber) {
    Edit([](engine::OrderedJson& r) {
        r["maxCarsOnTrack"] = 1;
        r["parkingSpotsData"][0] = RacingPiece(0, 1000);
    });
    PlayAndQuit(8);
    EXPECT_TRUE(std::isfinite(balance));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Record check: spot 0 carLevel 1000 is outside 0..29"));
    EXPECT_EQ(Saved()["parkingSpotsData"][0]["carData"]["carLevel"], 29);
    ExpectTheWrittenSaveIsSound();
}

TEST_F(LoadedRecord, AHugeHighestLevelStartsAtOnce) {
    Edit([](engine::OrderedJson& r) { r["highestCarLevel"] = 2147483647; });
    PlayAndQuit(1);
    EXPECT_EQ(Saved()["highestCarLevel"], 29);
    ExpectTheWrittenSaveIsSound();
}

// Once 10,000 entries built 110,545 objects, and one racing spot listed 30 times put 10 racers on
// a track of one place.
TEST_F(LoadedRecord, TenThousandSpotEntriesAndARepeatedRacerStayWithinTheBoardAndTrack) {
    size_t freshObjects = 0;
    {
        engine::World world;
        LevelSceneBuilder::Register(world);
        ASSERT_TRUE(world.scenes().LoadSceneImmediate("Main"));
        world.Step(kFrame);
        freshObjects = world.objects().size();
    }
    Edit([](engine::OrderedJson& r) {
        r["maxCarsOnTrack"] = 1;
        auto& spots = r["parkingSpotsData"];
        spots = engine::OrderedJson::array();
        for (int i = 0; i < 30; ++i) spots.push_back(RacingPiece(3, 2));
        for (int i = 0; i < 10'000; ++i) spots.push_back(RacingPiece(4 + i % 40, -7));
    });
    PlayAndQuit(2);
    EXPECT_LE(racers, 1);
    EXPECT_LT(objects, 2 * freshObjects) << "once 110,545 objects";
    EXPECT_EQ(Saved()["parkingSpotsData"].size(), 24u);
    ExpectTheWrittenSaveIsSound();
}

TEST_F(LoadedRecord, NegativeBalanceAndLevelsAreRepairedAndLogged) {
    Edit([](engine::OrderedJson& r) {
        r["currentCurrencyVal"] = -500;
        r["currentLevel"] = -4;
        r["parkingSpotsData"][0] = RacingPiece(0, -7);
    });
    PlayAndQuit(1);
    EXPECT_GE(balance, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Record check: currentCurrencyVal -500 is outside"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Record check: currentLevel -4 is outside 1..10000"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Record check: spot 0 carLevel -7 is outside 0..29"));
    ExpectTheWrittenSaveIsSound();
}

}  // namespace
