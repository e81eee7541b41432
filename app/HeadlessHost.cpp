#include "app/HeadlessHost.h"

#include "engine/core/World.h"
#include "engine/platform/Clock.h"

void HeadlessHost::AdvanceClock(double seconds) {
    engine::Clock::Advance(seconds);
    // The device's real-time counter also runs while the app is away.
    backend_.world().AdvanceRealtime(seconds);
}

bool HeadlessHost::Screenshot(const std::string& path, std::string& error) {
    if (backend_.Screenshot(path)) return true;
    error = "could not write the screenshot to '" + path + "' (see log)";
    return false;
}
