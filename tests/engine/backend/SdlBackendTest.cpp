/*
 * Runs the windowed backend on real SDL events and checks their effect on the game: window pixels
 * become logical points, and window events become focus, pause and quit calls. Most tests push
 * events into SDL's queue and then call RunFrame, which drains it, so nothing can be expected
 * before that call. The remaining tests compare the drawn picture with the headless one and follow
 * the letterbox as the window changes size.
 */
#include "engine/backend/SdlBackend.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSceneFixture.h"

using namespace engine;
using testing_support::PixelAt;

namespace {

// Counts only losses of focus and starts of a pause; the return from either is not counted.
class Quitter : public Component {
  public:
    int quits = 0, focusLost = 0, pauses = 0;
    void OnApplicationQuit() override { ++quits; }
    void OnApplicationFocus(bool f) override { focusLost += f ? 0 : 1; }
    void OnApplicationPause(bool p) override { pauses += p ? 1 : 0; }
};

// Runs with SDL's dummy video driver: a real window object without a display.
class SdlBackendTest : public testing_support::RenderSceneTest {
  protected:
    void TearDown() override {
        // The window size lives in static Screen state, so the logical size is put back for the
        // tests that follow.
        Screen::SetWindowPixels(Screen::kLogicalWidth, Screen::kLogicalHeight);
        RenderSceneTest::TearDown();
    }
    // x and y are window pixels, bars included. SDL_Event is a union, so only the member that
    // matches the type is filled in, with the id of the backend's own window.
    void PushMouse(SdlBackend& b, Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(b.window());
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.windowID = SDL_GetWindowID(b.window());
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    void PushWindow(SdlBackend& b, Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(b.window());
        e.window.event = event;
        SDL_PushEvent(&e);
    }
};

}  // namespace

TEST_F(SdlBackendTest, MousePressesBecomeLogicalPointsThroughTheLetterbox) {
    // A landscape window: scale 1.125, bars of 656.25 pixels left and right.
    SdlBackend backend(world, 1920, 1080);
    ASSERT_TRUE(backend.ok());
    EXPECT_EQ(Screen::windowPixelWidth(), 1920);
    // The window's centre must give the logical centre: (960 - 656.25) / 1.125 = 270 and 540 /
    // 1.125 = 480.
    PushMouse(backend, SDL_MOUSEBUTTONDOWN, 960, 540);
    ASSERT_TRUE(backend.RunFrame());
    Input& input = world.Get<Input>();
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_NEAR(input.mousePosition().x, 270, 0.01);
    EXPECT_NEAR(input.mousePosition().y, 480, 0.01);
    // Just inside the left bar's edge: (665 - 656.25) / 1.125 = 7.78 across and 18 / 1.125 = 16
    // down.
    PushMouse(backend, SDL_MOUSEMOTION, 656 + 9, 18);
    PushMouse(backend, SDL_MOUSEBUTTONUP, 656 + 9, 18);
    backend.RunFrame();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_NEAR(input.mousePosition().x, 7.78f, 0.01);
    EXPECT_NEAR(input.mousePosition().y, 16, 0.01);
}

TEST_F(SdlBackendTest, WindowEventsBecomeFocusPauseAndQuit) {
    auto* app = world.Create("app")->AddComponent<Quitter>();
    SdlBackend backend(world, 540, 960);
    ASSERT_TRUE(backend.ok());
    PushWindow(backend, SDL_WINDOWEVENT_FOCUS_LOST);
    backend.RunFrame();
    EXPECT_EQ(app->focusLost, 1);
    // Both events are handled in one frame, so the pause is counted although the backend has
    // already resumed by the time it is asked.
    PushWindow(backend, SDL_WINDOWEVENT_MINIMIZED);
    PushWindow(backend, SDL_WINDOWEVENT_RESTORED);
    backend.RunFrame();
    EXPECT_EQ(app->pauses, 1);
    EXPECT_FALSE(backend.paused());
    PushWindow(backend, SDL_WINDOWEVENT_CLOSE);
    // The frame that handles the close reports it by returning false.
    EXPECT_FALSE(backend.RunFrame());
    EXPECT_EQ(app->quits, 1);
    EXPECT_FALSE(backend.running());
}

TEST_F(SdlBackendTest, SpaceKeyIsFedAsAKeyPress) {
    SdlBackend backend(world, 540, 960);
    ASSERT_TRUE(backend.ok());
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_SPACE;
    // Handed over directly, without passing through SDL's queue; the press is read after the next
    // frame.
    backend.HandleEvent(e);
    backend.RunFrame();
    EXPECT_TRUE(world.Get<Input>().GetKeyDown(Key::Space));
}

TEST_F(SdlBackendTest, WindowFramesArePresentedAndScreenshotsMatchHeadless) {
    AddSprite("red", "test/red", {0, 0, 0});
    AddSprite("blue", "test/blue", {-1.2f, 3, 0});
    // Copied so that later drawing cannot change it. The copy belongs to this test and is freed at
    // the end, unlike the surface Frame returns.
    SDL_Surface* headless = SDL_DuplicateSurface(Frame());
    // A window of another size and shape than the 540 by 960 picture, which must not affect the
    // screenshot.
    SdlBackend backend(world, 700, 900);
    ASSERT_TRUE(backend.ok());
    backend.RunFrame();
    backend.RunFrame();
    EXPECT_EQ(render().framesPresented(), 2);
    SDL_Surface* windowed = Frame();
    ASSERT_EQ(headless->w, windowed->w);
    int differing = 0;
    // Every seventh pixel in both directions is enough: 138 rows of 78 samples.
    for (int y = 0; y < 960; y += 7)
        for (int x = 0; x < 540; x += 7) differing += PixelAt(headless, x, y) != PixelAt(windowed, x, y);
    EXPECT_EQ(differing, 0);
    SDL_FreeSurface(headless);
}

TEST_F(SdlBackendTest, ResizingTheWindowMovesTheLetterbox) {
    SdlBackend backend(world, 540, 960);
    ASSERT_TRUE(backend.ok());
    SDL_SetWindowSize(backend.window(), 1080, 2400);  // taller than 9:16: bars above and below
    backend.RunFrame();
    EXPECT_EQ(Screen::windowPixelHeight(), 2400);
    // The width sets the scale, 1080 / 540 = 2, so the picture is 1920 high and (2400 - 1920) / 2
    // = 240 remains for each bar.
    EXPECT_NEAR(Screen::letterbox().y, 240, 1e-3);
    // 20 pixels below the bar at scale 2 is logical y 10.
    PushMouse(backend, SDL_MOUSEBUTTONDOWN, 540, 240 + 20);
    backend.RunFrame();
    EXPECT_NEAR(world.Get<Input>().mousePosition().y, 10, 0.01);
}
