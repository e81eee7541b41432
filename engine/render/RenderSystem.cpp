#include "engine/render/RenderSystem.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Resources.h"
#include "engine/render/SdlRenderContext.h"

namespace engine {

RenderSystem::RenderSystem() = default;

RenderSystem::~RenderSystem() {
    windowContext_.reset();
    offscreenContext_.reset();
    if (offscreenRenderer_) SDL_DestroyRenderer(offscreenRenderer_);
    if (offscreenSurface_) SDL_FreeSurface(offscreenSurface_);
}

void RenderSystem::Render(World&) {
    if (!windowRenderer_ || !windowContext_) return;
    DrawFrame(*windowContext_);
    SDL_RenderPresent(windowRenderer_);
    ++framesPresented_;
}

void RenderSystem::SetWindowRenderer(SDL_Renderer* renderer, float pixelScale) {
    if (renderer && renderer == windowRenderer_ && windowContext_) {
        windowContext_->pixelScale(pixelScale);  // a resize keeps the uploaded textures
        return;
    }
    windowContext_.reset();
    windowRenderer_ = renderer;
    if (renderer) windowContext_ = std::make_unique<SdlRenderContext>(renderer, pixelScale);
}

void RenderSystem::PreloadWindowTextures() {
    if (!windowContext_) return;
    // One atlas at a time, so only one picture's pixels are in memory at once.
    for (int i = 0; i < Resources::atlasCount(); ++i) {
        windowContext_->AtlasTexture(i);
        Resources::ReleaseAtlasPixels(i);
    }
}

int RenderSystem::AddOverlay(int order, Overlay fn) {
    int id = nextOverlayId_++;
    // Stable by order, then by registration.
    auto at = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                               [](int o, const OverlayEntry& e) { return o < e.order; });
    overlays_.insert(at, OverlayEntry{id, order, std::move(fn)});
    return id;
}

void RenderSystem::RemoveOverlay(int id) {
    for (auto& e : overlays_)
        if (e.id == id) {
            if (overlayDepth_ > 0) {
                e.fn = nullptr;  // removed while overlays are being drawn: compacted afterwards
                overlaysDirty_ = true;
            } else {
                overlays_.erase(std::find_if(overlays_.begin(), overlays_.end(),
                                             [id](const OverlayEntry& o) { return o.id == id; }));
            }
            return;
        }
}

void RenderSystem::Register(Renderer* renderer) {
    if (std::find(renderers_.begin(), renderers_.end(), renderer) == renderers_.end())
        renderers_.push_back(renderer);
}

void RenderSystem::Unregister(Renderer* renderer) {
    std::erase(renderers_, renderer);
    std::erase(sorted_, renderer);
}

void RenderSystem::SortRenderers() {
    // Keys are read once per frame, not once per comparison.
    keyed_.clear();
    for (Renderer* r : renderers_) keyed_.push_back({r->sortKey(), r->InstanceId(), r});
    std::sort(keyed_.begin(), keyed_.end(), [](const Keyed& a, const Keyed& b) {
        if (!(a.key == b.key)) return a.key < b.key;
        return a.creation < b.creation;
    });
    sorted_.clear();
    for (const Keyed& k : keyed_) sorted_.push_back(k.renderer);
}

void RenderSystem::DrawFrame(RenderContext& context) {
    SDL_Renderer* r = context.renderer();
    const Camera* camera = Camera::main();
    // Letterbox bars stay black; the logical screen gets the camera's background.
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    Color bg = camera ? camera->backgroundColor : Color::Black();
    bg.a = 1;
    context.FillRect(
        {0, 0, static_cast<float>(Screen::kLogicalWidth), static_cast<float>(Screen::kLogicalHeight)}, bg);
    SortRenderers();
    if (camera) {
        for (Renderer* renderer : sorted_)
            if (renderer->isActiveAndEnabled()) renderer->Draw(context, *camera);
    }
    DrawOverlays(context);
}

void RenderSystem::DrawOverlays(RenderContext& context) {
    ++overlayDepth_;
    // Overlays added while drawing join the next frame.
    size_t count = overlays_.size();
    for (size_t i = 0; i < count && i < overlays_.size(); ++i) {
        if (!overlays_[i].fn) continue;
        try {
            overlays_[i].fn(context);
        } catch (const std::exception& e) {
            Log::Error(std::string("Render: overlay failed: ") + e.what());
        }
    }
    --overlayDepth_;
    if (overlaysDirty_ && overlayDepth_ == 0) {
        std::erase_if(overlays_, [](const OverlayEntry& e) { return !e.fn; });
        overlaysDirty_ = false;
    }
}

bool RenderSystem::EnsureOffscreen() {
    if (offscreenContext_) return true;
    offscreenSurface_ = SDL_CreateRGBSurfaceWithFormat(0, Screen::kLogicalWidth, Screen::kLogicalHeight, 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
    if (!offscreenSurface_) {
        Log::Error(std::string("Render: cannot create the offscreen surface: ") + SDL_GetError());
        return false;
    }
    offscreenRenderer_ = SDL_CreateSoftwareRenderer(offscreenSurface_);
    if (!offscreenRenderer_) {
        Log::Error(std::string("Render: cannot create the offscreen renderer: ") + SDL_GetError());
        SDL_FreeSurface(offscreenSurface_);
        offscreenSurface_ = nullptr;
        return false;
    }
    offscreenContext_ = std::make_unique<SdlRenderContext>(offscreenRenderer_, 1.0f);
    return true;
}

SDL_Surface* RenderSystem::RenderOffscreen() {
    if (!EnsureOffscreen()) return nullptr;
    DrawFrame(*offscreenContext_);
    SDL_RenderFlush(offscreenRenderer_);
    return offscreenSurface_;
}

bool RenderSystem::Screenshot(const std::string& pngPath) {
    SDL_Surface* surface = RenderOffscreen();
    if (!surface) return false;
    if (IMG_SavePNG(surface, pngPath.c_str()) != 0) {
        Log::Error("Render: cannot write screenshot '" + pngPath + "': " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
