#pragma once
#include "engine/backend/Backend.h"

namespace engine {

// No window: every frame is exactly 1 / targetFrameRate seconds long and the
// virtual wall clock (when in use) moves by the same amount, so a run is
// repeatable. Nothing is drawn unless a screenshot is asked for.
class HeadlessBackend : public Backend {
  public:
    explicit HeadlessBackend(World& world) : Backend(world) {}

    bool RunFrame() override;
    // Runs up to `frames` frames; returns how many ran (fewer once the app quits).
    int StepFrames(int frames);
    // Runs frames until at least `seconds` of frame time have passed.
    int StepSeconds(double seconds);
    float frameSeconds() const;
};

}  // namespace engine
