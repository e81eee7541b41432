/*
 * Checks how the splash overlay leaves the screen and how the camera adapts to the window shape.
 * The splash tests load scenes and step frames, because the fade begins once the awaited scene is
 * there; the camera test builds bare objects and varies the window size, which is shared beyond
 * one world.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "game/scenes/CameraController.h"
#include "game/scenes/SplashScreenHelper.h"
#include "tests/game/lifecycle/LifecycleFixture.h"

class StartUpScreens : public LifecycleFixture {
  protected:
    SplashScreenHelper* Splash() const { return world->FindObjectOfType<SplashScreenHelper>(true); }
};

TEST_F(StartUpScreens, TheSplashFadesOutOnceMainHasLoaded) {
    StartGame();  // the splash scene, then "Main"
    SplashScreenHelper* splash = Splash();
    ASSERT_NE(splash, nullptr) << "the overlay survives the switch to Main";
    const float alpha = splash->canvasGroup->alpha;
    EXPECT_LT(alpha, 1);
    EXPECT_GT(alpha, 0);
    // The cast drops a part frame, so two extra frames carry the time past 0.6 s.
    Step(static_cast<int>(0.6f / kFrame) + 2);
    EXPECT_EQ(Splash(), nullptr);
}

TEST_F(StartUpScreens, ASplashWaitingForASceneThatNeverLoadsStaysUp) {
    world = std::make_unique<engine::World>();
    GameScenes::RegisterAll(*world);
    world->scenes().Register("Other", 5, [](engine::World&) {});
    ASSERT_TRUE(world->scenes().LoadSceneImmediate(GameScenes::kSplashScene));
    // No scene is registered under this name, so the wait cannot end.
    Splash()->sceneToWaitFor = "Nowhere";
    Step(60);
    ASSERT_NE(Splash(), nullptr);
    EXPECT_EQ(Splash()->canvasGroup->alpha, 1);
    EXPECT_TRUE(Splash()->AndroidObject->activeSelf());
    EXPECT_FALSE(Splash()->IOSObjectIPhone->activeSelf());
}

TEST_F(StartUpScreens, TheCameraFitsOnlyTheTallPhoneScreen) {
    world = std::make_unique<engine::World>();
    struct Case {
        int w, h;
        float size;
    };
    // The first case is about 2.17 times as tall as wide and gets 5.8; 1920 / 1080 is about 1.78
    // and keeps 3, as does the tall size turned sideways.
    for (Case c : {Case{1125, 2436, 5.8f}, Case{1080, 1920, 3}, Case{2436, 1125, 3}}) {
        engine::Screen::SetWindowPixels(c.w, c.h);
        engine::GameObject* object = world->Create("Main Camera");
        // Kept inactive until the starting size is set, so the controller wakes to a complete
        // camera.
        object->SetActive(false);
        auto* camera = object->AddComponent<engine::Camera>();
        camera->orthographicSize = 3;
        object->AddComponent<CameraController>();
        object->SetActive(true);
        EXPECT_EQ(camera->orthographicSize, c.size) << c.w << "x" << c.h;
    }
    // The window size outlives this world, so it is put back for later tests.
    engine::Screen::SetWindowPixels(engine::Screen::kLogicalWidth, engine::Screen::kLogicalHeight);
}
