#pragma once
#include <string>

#include "app/DriverHost.h"
#include "engine/backend/Backend.h"

// What every backend gives the driver the same way: input, the clock, focus,
// pause, quit and screenshots. Subclasses say how frames run.
class BackendHost : public DriverHost {
  public:
    explicit BackendHost(engine::Backend& backend) : backend_(backend) {}

    float FrameSeconds() const override;
    void PointerDown(engine::Vec2 p) override { backend_.PointerDown(p); }
    void PointerMove(engine::Vec2 p) override { backend_.PointerMove(p); }
    void PointerUp(engine::Vec2 p) override { backend_.PointerUp(p); }
    void PointerWheel(engine::Vec2 p, float notches) override { backend_.PointerWheel(p, notches); }
    bool AdvanceClock(double seconds) override;
    void SetFocus(bool hasFocus) override { backend_.SetFocus(hasFocus); }
    void SetPause(bool paused) override { backend_.SetPause(paused); }
    void Quit() override { backend_.Quit(); }
    bool Screenshot(const std::string& path, std::string& error) override;

  protected:
    engine::Backend& backend_;
};
