#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

// A pulse: the value swings out by `punch`, springs back `vibrato` times with
// fading strength and ends where it began. `elasticity` (0..1) is how far the
// back swings go past the start value.
class PunchTween : public Tween {
  public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(Vec3)>;

    PunchTween(Getter getter, Setter setter, Vec3 punch, float duration, int vibrato, float elasticity);

  protected:
    void OnStartup() override { start_ = getter_(); }
    void Apply(float t, int incrementalLoop) override;

  private:
    Getter getter_;
    Setter setter_;
    Vec3 punch_;
    int vibrato_;
    float elasticity_;
    Vec3 start_{};
};

}  // namespace engine
