/*
 * These tests build small scenes in the fixture's world, render a frame and check either the order
 * of the drawn renderers or the colour of single pixels. World positions map to the 540 x 960
 * picture as x = 270 + 100 * worldX and y = 480 - 100 * worldY, so world y grows upwards and pixel
 * y downwards. Most expected coordinates below follow from that. The background is 0x102030, and
 * finding it means nothing was drawn there. The last test swaps in a window context that only
 * records preload requests.
 */
#include "engine/render/RenderSystem.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSceneFixture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/null/NullRenderContext.h"
#include "tests/support/FrameTime.h"

using namespace engine;
using testing_support::PixelAt;

namespace {
class RenderSystemTest : public testing_support::RenderSceneTest {};

// Reads the order left by the latest render, so a frame has to be drawn first.
std::vector<std::string> DrawnNames(RenderSystem& rs) {
    std::vector<std::string> names;
    for (Renderer* r : rs.lastDrawOrder()) names.push_back(r->name());
    return names;
}
}  // namespace

// Sprites are created in an order unlike the expected one. The layers run Default, Track,
// Foreground, Drag, and the layer outweighs the order number: "track" at -50 still comes after
// "unknownLayer" at 1. The two ties differ only in when they were created.
TEST_F(RenderSystemTest, SortsByLayerThenOrderThenCreation) {
    AddSprite("dragged", "test/red", {}, "Drag", 0);
    AddSprite("front", "test/red", {}, "Foreground", 7);
    AddSprite("back", "test/red", {}, "Foreground", -2);
    AddSprite("tieFirst", "test/red", {}, "Default", 0);
    AddSprite("tieSecond", "test/red", {}, "Default", 0);
    AddSprite("unknownLayer", "test/red", {}, "NoSuchLayer", 1);  // sorts as "Default"
    AddSprite("track", "test/red", {}, "Track", -50);
    Frame();
    std::vector<std::string> expected{"tieFirst", "tieSecond", "unknownLayer", "track",
                                      "back",     "front",     "dragged"};
    EXPECT_EQ(DrawnNames(render()), expected);
}

TEST_F(RenderSystemTest, DisabledRenderersAndInactiveObjectsAreNotDrawn) {
    AddSprite("shown", "test/red", {});
    AddSprite("disabled", "test/red", {})->enabled(false);
    AddSprite("hidden", "test/red", {})->gameObject()->SetActive(false);
    GameObject* parent = world.Create("parent");
    SpriteRenderer* child = AddSprite("child", "test/red", {});
    // The child itself stays active and enabled; it is hidden only through its parent, which is
    // why reactivating the parent is enough to bring it back.
    child->transform()->SetParent(parent->transform());
    parent->SetActive(false);
    Frame();
    EXPECT_EQ(DrawnNames(render()), std::vector<std::string>{"shown"});
    parent->SetActive(true);
    Frame();
    EXPECT_EQ(DrawnNames(render()), (std::vector<std::string>{"shown", "child"}));
}

TEST_F(RenderSystemTest, ScreenshotShowsSpritesWhereTheCameraSeesThem) {
    // One world unit is 100 logical pixels; the camera centre is pixel (270, 480).
    AddSprite("red", "test/red", {0, 0, 0});
    // Created before the green sprite in the same place, so creation order alone would leave green
    // on top; order 1 has to win.
    AddSprite("blueOnTop", "test/blue", {1, 0, 0}, "Default", 1);
    AddSprite("greenBelow", "test/green", {1, 0, 0}, "Default", 0);
    // World (-1.5, 2) is pixel (120, 280). At half width the sprite reaches 25 pixels to each
    // side, so x = 90 below is background, while y = 190 is within the 100 pixels it reaches
    // upwards.
    SpriteRenderer* scaled = AddSprite("scaledWhite", "other/white", {-1.5f, 2, 0});
    scaled->transform()->localScale({0.5f, 2, 1});
    SpriteRenderer* tinted = AddSprite("tinted", "other/white", {0, -2, 0});
    tinted->color = Color::Hex(0x808000);

    // The process id keeps test processes running at the same time from writing to one file.
    std::string path =
        (std::filesystem::temp_directory_path() / ("md_render_shot_" + std::to_string(::getpid()) + ".png"))
            .string();
    // No Frame() came before, so Screenshot has to draw the scene itself.
    ASSERT_TRUE(render().Screenshot(path));
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 540);
    EXPECT_EQ(shot->h, 960);
    EXPECT_EQ(PixelAt(shot, 270, 480), 0xff0000u);
    EXPECT_EQ(PixelAt(shot, 222, 432), 0xff0000u);  // just inside the corner
    EXPECT_EQ(PixelAt(shot, 370, 480), 0x0000ffu);  // order 1 over order 0
    EXPECT_EQ(PixelAt(shot, 10, 10), 0x102030u);    // background colour
    // Scaled to 50 x 200 pixels around (120, 280).
    EXPECT_EQ(PixelAt(shot, 120, 190), 0xffffffu);
    EXPECT_EQ(PixelAt(shot, 90, 280), 0x102030u);
    // World (0, -2). White multiplied by the tint gives exactly the tint.
    EXPECT_EQ(PixelAt(shot, 270, 680), 0x808000u);
    SDL_FreeSurface(shot);
    std::filesystem::remove(path);
}

