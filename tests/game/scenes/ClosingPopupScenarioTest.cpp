// A popup playing its closing animation is still drawn but no longer covers the board: a piece
// dragged under it at once merges, as the board is free again.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Transform.h"
#include "engine/platform/Settings.h"
#include "game/board/ParkingController.h"
#include "game/level/LevelPopupController.h"
#include "game/rewards/ImprovedRateUsPrompt.h"
#include "game/scenes/LevelDump.h"
#include "tests/game/scenes/LevelSceneHarness.h"
#include "tests/support/ReturningPlayer.h"

namespace {

class ClosingPopup : public ::testing::Test, protected LevelSceneHarness {
  protected:
    void SetUp() override {
        UseGameAssets();
        player_.emplace("Main");
        engine::Settings::SetInt(ImprovedRateUsPrompt::kShownKey, 1);
        Load("Main");
    }
    void TearDown() override { Unload(); }
    std::optional<ReturningPlayer> player_;
};

TEST_F(ClosingPopup, LetsADragThroughToTheBoardWhileItsClosingAnimationPlays) {
    Tap("BuyButton");
    Tap("BuyButton");
    backend.StepSeconds(1.5);  // both pieces have landed
    ASSERT_NE(CarOn(0), nullptr);
    ASSERT_NE(CarOn(1), nullptr);
    game->CurrLevel(game->CurrLevel() + 1);
    backend.StepSeconds(1);
    ASSERT_TRUE(LevelPopupController::Instance()->IsActive());
    engine::Transform* close = LevelPopupController::Instance()->transform()->Find("Panel/CloseButton");
    ASSERT_NE(close, nullptr);
    TapAt(LevelDump::ScreenPointOf(close->gameObject()).value());
    backend.StepFrames(1);  // the popup is still on screen, fading out
    ASSERT_TRUE(LevelPopupController::Instance()->gameObject()->activeInHierarchy());
    Drag("spot:1", "spot:0");
    backend.StepSeconds(1);
    ASSERT_NE(CarOn(0), nullptr);
    EXPECT_EQ(CarOn(0)->CarLevel(), 1);
    EXPECT_EQ(CarOn(1), nullptr);
}

}  // namespace
