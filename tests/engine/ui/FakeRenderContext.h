/*
 * Stands in for the real render context in UI tests, noting what was drawn and where so that a
 * test can compare rectangles, tints and counts. By default nothing is rasterised and no texture
 * is created. With the software renderer, geometry is also passed on to a real SDL context, and a
 * test can read back pixels; the other kinds of draw are still only noted.
 */
#pragma once
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderContext.h"
#include "engine/render/sdl/SdlRenderContext.h"

// Records every draw call; with `withRenderer` it also owns a 540x960 software
// renderer (no window needed), so text and radial fills can really be drawn.
class FakeRenderContext : public engine::RenderContext {
  public:
    struct Call {
        // Names the draw method that made the entry. Fields which that method doesn't supply keep
        // their empty or zero value, so src is filled just for "part".
        std::string kind;
        engine::RectF dst;
        engine::RectF src;
        float angle = 0;
        engine::Color tint;
    };

    explicit FakeRenderContext(bool withRenderer = false, float pixelScale = 1) : pixelScale_(pixelScale) {
        // Leaves the SDL pointers null, which the other methods take as the sign to skip real
        // work.
        if (!withRenderer) return;
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        sdl_ = std::make_unique<engine::SdlRenderContext>(renderer_, pixelScale);
        // The target is cleared once here, since Clear below does nothing; pixels that no geometry
        // covers therefore stay black.
        sdl_->Clear(engine::Color::Black());
    }
    ~FakeRenderContext() override {
        // The order matters: the SDL context uses the renderer, and the renderer draws into the
        // surface. Left to the member's own destructor, the context would go last, after both were
        // freed.
        sdl_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }

    float pixelScale() const override { return pixelScale_; }
    bool producesPixels() const override { return sdl_ != nullptr; }
    engine::TextureId CreateTexture(const engine::PixelImage& image) override {
        return sdl_ ? sdl_->CreateTexture(image) : engine::kNoTexture;
    }
    void DestroyTexture(engine::TextureId texture) override {
        if (sdl_) sdl_->DestroyTexture(texture);
    }
    // Not recorded either, so calls.size() counts draws alone.
    void Clear(engine::Color) override {}
    void DrawSprite(const engine::Sprite&, const engine::RectF& dst, float angle, engine::Vec2,
                    engine::Color tint, bool, bool) override {
        calls.push_back({"sprite", dst, {}, angle, tint});
    }
    void DrawSpriteSliced(const engine::Sprite&, const engine::RectF& dst, engine::Color tint,
                          float) override {
        calls.push_back({"sliced", dst, {}, 0, tint});
    }
    void DrawSpritePart(const engine::Sprite&, const engine::RectF& src, const engine::RectF& dst,
                        engine::Color tint) override {
        calls.push_back({"part", dst, src, 0, tint});
    }
    void FillRect(const engine::RectF& dst, engine::Color tint) override {
        calls.push_back({"fill", dst, {}, 0, tint});
    }
    void DrawTexture(engine::TextureId, const engine::RectF& dst, engine::Color tint, float angle,
                     engine::Vec2) override {
        calls.push_back({"texture", dst, {}, angle, tint});
    }

    // Untextured: the software target shows where the triangles fall, not the atlas.
    void DrawGeometry(const engine::Sprite*, const engine::Vertex* vertices, int count, const int* indices,
                      int indexCount) override {
        calls.push_back({"geometry", {}, {}, 0, {}});
        // Counts three vertices to a triangle, whatever the indices, and adds up over calls.
        triangles += count / 3;
        if (sdl_) sdl_->DrawGeometry(nullptr, vertices, count, indices, indexCount);
    }

    // Alpha-free colour of one pixel of the software target.
    Uint32 PixelRgb(int x, int y) const {
        // SDL batches its draws, so without the flush the surface could lack the latest ones.
        // Needs a context made with withRenderer, and x below 540 and y below 960, because nothing
        // is checked here.
        SDL_RenderFlush(renderer_);
        // The pitch is in bytes, so the row is found with a byte pointer before reading 32-bit
        // pixels.
        auto* row = static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch;
        return reinterpret_cast<Uint32*>(row)[x] & 0xFFFFFF;
    }

    std::vector<Call> calls;
    int triangles = 0;

  private:
    float pixelScale_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<engine::SdlRenderContext> sdl_;
};
