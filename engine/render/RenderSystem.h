#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Sorting.h"
#include "engine/core/Subsystem.h"

namespace engine {

class Renderer;
class RenderContext;
class SdlRenderContext;

// Draws the world's frame: the main camera's background, every enabled
// renderer sorted by sorting layer, order and creation, then the overlays (the
// UI canvas) by their order. It draws into the window renderer when one is set
// (and presents it), and into an offscreen software surface for screenshots,
// so a screenshot looks the same with and without a window.
class RenderSystem : public Subsystem {
  public:
    using Overlay = std::function<void(RenderContext&)>;

    RenderSystem();
    ~RenderSystem() override;

    int Order() const override { return 1000; }
    void Render(World& world) override;

    void SetWindowRenderer(SDL_Renderer* renderer, float pixelScale);
    // Uploads every atlas to the window renderer now, so the pixels can be released.
    void PreloadWindowTextures();
    SDL_Renderer* windowRenderer() const { return windowRenderer_; }

    // Lower orders draw first; returns an id for RemoveOverlay.
    int AddOverlay(int order, Overlay fn);
    void RemoveOverlay(int id);

    // Renders the current state into a 540x960 picture and writes it as PNG.
    bool Screenshot(const std::string& pngPath);
    // Renders the current state offscreen; the surface stays owned by the system.
    SDL_Surface* RenderOffscreen();

    // Draws one frame into `context` (without presenting).
    void DrawFrame(RenderContext& context);

    // Renderers list themselves while they are enabled.
    void Register(Renderer* renderer);
    void Unregister(Renderer* renderer);
    int rendererCount() const { return static_cast<int>(renderers_.size()); }
    // Renderers drawn in the last frame, back to front (tests and the driver read it).
    const std::vector<Renderer*>& lastDrawOrder() const { return sorted_; }
    long long framesPresented() const { return framesPresented_; }

  private:
    struct OverlayEntry {
        int id;
        int order;
        Overlay fn;
    };
    void SortRenderers();
    void DrawOverlays(RenderContext& context);
    bool EnsureOffscreen();

    struct Keyed {
        SortKey key;
        uint64_t creation;
        Renderer* renderer;
    };
    std::vector<Renderer*> renderers_;
    std::vector<Keyed> keyed_;
    std::vector<Renderer*> sorted_;
    std::vector<OverlayEntry> overlays_;
    bool overlaysDirty_ = false;
    int nextOverlayId_ = 1;
    int overlayDepth_ = 0;

    SDL_Renderer* windowRenderer_ = nullptr;
    std::unique_ptr<SdlRenderContext> windowContext_;
    SDL_Surface* offscreenSurface_ = nullptr;
    SDL_Renderer* offscreenRenderer_ = nullptr;
    std::unique_ptr<SdlRenderContext> offscreenContext_;
    long long framesPresented_ = 0;
};

}  // namespace engine
