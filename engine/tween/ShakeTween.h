#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

// Shakes a value (a position) around where it stood when the tween started and
// ends exactly there. The shake visits `vibrato` random offsets per second, each
// turning roughly away from the last (`randomness` degrees of spread) in the x/y plane.
class ShakeTween : public Tween {
  public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(Vec3)>;

    ShakeTween(Getter getter, Setter setter, float duration, float strength, int vibrato, float randomness,
               bool snapping, bool fadeOut);

    const std::vector<Vec3>& offsets() const { return offsets_; }

  protected:
    void OnStartup() override;
    void Apply(float t, int incrementalLoop) override;

  private:
    Getter getter_;
    Setter setter_;
    float strength_;
    int vibrato_;
    float randomness_;
    bool snapping_;
    bool fadeOut_;
    Vec3 start_{};
    std::vector<Vec3> offsets_;  // the last one is zero: the shake ends where it began
};

}  // namespace engine
