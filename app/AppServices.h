#pragma once
#include "engine/core/Subsystem.h"

// Per-frame chores of the running app that belong to no scene: messages from
// native code are handed to their objects between frames.
class AppServices : public engine::Subsystem {
  public:
    int Order() const override { return -1000; }
    void PreUpdate(engine::World& world) override;
};
