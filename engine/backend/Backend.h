#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {

class World;

// The seam between the game and where it runs: a window or nothing. A backend
// runs frames of its world, delivers pointer and key input to the world's
// Input, and reports the application's focus, pause and quit to the
// components. Everything above it runs the same in both.
class Backend {
  public:
    explicit Backend(World& world) : world_(world) {}
    virtual ~Backend() = default;
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    World& world() const { return world_; }

    // Runs one frame (input, the world's step, drawing). False once the app has stopped.
    virtual bool RunFrame() = 0;
    bool running() const { return !stopped_; }

    // Pointer (the finger) in logical screen points, 540x960, origin top-left.
    void PointerDown(Vec2 screenLogical);
    void PointerMove(Vec2 screenLogical);
    void PointerUp(Vec2 screenLogical);
    // A mouse-wheel turn with the pointer at `screenLogical`; `notches` > 0 away from the user.
    void PointerWheel(Vec2 screenLogical, float notches);
    void KeyDown(Key key);
    void KeyUp(Key key);

    // Repeated reports of the same state are dropped, as a device sends each change once.
    void SetFocus(bool hasFocus);
    void SetPause(bool paused);
    bool hasFocus() const { return focused_; }
    bool paused() const { return paused_; }
    // Tells every component the app quits, then stops; later calls do nothing.
    void Quit();

    // Renders the current frame to a PNG (540x960), with or without a window.
    bool Screenshot(const std::string& pngPath);

  protected:
    // Quits when the game asked for it (Application::Quit or World::RequestQuit).
    void QuitIfRequested();

  private:
    World& world_;
    bool stopped_ = false;
    bool focused_ = true;
    bool paused_ = false;
};

}  // namespace engine
