#pragma once

namespace engine {

class World;

// A per-world service that takes part in the frame (input, triggers, tweens,
// drawing, audio). The world creates it on first use and keeps it until it ends.
class Subsystem {
  public:
    virtual ~Subsystem() = default;
    // Lower runs first within each step.
    virtual int Order() const { return 0; }
    // Before Update: input and trigger contacts.
    virtual void PreUpdate(World&) {}
    // After Update and routines, before LateUpdate: tweens.
    virtual void PostUpdate(World&) {}
    // After LateUpdate: drawing.
    virtual void Render(World&) {}
    // A scene is about to be unloaded; everything it owns is about to go.
    virtual void OnSceneUnloading(World&, int /*sceneHandle*/) {}
};

}  // namespace engine
