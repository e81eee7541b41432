#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Resources.h"
#include "game/board/Car.h"
#include "game/board/ParkingController.h"
#include "game/board/ParkingSpot.h"
#include "game/economy/GameController.h"
#include "game/economy/LevelConfigLoader.h"
#include "game/scenes/LevelDump.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "game/ui/InformationPopupController.h"
#include "tests/support/PointerGestures.h"

// A level scene exactly as the game builds it, driven by pointer events at logical screen points
// through the headless backend, as a player (or the driver) would.
class LevelScene : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        engine::Resources::Clear();
        engine::Resources::SetAssetRoots({MD_BINARY_DIR "/generated", MD_SOURCE_DIR "/assets"});
        hook_ = engine::Log::AddHook([this](const engine::LogLine& line) {
            if (line.text.rfind("Resources:", 0) == 0 && line.level != engine::LogLevel::Info)
                problems_.push_back(line.text);
        });
        ASSERT_TRUE(engine::Resources::LoadAtlases(MD_BINARY_DIR "/generated/art"));
        world.time().targetFrameRate = 30;
        LevelSceneBuilder::Register(world);
        ASSERT_TRUE(world.scenes().LoadSceneImmediate(GetParam()));
        backend.StepFrames(10);
        game = GameController::Instance();
        board = ParkingController::Instance();
        ASSERT_NE(game, nullptr);
        ASSERT_NE(board, nullptr);
    }
    void TearDown() override { engine::Log::RemoveHook(hook_); }

    engine::Vec2 Target(const std::string& name) {
        for (auto& [prefix, resolve] : LevelDump::Targets()) {
            if (name == prefix) return resolve("").value();
            if (name.rfind(prefix + ":", 0) == 0) return resolve(name.substr(prefix.size() + 1)).value();
        }
        ADD_FAILURE() << "no target " << name;
        return {};
    }
    void Tap(const std::string& name) { PointerGestures::Tap(backend, Target(name)); }
    void Drag(const std::string& from, const std::string& to) {
        PointerGestures::Drag(backend, Target(from), Target(to));
    }
    int CarsOnBoard() const { return board->GetCarCount(); }
    Car* CarOn(int spot) const { return board->GetParkingSpotById(spot)->CurrCar(); }

    engine::World world;
    engine::HeadlessBackend backend{world};
    GameController* game = nullptr;
    ParkingController* board = nullptr;
    std::vector<std::string> problems_;
    int hook_ = 0;
};

// The second level hands out free pieces on a first visit, so play is checked on the first.
class LevelScenePlay : public LevelScene {};

TEST_P(LevelScene, StartsWithFourOfAtLeastTwentyFourSpotsVisible) {
    LevelDump::Json spots = LevelDump::Spots();
    ASSERT_GE(spots.size(), 24u);
    for (size_t i = 0; i < spots.size(); ++i) {
        EXPECT_EQ(spots[i]["ParkingIndex"], static_cast<int>(i));
        EXPECT_EQ(spots[i]["visible"], i < 4) << "spot " << i;
    }
    EXPECT_EQ(LevelDump::Economy()["CurrCurrency"]["text"], "1,000");
}

TEST_P(LevelScenePlay, TwoBoughtPiecesMergeIntoOneLevelOnePieceWithOneExperience) {
    Tap("BuyButton");
    Tap("BuyButton");
    backend.StepSeconds(1.5);
    ASSERT_EQ(CarsOnBoard(), 2);
    EXPECT_EQ(game->carsBought[0], 2);

    Drag("spot:1", "spot:0");
    backend.StepSeconds(1);
    EXPECT_EQ(CarsOnBoard(), 1);
    ASSERT_NE(CarOn(0), nullptr);
    EXPECT_EQ(CarOn(0)->CarLevel(), 1);
    EXPECT_EQ(game->CurrExp(), 1);
    // The picture follows the level.
    EXPECT_EQ(CarOn(0)->GetCarSprite(), game->GetIsoSprite(1));
}

