#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Resources.h"
#include "engine/render/sdl/SdlOffscreenTarget.h"

namespace engine {

RenderSystem::RenderSystem() = default;

RenderSystem::~RenderSystem() = default;

void RenderSystem::Render(World&) {
    if (!windowContext_) return;
    DrawFrame(*windowContext_);
    windowContext_->Present();
    ++framesPresented_;
    PreloadNextWindowTexture();
}

// One atlas a frame from the second on: the first (the splash) is answered as soon as it is on
// screen, only one picture's pixels are in memory at once, and no frame waits for more than one
// upload.
void RenderSystem::PreloadNextWindowTexture() {
    if (!preloadPending() || framesPresented_ < 2) return;
    windowContext_->PreloadAtlas(nextPreload_);
    Resources::ReleaseAtlasPixels(nextPreload_);
    ++nextPreload_;
}

bool RenderSystem::preloadPending() const {
    return windowContext_ && nextPreload_ >= 0 && nextPreload_ < Resources::atlasCount();
}

int RenderSystem::AddOverlay(int order, Overlay fn) {
    // Ids come from a rising counter and are not handed out again, so a stale id matches no later
    // overlay.
    int id = nextOverlayId_++;
    // Stable by order, then by registration.
    auto at = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                               [](int o, const OverlayEntry& e) { return o < e.order; });
    // For existing orders 0, 10 and 20, a new 10 lands just before the 20, behind the older 10.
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
            // The erase has invalidated the loop's iterators, so the loop must not continue.
            return;
        }
}

void RenderSystem::Register(Renderer* renderer) {
    if (std::find(renderers_.begin(), renderers_.end(), renderer) == renderers_.end())
        renderers_.push_back(renderer);
}

void RenderSystem::Unregister(Renderer* renderer) {
    std::erase(renderers_, renderer);
    // sorted_ outlives the frame and is exposed by lastDrawOrder, so it must not keep a pointer to
    // a renderer that has left.
    std::erase(sorted_, renderer);
}

void RenderSystem::SortRenderers() {
    // Keys are read once per frame, not once per comparison.
    keyed_.clear();
    for (Renderer* r : renderers_) keyed_.push_back({r->sortKey(), r->InstanceId(), r});
    std::sort(keyed_.begin(), keyed_.end(), [](const Keyed& a, const Keyed& b) {
        if (!(a.key == b.key)) return a.key < b.key;
        // std::sort does not keep equal elements in order; the instance id settles ties so that
        // they draw the same way each frame.
        return a.creation < b.creation;
    });
    sorted_.clear();
    for (const Keyed& k : keyed_) sorted_.push_back(k.renderer);
}

void RenderSystem::DrawFrame(RenderContext& context) {
    const Camera* camera = Camera::main();
    // Letterbox bars stay black; the logical screen gets the camera's background.
    context.Clear(Color::Black());
    Color bg = camera ? camera->backgroundColor : Color::Black();
    // A background colour with some transparency would otherwise let the black clear show through.
    bg.a = 1;
    context.FillRect(
        {0, 0, static_cast<float>(Screen::kLogicalWidth), static_cast<float>(Screen::kLogicalHeight)}, bg);
    SortRenderers();
    // Without a camera there is no world view, but the overlays below are still drawn.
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
        // A std::exception from one overlay is logged and the rest still draw; the depth counter
        // is also brought back down afterwards.
        try {
            overlays_[i].fn(context);
        } catch (const std::exception& e) {
            Log::Error(std::string("Render: overlay failed: ") + e.what());
        }
    }
    --overlayDepth_;
    // An overlay may itself cause another frame to be drawn, for example by a screenshot.
    // Compaction waits for the outermost pass, as erasing in an inner one would shift entries
    // under the outer loop's index.
    if (overlaysDirty_ && overlayDepth_ == 0) {
        std::erase_if(overlays_, [](const OverlayEntry& e) { return !e.fn; });
        overlaysDirty_ = false;
    }
}

bool RenderSystem::EnsureOffscreen() {
    // Created at the first request and then kept; after a failure the next request tries again.
    if (!offscreen_) offscreen_ = SdlOffscreenTarget::Create();
    return offscreen_ != nullptr;
}

bool RenderSystem::DrawOffscreen() {
    if (!EnsureOffscreen()) return false;
    DrawFrame(offscreen_->context());
    return true;
}

SDL_Surface* RenderSystem::RenderOffscreen() {
    return DrawOffscreen() ? offscreen_->Finish() : nullptr;
}

bool RenderSystem::Screenshot(const std::string& pngPath) {
    const bool saved = DrawOffscreen() && offscreen_->SavePng(pngPath);
    // A screenshot is rare and its atlas textures are a dozen megabytes: they go with it, and
    // the next one reads the stored half-size pictures again, which costs a few milliseconds.
    offscreen_.reset();
    Resources::ReleaseAtlasPixels();
    return saved;
}

}  // namespace engine
