#pragma once
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "app/DriverHost.h"
#include "engine/backend/SdlBackend.h"

// The driver's view of a windowed run: frames run in real time, so a person
// (or xdotool) can use the mouse while a script asks for dumps. Commands come
// from standard input on a reader thread and run on the main thread between frames.
class WindowHost : public DriverHost {
public:
    explicit WindowHost(engine::SdlBackend& backend) : backend_(backend) {}
    ~WindowHost() override;

    void StartReadingStdin();
    // Takes the next command line that arrived, if any.
    bool TakeLine(std::string& line);
    bool inputEnded() const;

    void StepFrames(int count) override;
    float FrameSeconds() const override;
    void PointerDown(engine::Vec2 p) override { backend_.PointerDown(p); }
    void PointerMove(engine::Vec2 p) override { backend_.PointerMove(p); }
    void PointerUp(engine::Vec2 p) override { backend_.PointerUp(p); }
    void AdvanceClock(double seconds) override;
    void SetFocus(bool hasFocus) override { backend_.SetFocus(hasFocus); }
    void SetPause(bool paused) override { backend_.SetPause(paused); }
    void Quit() override { backend_.Quit(); }
    bool Screenshot(const std::string& path, std::string& error) override;

private:
    engine::SdlBackend& backend_;
    mutable std::mutex mutex_;
    std::deque<std::string> lines_;
    bool ended_ = false;
    std::thread reader_;
};
