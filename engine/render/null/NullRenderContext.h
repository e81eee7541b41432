#pragma once
#include "engine/render/RenderContext.h"

namespace engine {

// A context that draws nothing: for tests of what is drawn rather than how it
// looks, and runs nobody watches. Labels skip rasterising for it, and the
// textures it hands out are numbers with no pixels behind them.
class NullRenderContext : public RenderContext {
  public:
    explicit NullRenderContext(float pixelScale = 1) : pixelScale_(pixelScale) {}

    float pixelScale() const override { return pixelScale_; }
    bool producesPixels() const override { return false; }

    TextureId CreateTexture(const PixelImage& image) override {
        return image.empty() ? kNoTexture : ++lastTexture_;
    }
    void DestroyTexture(TextureId) override {}
    void Clear(Color) override {}

    void DrawSprite(const Sprite&, const RectF&, float, Vec2, Color, bool, bool) override {}
    void DrawSpriteSliced(const Sprite&, const RectF&, Color, float) override {}
    void DrawSpritePart(const Sprite&, const RectF&, const RectF&, Color) override {}
    void FillRect(const RectF&, Color) override {}
    void DrawTexture(TextureId, const RectF&, Color, float, Vec2) override {}

  private:
    float pixelScale_;
    TextureId lastTexture_ = kNoTexture;
};

}  // namespace engine
