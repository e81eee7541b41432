/*
 * Runs the world without a window in fixed time steps, so simulated time does not depend on how
 * long a frame takes.
 */
#include "engine/backend/HeadlessBackend.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/platform/Clock.h"

namespace engine {

float HeadlessBackend::frameSeconds() const {
    // A target rate of zero or less falls back to 30 frames per second.
    int fps = world().time().targetFrameRate;
    return 1.0f / static_cast<float>(fps > 0 ? fps : 30);
}

bool HeadlessBackend::RunFrame() {
    if (!running()) return false;
    float dt = frameSeconds();
    Clock::Advance(dt);
    world().Step(dt);
    // A quit requested during the step takes effect in this same frame.
    QuitIfRequested();
    return running();
}

int HeadlessBackend::StepFrames(int frames) {
    int ran = 0;
    while (ran < frames && running()) {
        RunFrame();
        ++ran;
    }
    return ran;
}

int HeadlessBackend::StepSeconds(double seconds) {
    if (seconds <= 0) return 0;
    // Part frames round up: 0.05 s at 30 fps is 1.5, so 2 frames. The small subtraction keeps
    // rounding noise such as 3.0000001 from adding a frame.
    int frames = static_cast<int>(std::ceil(seconds / frameSeconds() - 1e-6));
    return StepFrames(frames);
}

}  // namespace engine
