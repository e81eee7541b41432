#include "engine/tween/PunchTween.h"

#include <algorithm>
#include <cmath>

namespace engine {

PunchTween::PunchTween(Getter getter, Setter setter, Vec3 punch, float duration, int vibrato,
                       float elasticity)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      punch_(punch),
      vibrato_(std::max(1, vibrato)),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {
    SetDuration(duration);
    SetEase(Ease::Linear);
}

void PunchTween::Apply(float t, int /*incrementalLoop*/) {
    t = std::clamp(t, 0.0f, 1.0f);
    // vibrato half waves; a single one is a plain pulse out and back.
    float wave = std::sin(kPi * static_cast<float>(vibrato_) * t);
    if (wave < 0) wave *= elasticity_;
    float fade = vibrato_ > 1 ? 1 - t : 1;
    setter_(t >= 1 ? start_ : start_ + punch_ * (wave * fade));
}

}  // namespace engine
