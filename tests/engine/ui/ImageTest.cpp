/*
 * Lays out single images in a test scene, draws them into a fake render context and compares the
 * recorded calls with rects worked out by hand. The linear cases look at source and destination
 * rects, the radial ones at the outline points, the triangle count and a few pixels. Layout has to
 * run before Draw, since the draw uses the rects it leaves behind. Screen rects have y down, while
 * the outlines passed to RadialFill have y up.
 */
#include <gtest/gtest.h>

#include "FakeRenderContext.h"
#include "UiTestScene.h"
#include "engine/ui/RadialFill.h"

using namespace engine;

namespace {

// The default 64 x 32 is twice as wide as high, so an aspect mistake shows up as a wrong height.
Sprite TestSprite(int w = 64, int h = 32) {
    Sprite s;
    s.name = "test";
    s.atlas = 0;
    s.w = w;
    s.h = h;
    return s;
}

// The source is kept as fractions so that it does not depend on the sprite's pixel size.
struct LinearCase {
    const char* name;
    Image::FillMethod method;
    int origin;
    RectF src;  // fraction of the sprite, y down
    RectF dst;  // screen
};

}  // namespace

// A quarter of the 200 wide bar is 50, so filling from the right starts at 300 - 50 = 250. A
// quarter of its 40 height is 10, so filling from the bottom starts at 440 - 10 = 430. The source
// loses the same share on the same side, which keeps the picture from being squeezed.
TEST(Image, LinearFillCutsSourceAndDestinationTogether) {
    // The bar covers x 100..300, y 400..440 on screen.
    const LinearCase cases[] = {
        {"left to right", Image::FillMethod::Horizontal, 0, {0, 0, 0.25f, 1}, {100, 400, 50, 40}},
        {"right to left", Image::FillMethod::Horizontal, 1, {0.75f, 0, 0.25f, 1}, {250, 400, 50, 40}},
        {"bottom up", Image::FillMethod::Vertical, 0, {0, 0.75f, 1, 0.25f}, {100, 430, 200, 10}},
        {"top down", Image::FillMethod::Vertical, 1, {0, 0, 1, 0.25f}, {100, 400, 200, 10}},
    };
    for (const LinearCase& c : cases) {
        SCOPED_TRACE(c.name);
        UiTestScene scene;
        Image* bar = scene.AddImage("Bar", {200, 420}, {200, 40});
        bar->sprite(TestSprite());
        bar->type = Image::Type::Filled;
        bar->fillMethod = c.method;
        bar->fillOrigin = c.origin;
        bar->fillAmount(0.25f);
        scene.Layout();
        FakeRenderContext ctx;
        scene.ui().Draw(ctx);
        // This has to stop the test on failure, because the lines below index the first call.
        ASSERT_EQ(ctx.calls.size(), 1u);
        EXPECT_EQ(ctx.calls[0].kind, "part");
        const RectF& s = ctx.calls[0].src;
        const RectF& d = ctx.calls[0].dst;
        EXPECT_NEAR(s.x, c.src.x, 1e-4f);
        EXPECT_NEAR(s.y, c.src.y, 1e-4f);
        EXPECT_NEAR(s.w, c.src.w, 1e-4f);
        EXPECT_NEAR(s.h, c.src.h, 1e-4f);
        EXPECT_NEAR(d.x, c.dst.x, 1e-3f);
        EXPECT_NEAR(d.y, c.dst.y, 1e-3f);
        EXPECT_NEAR(d.w, c.dst.w, 1e-3f);
        EXPECT_NEAR(d.h, c.dst.h, 1e-3f);
    }
}

// Values outside 0..1 are clamped when set: -0.5 reads back as 0 and 7 as 1. At 0 there must be no
// draw call at all, not one with an empty rect.
TEST(Image, EmptyFillDrawsNothingAndFillAmountIsClamped) {
    UiTestScene scene;
    Image* bar = scene.AddImage("Bar", {200, 420}, {200, 40});
    bar->type = Image::Type::Filled;
    bar->fillAmount(-0.5f);
    EXPECT_EQ(bar->fillAmount(), 0);
    scene.Layout();
    FakeRenderContext ctx;
    scene.ui().Draw(ctx);
    EXPECT_TRUE(ctx.calls.empty());
    bar->fillAmount(7);
    EXPECT_EQ(bar->fillAmount(), 1);
}

