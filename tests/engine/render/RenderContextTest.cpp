// The render seam's contracts: textures belong to the context that made them, labels keep theirs
// per context and never touch a context that is gone, and the null context draws nothing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/null/NullRenderContext.h"
#include "engine/render/sdl/SdlRenderContext.h"
#include "engine/render/sdl/TextRasterizer.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;

namespace {

// A 540x960 software target with its SDL context, black to start with.
class SoftwareTarget {
  public:
    SoftwareTarget() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        context_ = std::make_unique<SdlRenderContext>(renderer_, 1.0f);
        context_->Clear(Color::Black());
    }
    ~SoftwareTarget() {
        context_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    SdlRenderContext& context() { return *context_; }
    uint32_t Rgb(int x, int y) {
        SDL_RenderFlush(renderer_);
        auto* row = static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch;
        return reinterpret_cast<uint32_t*>(row)[x] & 0xFFFFFF;
    }

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderContext> context_;
};

PixelImage WhiteSquare(int side) {
    return {side, side, std::vector<uint32_t>(static_cast<size_t>(side) * side, 0xFFFFFFFFu)};
}

struct LabelScene {
    UiTestScene scene;
    Text* label = nullptr;
    LabelScene() {
        RectTransform* rt = scene.Add("Label");
        rt->SetPointAnchor({0.5f, 0.5f}, {0, 0}, {300, 100});
        label = rt->gameObject()->AddComponent<Text>();
        label->text = "Collect 1.5K!";
        scene.Layout();
    }
    void Draw(RenderContext& context) { scene.ui().Draw(context); }
};

}  // namespace

TEST(SdlRenderContext, DrawsAMadeTextureTintedUntilItIsDestroyed) {
    SoftwareTarget target;
    TextureId square = target.context().CreateTexture(WhiteSquare(4));
    ASSERT_NE(square, kNoTexture);
    target.context().DrawTexture(square, {10, 10, 20, 20}, Color(1, 0, 0, 1));
    EXPECT_EQ(target.Rgb(20, 20), 0xFF0000u);

    target.context().DestroyTexture(square);
    target.context().DrawTexture(square, {50, 50, 20, 20}, Color::White());
    EXPECT_EQ(target.Rgb(60, 60), 0u);
    // The freed slot serves the next texture.
    EXPECT_EQ(target.context().CreateTexture(WhiteSquare(2)), square);
}

TEST(SdlRenderContext, MakesNoTextureFromAnEmptyOrShortPicture) {
    SoftwareTarget target;
    EXPECT_EQ(target.context().CreateTexture({}), kNoTexture);
    EXPECT_EQ(target.context().CreateTexture({4, 4, std::vector<uint32_t>(3)}), kNoTexture);
    target.context().DrawTexture(kNoTexture, {0, 0, 540, 960}, Color::White());
    EXPECT_EQ(target.Rgb(270, 480), 0u);
}

// The window's context goes when the window does; labels outlive it and are drawn again in the next.
TEST(Text, IsRasterisedAgainForANewContextAfterTheOldOneIsGone) {
    LabelScene s;
    int before = TextRasterizer::rasterizations();
    {
        SoftwareTarget first;
        s.Draw(first.context());
        s.Draw(first.context());
    }
    SoftwareTarget second;
    s.Draw(second.context());
    EXPECT_EQ(TextRasterizer::rasterizations() - before, 2);
    EXPECT_NE(second.Rgb(270, 480), 0u);  // the label's glyphs cover the middle of the screen
}

TEST(NullRenderContext, LabelsSkipRasterisingForIt) {
    LabelScene s;
    NullRenderContext nothing;
    int before = TextRasterizer::rasterizations();
    s.Draw(nothing);
    EXPECT_EQ(TextRasterizer::rasterizations(), before);
    EXPECT_EQ(s.label->lastLayout().pixelSize, 0);
}
