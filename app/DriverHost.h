#pragma once
#include <string>

#include "engine/core/Math.h"

// What the automation driver needs from the running game: the headless
// backend implements it, and tests plug a fake.
class DriverHost {
  public:
    virtual ~DriverHost() = default;
    virtual void StepFrames(int count) = 0;
    virtual float FrameSeconds() const = 0;
    virtual void PointerDown(engine::Vec2 screen) = 0;
    virtual void PointerMove(engine::Vec2 screen) = 0;
    virtual void PointerUp(engine::Vec2 screen) = 0;
    // A mouse-wheel turn at `screen` (notches > 0 away from the user); hosts without one ignore it.
    virtual void PointerWheel(engine::Vec2 /*screen*/, float /*notches*/) {}
    // Moves the wall clock on without running frames (time away); false where the clock is the
    // system's (a window), which cannot be moved.
    virtual bool AdvanceClock(double seconds) = 0;
    virtual void SetFocus(bool hasFocus) = 0;
    virtual void SetPause(bool paused) = 0;
    virtual void Quit() = 0;
    virtual bool Screenshot(const std::string& path, std::string& error) = 0;
};
