/*
 * Compares screen rectangles in the running game: the buttons on one side, the track's indicators
 * and the start marker on the other, with no pair allowed to overlap. The saved progress is
 * written first, then the world is built and stepped from the start scene into the level, and only
 * then are the rectangles read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/RaceController.h"
#include "game/board/TrackLimitIndicator.h"
#include "game/level/GameController.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/ReturningPlayer.h"

// A player with two levels open sees the level buttons down the left edge; the start marker and
// the track's sign, arrows and count stay clear of them.
TEST(LevelButtonsLayout, LeaveTheStartMarkerAndTheTrackSignArrowsAndCountInSight) {
    engine::Resources::Clear();
    engine::Resources::SetAssetRoots({MD_BINARY_DIR "/generated", MD_SOURCE_DIR "/assets"});
    ASSERT_TRUE(engine::Resources::LoadAtlases(MD_BINARY_DIR "/generated/art"));
    ReturningPlayer player("Main");
    // Written before the scene loads, so the level starts with both levels already open.
    engine::Settings::SetInt("UnlockedLevel_0", 1);
    engine::Settings::SetInt("UnlockedLevel_1", 1);
    engine::Settings::SetInt("LevelManagerSaveExistsKey", 1);
    engine::World world;
    world.time().targetFrameRate = 30;
    engine::HeadlessBackend backend(world);
    GameScenes::RegisterAll(world);
    ASSERT_TRUE(world.scenes().LoadSceneImmediate(GameScenes::kStartScene));
    backend.StepSeconds(3);
    ASSERT_NE(GameController::Instance(), nullptr);
    // The highest limit is set so the track's indicators are checked in that state; the two frames
    // after it let the change reach the layout.
    RaceController::Instance()->MaxCarsOnTrack(RaceController::kMaxTrackLimit);
    backend.StepFrames(2);

    std::vector<engine::RectF> buttons;
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* button = world.Find("LevelButton" + std::to_string(i));
        ASSERT_NE(button, nullptr) << i;
        buttons.push_back(button->GetComponent<engine::RectTransform>()->screenRect());
    }
    TrackLimitIndicator* indicator = TrackLimitIndicator::Instance();
    std::vector<engine::RectF> track{indicator->bonusEarningsSign->rectTransform()->screenRect(),
                                     RaceController::Instance()->trackLimit->rectTransform()->screenRect()};
    for (const auto& arrow : indicator->arrows) track.push_back(arrow->rectTransform()->screenRect());
    // The start marker and the arrow over it, where pieces are dropped to race.
    engine::Vec2 start = engine::Camera::main()->WorldToScreenPoint(
        GameController::Instance()->StartObject()->transform()->position());
    // The marker has no rectangle of its own here, so one is built around its screen point: 30 to
    // each side, from 55 before it to 45 past it in y.
    track.push_back({start.x - 30, start.y - 55, 60, 100});
    for (const engine::RectF& b : buttons)
        for (const engine::RectF& t : track)
            EXPECT_FALSE(b.x < t.x + t.w && t.x < b.x + b.w && b.y < t.y + t.h && t.y < b.y + b.h)
                << "a level button at y " << b.y << " covers the track's indicator at y " << t.y;
    if (const char* dir = std::getenv("MD_SCREENSHOT_DIR"))
        backend.Screenshot(std::string(dir) + "/Main_level_buttons.png");
}
