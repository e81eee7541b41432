/*
 * Steps a world without a window and checks what the backend passes on to it: frame time, focus
 * and pause changes, quitting, pointer input and screenshots. The fixture joins a World to a
 * HeadlessBackend, and a recorder component writes the lifecycle calls it receives into a list
 * that the tests compare. Nothing advances until StepFrames, StepSeconds or a Runner is called, so
 * the tests decide exactly how many frames pass. The screenshot test uses a separate fixture that
 * has rendering set up.
 */
#include "engine/backend/HeadlessBackend.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/backend/Runner.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/render/RenderSceneFixture.h"
#include "tests/support/LifecycleRecorder.h"

using namespace engine;

namespace {

// Ends the run after a number of frames, as a game asking to quit would.
class QuitAfterFrames : public Component {
  public:
    // Counted down before it is compared with zero, so 5 quits in the fifth Update, while the
    // starting -1 moves away from zero and lets a run reach its frame limit.
    int frames = -1;
    void Update() override {
        if (--frames == 0) Application::Quit();
    }
};

// The quit request, the virtual clock and the recorder's log pointer are static and would leak
// into later tests, hence the resets on both sides.
class HeadlessBackendTest : public ::testing::Test {
  protected:
    void SetUp() override { Application::ClearQuitRequest(); }
    void TearDown() override {
        // The list is declared after the world and so destroyed before it; the pointer is cleared
        // here while the list still exists.
        LifecycleRecorder::log = nullptr;
        Application::ClearQuitRequest();
        Clock::UseRealClock();
    }
    // The application events the recorder heard, in order.
    std::vector<std::string> AppEvents() const {
        std::vector<std::string> out;
        for (const std::string& call : calls)
            for (const char* event : {".Focus", ".Pause", ".Quit"})
                if (call.find(event) != std::string::npos) out.push_back(call);
        return out;
    }
    void Record() {
        LifecycleRecorder::log = &calls;
        world.Create("app")->AddComponent<LifecycleRecorder>();
    }

    World world;
    HeadlessBackend backend{world};
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(HeadlessBackendTest, FramesAreFixedStepsOfTheTargetRateAndMoveTheVirtualClock) {
    world.time().targetFrameRate = 30;
    Clock::UseVirtualClock(DateTime::FromUnixSeconds(1'700'000'000));
    DateTime before = Clock::UtcNow();
    // At 30 frames a second, 90 frames make 3 seconds, both in world time and on the virtual
    // clock.
    EXPECT_EQ(backend.StepFrames(90), 90);
    EXPECT_EQ(world.time().frameCount, 90);
    EXPECT_NEAR(world.time().time, 3.0, 1e-4);
    EXPECT_NEAR(Clock::UtcNow().SecondsSince(before), 3.0, 1e-3);
    EXPECT_EQ(backend.StepSeconds(1.0), 30);
}

TEST_F(HeadlessBackendTest, FocusAndPauseReachComponentsOncePerChange) {
    Record();
    backend.SetFocus(false);
    // Repeats the state already set, so five calls must yield four events.
    backend.SetFocus(false);
    backend.SetPause(true);
    backend.SetPause(false);
    backend.SetFocus(true);
    EXPECT_EQ(AppEvents(),
              (std::vector<std::string>{"app.Focus0", "app.Pause1", "app.Pause0", "app.Focus1"}));
}

TEST_F(HeadlessBackendTest, QuitTellsComponentsOnceAndStopsFrames) {
    Record();
    backend.StepFrames(2);
    backend.Quit();
    backend.Quit();
    EXPECT_EQ(AppEvents(), std::vector<std::string>{"app.Quit"});
    EXPECT_FALSE(backend.running());
    // After quitting, stepping reports 0 frames and the frame count stays at the 2 made before.
    EXPECT_EQ(backend.StepFrames(5), 0);
    EXPECT_EQ(world.time().frameCount, 2);
}

TEST_F(HeadlessBackendTest, RunnerRunsUntilTheGameQuitsOrTheFrameLimit) {
    Record();
    auto* quit = world.Create("quitter")->AddComponent<QuitAfterFrames>();
    Runner runner(backend);
    // The first run ends at its limit without a quit; the second has no limit and ends by the
    // component's request, which accounts for the single Quit event.
    EXPECT_EQ(runner.Run(10), 10);
    quit->frames = 5;
    EXPECT_EQ(runner.Run(), 5);
    EXPECT_EQ(AppEvents(), std::vector<std::string>{"app.Quit"});
}

TEST_F(HeadlessBackendTest, PointerEventsReachInputAtLogicalPoints) {
    backend.PointerDown({100, 200});
    backend.StepFrames(1);
    Input& input = world.Get<Input>();
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_EQ(input.mousePosition(), Vec2(100, 200));
    backend.PointerMove({120, 260});
    // Move and release are both queued before one step, so that single frame must show the button
    // as released and no longer held.
    backend.PointerUp({120, 260});
    backend.StepFrames(1);
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));
}

namespace {
class HeadlessScreenshotTest : public testing_support::RenderSceneTest {};
}  // namespace

TEST_F(HeadlessScreenshotTest, ScreenshotWithoutAWindowDrawsTheScene) {
    HeadlessBackend backend(world);
    AddSprite("red", "test/red", {0, 0, 0});
    backend.StepFrames(3);
    EXPECT_EQ(render().framesPresented(), 0);  // nothing is drawn unless asked
    // The process id in the name keeps test processes running side by side from overwriting each
    // other's picture.
    std::string path =
        (std::filesystem::temp_directory_path() / ("md_headless_shot_" + std::to_string(::getpid()) + ".png"))
            .string();
    ASSERT_TRUE(backend.Screenshot(path));
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(testing_support::PixelAt(shot, 270, 480), 0xff0000u);
    SDL_FreeSurface(shot);
    std::filesystem::remove(path);
}
