#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// The particles a merge sends flying to the level bar. They carry no experience (the merge adds
// it); on arrival they shrink and go back to their pool.
class ExperienceParticles : public engine::Component {
  public:
    engine::Vec3 targetPos{};
    bool canGiveExp = true;

    static constexpr float kSpeed = 7.5f;
    static constexpr float kArrivalDistance = 0.125f;
    static constexpr float kShrinkDelay = 0.5f;
    static constexpr float kShrinkSeconds = 1.0f;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    int ShrinkCount() const { return shrinks_; }

  private:
    void ReadTarget();
    void Arrive();
    int shrinks_ = 0;
};