// The fan starts with the centre, then follows the edge from the top middle through the corner to
// the right middle.
TEST(RadialFill, AQuarterFromTheTopClockwiseCoversTheTopRightQuadrant) {
    // Local rect (y up) centred on the origin, 100 x 100.
    std::vector<Vec2> fan = RadialFill::Outline({-50, -50, 100, 100}, 0.25f, RadialFill::Top, true);
    ASSERT_EQ(fan.size(), 4u);
    auto near = [](Vec2 a, Vec2 b) { return Vec2::Distance(a, b) < 1e-3f; };
    EXPECT_TRUE(near(fan[0], {0, 0}));
    EXPECT_TRUE(near(fan[1], {0, 50}));
    EXPECT_TRUE(near(fan[2], {50, 50}));
    EXPECT_TRUE(near(fan[3], {50, 0}));
}

TEST(RadialFill, HalfFromTheBottomCounterClockwiseGoesThroughTheRightSide) {
    std::vector<Vec2> fan = RadialFill::Outline({0, 0, 100, 60}, 0.5f, RadialFill::Bottom, false);
    ASSERT_EQ(fan.size(), 5u);  // centre, bottom middle, two right corners, top middle
    auto near = [](Vec2 a, Vec2 b) { return Vec2::Distance(a, b) < 1e-3f; };
    EXPECT_TRUE(near(fan[1], {50, 0}));
    EXPECT_TRUE(near(fan[2], {100, 0}));
    EXPECT_TRUE(near(fan[3], {100, 60}));
    EXPECT_TRUE(near(fan[4], {50, 60}));
    // A zero amount gives no points, not a lone centre.
    EXPECT_TRUE(RadialFill::Outline({0, 0, 100, 60}, 0, RadialFill::Bottom, false).empty());
}

TEST(Image, RadialFillDrawsOnlyTheSweptPart) {
    FakeRenderContext ctx(true);
    UiTestScene scene;
    Image* clock = scene.AddImage("Clock", {270, 480}, {200, 200});
    clock->type = Image::Type::Filled;
    clock->fillMethod = Image::FillMethod::Radial360;
    clock->fillOrigin = RadialFill::Top;
    clock->fillAmount(0.25f);
    scene.Layout();
    scene.ui().Draw(ctx);
    ASSERT_EQ(ctx.calls.size(), 1u);
    EXPECT_EQ(ctx.calls[0].kind, "geometry");
    EXPECT_EQ(ctx.triangles, 2);                   // centre fan over the top-right corner
    // The image covers x 170..370 and y 380..580, so each probe lies 50 away from the centre on
    // both axes, well inside one quadrant.
    EXPECT_EQ(ctx.PixelRgb(320, 430), 0xFFFFFFu);  // top right: filled
    EXPECT_EQ(ctx.PixelRgb(220, 430), 0u);         // top left: not yet
    EXPECT_EQ(ctx.PixelRgb(320, 530), 0u);         // bottom right: not yet
}

TEST(Image, NativeSizeAndPreservedAspect) {
    UiTestScene scene;
    Image* icon = scene.AddImage("Icon", {270, 480}, {100, 100});
    Sprite s = TestSprite(64, 32);
    s.ppu = 200;  // a double-resolution picture is half as big on screen
    icon->sprite(s);
    icon->SetNativeSize();
    // At 200 pixels per unit each pixel takes half a screen unit, so 64 x 32 becomes 32 x 16.
    EXPECT_EQ(icon->rectTransform()->sizeDelta(), (Vec2{32, 16}));

    icon->rectTransform()->sizeDelta({100, 100});
    icon->preserveAspect = true;
    scene.Layout();
    FakeRenderContext ctx;
    scene.ui().Draw(ctx);
    ASSERT_EQ(ctx.calls.size(), 1u);
    EXPECT_FLOAT_EQ(ctx.calls[0].dst.w, 100);
    EXPECT_FLOAT_EQ(ctx.calls[0].dst.h, 50);
    // The box spans y 430..530. The 2:1 sprite fills its width and needs only 50 of its height, so
    // the spare 50 is split and the picture starts at 430 + 25.
    EXPECT_FLOAT_EQ(ctx.calls[0].dst.y, 455);
}