TEST_F(RenderSystemTest, ScreenshotToAnUnwritablePathFailsWithAnError) {
    LogCapture log;
    // The failure has to show twice, in the return value and in the log.
    EXPECT_FALSE(render().Screenshot("/nonexistent-folder/shot.png"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "screenshot"));
}

TEST_F(RenderSystemTest, RotatedAndFlippedSpritesTurnAboutTheirPivot) {
    SpriteRenderer* bar = AddSprite("bar", "test/red", {0, 0, 0});
    bar->drawMode = SpriteDrawMode::Sliced;
    // Centred on (270, 480), the bar covers x 120 to 420 and y 470 to 490, so (400, 480) is on it
    // and (270, 380) is not.
    bar->size = {3, 0.2f};  // 300 x 20 pixels, lying flat
    SDL_Surface* flat = Frame();
    EXPECT_EQ(PixelAt(flat, 400, 480), 0xff0000u);
    EXPECT_EQ(PixelAt(flat, 270, 380), 0x102030u);
    bar->drawMode = SpriteDrawMode::Simple;
    // The same 300 x 20 shape, now by scaling a one-unit sprite. After the quarter turn it covers
    // x 260 to 280 and y 330 to 630, so the two probes swap colours.
    bar->transform()->localScale({3, 0.2f, 1});
    bar->transform()->localEulerAngles({0, 0, 90});  // now standing up
    SDL_Surface* turned = Frame();
    EXPECT_EQ(PixelAt(turned, 400, 480), 0x102030u);
    EXPECT_EQ(PixelAt(turned, 270, 380), 0xff0000u);
}

TEST_F(RenderSystemTest, OverlaysDrawAfterTheWorldInTheirOrderAndCanBeRemoved) {
    AddSprite("red", "test/red", {0, 0, 0});
    std::vector<int> calls;
    // The returned callback runs long after fill() has ended, so it copies tag and rgb; `calls`
    // belongs to the test and is shared by reference.
    auto fill = [&calls](int tag, Uint32 rgb) {
        return [&calls, tag, rgb](RenderContext& ctx) {
            calls.push_back(tag);
            ctx.FillRect({260, 470, 20, 20}, Color::Hex(rgb));
        };
    };
    // The overlay with the higher number is added first, so the calls {1, 2} show sorting by
    // number and not by insertion. Both fill the same square around (270, 480), so the pixel shows
    // whichever was drawn last.
    int top = render().AddOverlay(10, fill(2, 0x00ff00));
    render().AddOverlay(5, fill(1, 0xffffff));
    EXPECT_EQ(PixelAt(Frame(), 270, 480), 0x00ff00u);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    render().RemoveOverlay(top);
    EXPECT_EQ(PixelAt(Frame(), 270, 480), 0xffffffu);
}

TEST_F(RenderSystemTest, AnOverlayMayRemoveItselfWhileDrawing) {
    int id = 0, calls = 0;
    // AddOverlay returns the id only after the lambda is made, so the lambda must hold `id` by
    // reference; a copy would still be 0. The removal happens while the overlays are being drawn,
    // and the second frame must not call it again.
    id = render().AddOverlay(0, [&](RenderContext&) {
        ++calls;
        render().RemoveOverlay(id);
    });
    Frame();
    Frame();
    EXPECT_EQ(calls, 1);
}

