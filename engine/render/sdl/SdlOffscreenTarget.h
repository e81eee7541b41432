#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/render/sdl/SdlRenderContext.h"

namespace engine {

// A 540x960 picture drawn by SDL's software renderer: what screenshots are
// made of, with or without a window, so they look the same everywhere.
class SdlOffscreenTarget {
  public:
    // Null (and logged) when SDL cannot make the surface or its renderer.
    static std::unique_ptr<SdlOffscreenTarget> Create();
    ~SdlOffscreenTarget();
    SdlOffscreenTarget(const SdlOffscreenTarget&) = delete;
    SdlOffscreenTarget& operator=(const SdlOffscreenTarget&) = delete;

    RenderContext& context() { return *context_; }
    // The picture with everything drawn so far.
    SDL_Surface* Finish();
    bool SavePng(const std::string& pngPath);

  private:
    SdlOffscreenTarget(SDL_Surface* surface, SDL_Renderer* renderer);

    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlRenderContext> context_;
};

}  // namespace engine
