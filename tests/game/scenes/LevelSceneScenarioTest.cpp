#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/economy/LevelConfigLoader.h"
#include "game/ui/InformationPopupController.h"
#include "tests/game/scenes/LevelSceneHarness.h"
#include "tests/support/CaseNames.h"
#include "tests/support/ReturningPlayer.h"

class LevelScene : public ::testing::TestWithParam<const char*>, protected LevelSceneHarness {
  protected:
    void SetUp() override { Load(GetParam()); }
    void TearDown() override { Unload(); }
};

// The second level hands out free pieces on a first visit, so play is checked on the first.
class LevelScenePlay : public LevelScene {};

// Later play on the first level: the save of a player who has watched the tutorial.
class ReturningPlayerPlay : public LevelScene {
  protected:
    void SetUp() override {
        UseGameAssets();
        player_.emplace(GetParam());
        LevelScene::SetUp();
    }
    std::optional<ReturningPlayer> player_;
};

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

TEST_P(ReturningPlayerPlay, DropOnTheSellButtonSellsForHalfTheShopPrice) {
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

// A racer passing under the start as the player lets go is not where the piece was dropped: the
// drop still goes to the start (a trigger the drop cannot act on stole it, and the piece went home).
TEST_P(ReturningPlayerPlay, APieceDroppedOnTheStartRacesWhileSomethingElsePassesUnderIt) {
    Tap("BuyButton");
    backend.StepSeconds(1.5);
    ASSERT_NE(CarOn(0), nullptr);
    engine::GameObject* passing = world.Create("PassingRacer");
    passing->transform()->position(game->StartObject()->transform()->position());
    auto* body = passing->AddComponent<engine::BoxCollider2D>();
    body->isTrigger = true;
    body->size = {3, 3};
    Drag("spot:0", "track");
    backend.StepSeconds(0.3);
    EXPECT_TRUE(CarOn(0)->IsRacing()) << "the drop went to what passed under the start";
}

TEST_P(ReturningPlayerPlay, SellingTheLastPieceIsRefusedOnTheToast) {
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

// The screens of later play, on both levels.
class ReturningPlayerScreens : public ReturningPlayerPlay {};

// Writes the screens a reviewer looks at when MD_SCREENSHOT_DIR names a folder.
TEST_P(ReturningPlayerScreens, Screenshots) {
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

INSTANTIATE_TEST_SUITE_P(Levels, LevelScene, ::testing::Values("Main", "A2_Main"), CaseNames::ByText);

INSTANTIATE_TEST_SUITE_P(FirstLevel, LevelScenePlay, ::testing::Values("Main"), CaseNames::ByText);
INSTANTIATE_TEST_SUITE_P(FirstLevel, ReturningPlayerPlay, ::testing::Values("Main"), CaseNames::ByText);
INSTANTIATE_TEST_SUITE_P(Levels, ReturningPlayerScreens, ::testing::Values("Main", "A2_Main"),
                         CaseNames::ByText);
