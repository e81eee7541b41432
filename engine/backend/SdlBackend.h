#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>

#include "engine/backend/Backend.h"

namespace engine {

class SdlRenderContext;

// The game in a resizable portrait window (mouse = finger). Frames run at the
// world's target frame rate on measured real time; the logical screen is
// letterboxed into whatever size the window has.
class SdlBackend : public Backend {
  public:
    SdlBackend(World& world, int windowWidth, int windowHeight);
    ~SdlBackend() override;

    // False (and logged) when no window or renderer could be made.
    bool ok() const { return renderer_ != nullptr; }
    bool RunFrame() override;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }

    // Handles one SDL event as the frame loop would (tests push their own).
    void HandleEvent(const SDL_Event& event);

  private:
    static int RawMouseWatch(void* self, SDL_Event* event);
    void OnRawMouse(const SDL_Event& event);
    void OnWindowEvent(const SDL_WindowEvent& event);
    void UpdateWindowPixels();
    Vec2 ToLogical(int windowX, int windowY) const;
    void WaitWhileMinimised();
    void PaceFrame();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderContext> context_;
    bool ownsVideo_ = false;
    bool minimised_ = false;
    bool framed_ = false;  // a frame has been paced
    uint64_t lastFrameCounter_ = 0;
};

}  // namespace engine
