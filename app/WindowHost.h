#pragma once
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "app/BackendHost.h"
#include "engine/backend/SdlBackend.h"

// The driver's view of a windowed run: frames run in real time, so a person
// (or xdotool) can use the mouse while a script asks for dumps. Commands come
// from standard input on a reader thread and run on the main thread between frames.
class WindowHost : public BackendHost {
  public:
    explicit WindowHost(engine::SdlBackend& backend) : BackendHost(backend) {}
    ~WindowHost() override;

    void StartReadingStdin();
    // Takes the next command line that arrived, if any.
    bool TakeLine(std::string& line);
    bool inputEnded() const;

    void StepFrames(int count) override;

  private:
    mutable std::mutex mutex_;
    std::deque<std::string> lines_;
    bool ended_ = false;
    std::thread reader_;
};
