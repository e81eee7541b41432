/*
 * Draws a picture in memory: an ARGB surface, a software renderer that draws into it and a render
 * context on that renderer. Callers draw through the context, then take the surface or save it as
 * a PNG. The surface still belongs to the target, so callers must not free it or use it after the
 * target is gone.
 */
#include "engine/render/sdl/SdlOffscreenTarget.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/sdl/PngFile.h"

namespace engine {

std::unique_ptr<SdlOffscreenTarget> SdlOffscreenTarget::Create() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Screen::kLogicalWidth, Screen::kLogicalHeight,
                                                          32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("Render: cannot create the offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("Render: cannot create the offscreen renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it. From here the target owns
    // both the surface and the renderer.
    return std::unique_ptr<SdlOffscreenTarget>(new SdlOffscreenTarget(surface, renderer));
}

SdlOffscreenTarget::SdlOffscreenTarget(SDL_Surface* surface, SDL_Renderer* renderer)
    : surface_(surface), renderer_(renderer), context_(std::make_unique<SdlRenderContext>(renderer, 1.0f)) {}

SdlOffscreenTarget::~SdlOffscreenTarget() {
    context_.reset();  // its textures go before their renderer
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

SDL_Surface* SdlOffscreenTarget::Finish() {
    // SDL may still hold queued draw commands; without the flush the surface could lack the latest
    // ones.
    SDL_RenderFlush(renderer_);
    return surface_;
}

bool SdlOffscreenTarget::SavePng(const std::string& pngPath) {
    std::string why;
    if (!PngFile::Write(Finish(), pngPath, why)) {
        Log::Error("Render: cannot write screenshot '" + pngPath + "': " + why);
        return false;
    }
    return true;
}

}  // namespace engine
