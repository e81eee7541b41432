/*
 * Answers the driver's questions about frame length, clock and screenshots from the backend and
 * its world, turning a backend's bare false into an error text for the answer.
 */
#include "app/BackendHost.h"

#include "engine/core/World.h"
#include "engine/platform/Clock.h"

float BackendHost::FrameSeconds() const {
    int fps = backend_.world().time().targetFrameRate;
    // At a target of 60 a frame lasts 1/60 s; zero or a negative target falls back to 1/30, which
    // also avoids dividing by zero.
    return fps > 0 ? 1.0f / fps : 1.0f / 30;
}

bool BackendHost::AdvanceClock(double seconds) {
    if (!engine::Clock::IsVirtual()) return false;
    engine::Clock::Advance(seconds);
    // The device's real-time counter also runs while the app is away.
    backend_.world().AdvanceRealtime(seconds);
    return true;
}

bool BackendHost::Screenshot(const std::string& path, std::string& error) {
    if (backend_.Screenshot(path)) return true;
    error = "could not write the screenshot to '" + path + "' (see log)";
    return false;
}
