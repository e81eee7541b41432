#pragma once
#include <vector>

#include "engine/core/Subsystem.h"

namespace engine {

class Animator;

// Takes the animators' transform offsets off before each frame's updates.
class AnimatorSystem : public Subsystem {
  public:
    int Order() const override { return -1000; }
    void PreUpdate(World& world) override;

    void Register(Animator* animator);
    void Unregister(Animator* animator);

  private:
    std::vector<Animator*> animators_;
};

}  // namespace engine
