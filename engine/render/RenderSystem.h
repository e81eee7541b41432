#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Sorting.h"
#include "engine/core/Subsystem.h"

// Screenshots are SDL pictures; only tests and benchmarks read them.
struct SDL_Surface;

namespace engine {

class Renderer;
class RenderContext;
class SdlOffscreenTarget;

// Draws the world's frame: the main camera's background, every enabled
// renderer sorted by sorting layer, order and creation, then the overlays (the
// UI canvas) by their order. It draws into the window renderer when one is set
// (and presents it), and into an offscreen software surface for screenshots,
// so a screenshot looks the same with and without a window. Without a window
// context nothing is drawn until a screenshot asks.
class RenderSystem : public Subsystem {
  public:
    using Overlay = std::function<void(RenderContext&)>;

    RenderSystem();
    ~RenderSystem() override;

    int Order() const override { return 1000; }
    void Render(World& world) override;

    // The context every frame is drawn into and presented; the backend owns it (null: none).
    void SetWindowContext(RenderContext* context) { windowContext_ = context; }
    RenderContext* windowContext() const { return windowContext_; }
    // From the next present on, uploads after each present one atlas the window has not
    // drawn yet, so that its pixels can be released and no popup waits for its atlas later.
    // The first frame uploads only what it draws, and is on screen that much sooner.
    void PreloadWindowTexturesAfterPresents() { nextPreload_ = 0; }
    // Whether atlases asked for are still to be uploaded.
    bool preloadPending() const;

    // Lower orders draw first; returns an id for RemoveOverlay.
    int AddOverlay(int order, Overlay fn);
    void RemoveOverlay(int id);

    // Renders the current state into a 540x960 picture and writes it as PNG; what it loaded
    // for that is freed again.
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
    void PreloadNextWindowTexture();

    struct OverlayEntry {
        int id;
        int order;
        Overlay fn;
    };
    void SortRenderers();
    void DrawOverlays(RenderContext& context);
    bool EnsureOffscreen();
    // Draws the next frame into the offscreen picture; false when there is none.
    bool DrawOffscreen();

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

    RenderContext* windowContext_ = nullptr;
    std::unique_ptr<SdlOffscreenTarget> offscreen_;
    long long framesPresented_ = 0;
    int nextPreload_ = -1;  // the next atlas to upload after a present; -1: none asked
};

}  // namespace engine
