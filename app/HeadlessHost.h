#pragma once
#include "app/DriverHost.h"
#include "engine/backend/HeadlessBackend.h"

// The driver's view of a headless run.
class HeadlessHost : public DriverHost {
public:
    explicit HeadlessHost(engine::HeadlessBackend& backend) : backend_(backend) {}

    void StepFrames(int count) override { backend_.StepFrames(count); }
    float FrameSeconds() const override { return backend_.frameSeconds(); }
    void PointerDown(engine::Vec2 p) override { backend_.PointerDown(p); }
    void PointerMove(engine::Vec2 p) override { backend_.PointerMove(p); }
    void PointerUp(engine::Vec2 p) override { backend_.PointerUp(p); }
    void AdvanceClock(double seconds) override;
    void SetFocus(bool hasFocus) override { backend_.SetFocus(hasFocus); }
    void SetPause(bool paused) override { backend_.SetPause(paused); }
    void Quit() override { backend_.Quit(); }
    bool Screenshot(const std::string& path, std::string& error) override;

private:
    engine::HeadlessBackend& backend_;
};
