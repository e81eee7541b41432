#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "tests/support/CaseNames.h"

using namespace engine;

namespace {

struct WindowCase {
    const char* what;
    int w, h;
    float scale, barX, barY;
};

void PrintTo(const WindowCase& c, std::ostream* out) {
    *out << c.what << " window " << c.w << "x" << c.h;
}

class LetterboxTest : public ::testing::TestWithParam<WindowCase> {
  protected:
    void TearDown() override { Screen::SetWindowPixels(Screen::kLogicalWidth, Screen::kLogicalHeight); }
};

}  // namespace

TEST_P(LetterboxTest, WindowPointsMapToTheWorldThroughTheLetterbox) {
    const WindowCase& c = GetParam();
    Screen::SetWindowPixels(c.w, c.h);
    Screen::Letterbox lb = Screen::letterbox();
    EXPECT_NEAR(lb.scale, c.scale, 1e-4);
    EXPECT_NEAR(lb.x, c.barX, 1e-3);
    EXPECT_NEAR(lb.y, c.barY, 1e-3);

    World world;
    GameObject* cam = world.Create("Main Camera");
    cam->transform()->position({1, 2, -10});
    Camera* camera = cam->AddComponent<Camera>();

    // The window's centre is the camera's position; the logical top-left corner is the view's corner.
    Vec3 centre = camera->ScreenToWorldPoint(Screen::WindowToLogical({c.w * 0.5f, c.h * 0.5f}));
    EXPECT_NEAR(centre.x, 1, 1e-4);
    EXPECT_NEAR(centre.y, 2, 1e-4);
    Vec3 corner = camera->ScreenToWorldPoint(Screen::WindowToLogical({c.barX, c.barY}));
    EXPECT_NEAR(corner.x, 1 - 2.7f, 1e-3);
    EXPECT_NEAR(corner.y, 2 + 4.8f, 1e-3);

    // A world point survives the round trip to window pixels and back.
    Vec3 p{-0.75f, 3.25f, 0};
    Vec2 window = Screen::LogicalToWindow(camera->WorldToScreenPoint(p));
    Vec3 back = camera->ScreenToWorldPoint(Screen::WindowToLogical(window));
    EXPECT_NEAR(back.x, p.x, 1e-4);
    EXPECT_NEAR(back.y, p.y, 1e-4);

    // A point in a bar lies outside the logical screen.
    if (c.barX > 1) {
        EXPECT_FALSE(Screen::Contains(Screen::WindowToLogical({c.barX * 0.5f, c.h * 0.5f})));
    }
    if (c.barY > 1) {
        EXPECT_FALSE(Screen::Contains(Screen::WindowToLogical({c.w * 0.5f, c.barY * 0.5f})));
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, LetterboxTest,
                         ::testing::Values(WindowCase{"exact", 540, 960, 1, 0, 0},
                                           WindowCase{"double", 1080, 1920, 2, 0, 0},
                                           // wider than 9:16: bars left and right
                                           WindowCase{"landscape", 1920, 1080, 1.125f, 656.25f, 0},
                                           // taller than 9:16: bars above and below
                                           WindowCase{"tall phone", 1080, 2400, 2, 0, 240}),
                         CaseNames::ByField(&WindowCase::what));