TEST_P(LevelScenePlay, DropOnTheSellButtonSellsForHalfTheShopPrice) {
    Tap("BuyButton");
    Tap("BuyButton");
    backend.StepSeconds(3);  // the purchases are counted out of the balance
    Quarrystone::Ferrowind::Value before = game->CurrCurrency() + game->CurrencyToAdd();
    Quarrystone::Ferrowind::Value expected = before + game->GetShopCarPrice(0) / 2;

    Drag("spot:1", "sell");
    backend.StepSeconds(0.5);
    EXPECT_EQ(CarsOnBoard(), 1);
    EXPECT_EQ(CarOn(1), nullptr);
    EXPECT_NEAR((game->CurrCurrency() + game->CurrencyToAdd()).value(), expected.value(), 1e-6);
}

TEST_P(LevelScenePlay, SellingTheLastPieceIsRefusedOnTheToast) {
    Tap("BuyButton");
    backend.StepSeconds(1.5);
    Drag("spot:0", "sell");
    EXPECT_EQ(CarsOnBoard(), 1);
    LevelDump::Json toast = LevelDump::Toast();
    EXPECT_EQ(toast["IsActive"], true);
    EXPECT_EQ(toast["cantSellMessage"], "Can't sell your last Fish");
}

TEST_P(LevelScene, EverySpriteTheSceneAsksForIsInTheAtlas) {
    // Pictures set later by the game (per level) are checked from the level table.
    auto config = LevelConfigLoader::ForScene(MD_SOURCE_DIR "/assets", GetParam()).config;
    ASSERT_TRUE(config);
    std::vector<std::string> names = config->showlevelSprite;
    names.push_back(config->shadowSprite);
    names.push_back(config->unlockArea);
    for (const CarLevelData& car : config->cars)
        for (const std::string* name : {&car.isoSprite, &car.topSprite, &car.levelSprite, &car.buySprite})
            names.push_back(*name);
    for (const std::string& name : names) EXPECT_TRUE(engine::Resources::HasSprite(name)) << name;

    // Everything the builder and a round of play asked for was found: no warning, no error.
    Tap("BuyButton");
    Tap("BuyButton");
    backend.StepSeconds(1.5);
    Drag("spot:1", "spot:0");
    backend.StepSeconds(1);
    EXPECT_TRUE(problems_.empty()) << problems_.front();
}

// Writes the screens a reviewer looks at when MD_SCREENSHOT_DIR names a folder.
TEST_P(LevelScene, Screenshots) {
    const char* dir = std::getenv("MD_SCREENSHOT_DIR");
    if (!dir) GTEST_SKIP() << "set MD_SCREENSHOT_DIR to write screenshots";
    std::string prefix = std::string(dir) + "/" + GetParam();
    backend.Screenshot(prefix + "_start.png");
    for (int i = 0; i < 4; ++i) Tap("BuyButton");
    backend.StepFrames(4);
    backend.Screenshot(prefix + "_buying.png");
    backend.StepSeconds(1.5);
    engine::Vec2 a = Target("spot:1"), b = Target("spot:0");
    backend.PointerDown(a);
    backend.StepFrames(1);
    for (int i = 1; i <= 4; ++i) {
        backend.PointerMove(engine::Lerp(a, b, i / 8.0f));
        backend.StepFrames(1);
    }
    backend.Screenshot(prefix + "_dragging.png");
    backend.PointerMove(b);
    backend.StepFrames(2);
    backend.PointerUp(b);
    backend.StepSeconds(0.2);
    backend.Screenshot(prefix + "_merging.png");
    backend.StepSeconds(1);
    backend.Screenshot(prefix + "_unlock.png");
    Tap("BuyButton");
    backend.StepSeconds(1);
    Drag("spot:2", "spot:3");  // the second merge levels the player up
    backend.StepSeconds(1.5);
    backend.Screenshot(prefix + "_levelup.png");
    Drag("spot:0", "track");
    backend.StepFrames(3);
    backend.Screenshot(prefix + "_toast.png");
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelScene, ::testing::Values("Main", "A2_Main"));

INSTANTIATE_TEST_SUITE_P(FirstLevel, LevelScenePlay, ::testing::Values("Main"));