TEST_F(RenderSystemTest, NineSliceKeepsCornersAndStretchesTheCentre) {
    // Corners of 5 atlas pixels become 25 logical pixels (100 px per unit, 20 atlas px per unit).
    SpriteRenderer* panel = AddSprite("panel", "test/green", {0, 0, 0});
    panel->drawMode = SpriteDrawMode::Sliced;
    // 400 x 200 pixels around the centre, so x 70 to 470 and y 380 to 580. The first two probes
    // lie just inside opposite corners, and x = 65 lies just outside the left edge.
    panel->size = {4, 2};
    SDL_Surface* s = Frame();
    EXPECT_EQ(PixelAt(s, 71, 381), 0x00ff00u);
    EXPECT_EQ(PixelAt(s, 468, 578), 0x00ff00u);
    EXPECT_EQ(PixelAt(s, 65, 480), 0x102030u);
}

TEST_F(RenderSystemTest, TrailsAndParticlesAppearInTheFrame) {
    GameObject* racer = world.Create("racer");
    auto* trail = racer->AddComponent<TrailRenderer>();
    trail->width = 0.4f;
    trail->startColor = trail->endColor = Color::Hex(0x00ff00);
    // Moves from x = -2 to x = 0 in steps of 0.2, with a world step after each move so that the
    // trail can follow the path instead of seeing one jump.
    for (int i = 0; i <= 10; ++i) {
        racer->transform()->position({-2.0f + i * 0.2f, 2, 0});
        world.Step(kFrame);
    }
    ParticleSystem* sparks = nullptr;
    {
        World::BuildScope scope(world);
        sparks = world.Create("sparks")->AddComponent<ParticleSystem>();
        sparks->playOnAwake = false;
        // Equal minimum and maximum take chance out of the spark: it stands still and is 50 pixels
        // wide, covering y 655 to 705 around (270, 680), so the probe at y = 640 misses it.
        sparks->startSpeedMin = sparks->startSpeedMax = 0;
        sparks->startSizeMin = sparks->startSizeMax = 0.5f;
        sparks->startColor = Color::Hex(0xff0000);
        sparks->colorEnd = Color::White();
    }
    sparks->transform()->position({0, -2, 0});
    // There is no world step after this, so the spark must still show its red start colour and not
    // the white it ends with.
    sparks->Emit(1);
    SDL_Surface* s = Frame();
    EXPECT_EQ(PixelAt(s, 170, 280), 0x00ff00u);  // along the ribbon, one unit behind the head
    EXPECT_EQ(PixelAt(s, 270, 680), 0xff0000u);  // the spark
    EXPECT_EQ(PixelAt(s, 270, 640), 0x102030u);
}

namespace {
// A window that only counts what it is asked to upload ahead of drawing.
class PreloadCountingWindow : public NullRenderContext {
  public:
    // Atlas indices in the order of the requests, so a repeated upload would show as a second
    // entry.
    std::vector<int> preloaded;
    void PreloadAtlas(int atlas) override { preloaded.push_back(atlas); }
};
}  // namespace

// The splash frame is answered as soon as it is presented; each frame after it uploads one
// atlas not drawn yet, each atlas once.
TEST_F(RenderSystemTest, WindowAtlasesArePreloadedOneAFrameFromTheSecondPresentOn) {
    PreloadCountingWindow window;
    render().SetWindowContext(&window);
    render().PreloadWindowTexturesAfterPresents();
    // The first present uploads nothing and leaves the work pending.
    render().Render(world);
    EXPECT_TRUE(window.preloaded.empty());
    EXPECT_TRUE(render().preloadPending());
    // The second present uploads atlas 0. It is the only one, so nothing stays pending, and the
    // third render must add no entry.
    render().Render(world);
    ASSERT_EQ(Resources::atlasCount(), 1);
    EXPECT_EQ(window.preloaded, std::vector<int>{0});
    EXPECT_FALSE(render().preloadPending());
    render().Render(world);
    EXPECT_EQ(window.preloaded, std::vector<int>{0});
    // `window` is a local and is destroyed before the fixture, so the render system must let go of
    // its pointer here.
    render().SetWindowContext(nullptr);
}
