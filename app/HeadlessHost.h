#pragma once
#include "app/BackendHost.h"
#include "engine/backend/HeadlessBackend.h"

// The driver's view of a headless run: frames run at the fixed step, as fast as they can.
class HeadlessHost : public BackendHost {
  public:
    explicit HeadlessHost(engine::HeadlessBackend& backend) : BackendHost(backend), headless_(backend) {}

    void StepFrames(int count) override { headless_.StepFrames(count); }
    float FrameSeconds() const override { return headless_.frameSeconds(); }

  private:
    engine::HeadlessBackend& headless_;
};
