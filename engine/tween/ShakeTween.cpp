/*
 * Shakes a value by moving in straight lines between random offsets from its start. OnStartup
 * draws the whole list once, so every loop repeats the same shake, and Apply only interpolates
 * between neighbours in it.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Random.h"

namespace engine {

ShakeTween::ShakeTween(Getter getter, Setter setter, float duration, float strength, int vibrato,
                       float randomness, bool snapping, bool fadeOut)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      strength_(strength),
      vibrato_(std::max(1, vibrato)),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)),
      snapping_(snapping),
      fadeOut_(fadeOut) {
    SetDuration(duration);
    SetEase(Ease::Linear);
}

void ShakeTween::OnStartup() {
    start_ = getter_();
    // One offset per step: 10 per second for 0.5 seconds makes 5. The minimum of 2 leaves room for
    // a swing and the closing zero, and keeps count - 1 below from being 0.
    int count = std::max(2, static_cast<int>(std::lround(vibrato_ * Duration(false))));
    offsets_.clear();
    offsets_.reserve(count);
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < count - 1; ++i) {
        if (i > 0) angle = angle - 180 + Random::Range(-randomness_, randomness_);
        // With 5 offsets the fading strengths are 1, 0.75, 0.5 and 0.25, then the zero.
        float magnitude = fadeOut_ ? strength_ * (1 - static_cast<float>(i) / (count - 1)) : strength_;
        float radians = angle * kDeg2Rad;
        offsets_.push_back({std::cos(radians) * magnitude, std::sin(radians) * magnitude, 0});
    }
    offsets_.push_back({});
}

void ShakeTween::Apply(float t, int /*incrementalLoop*/) {
    int count = static_cast<int>(offsets_.size());
    float u = std::clamp(t, 0.0f, 1.0f) * count;
    // At t = 1, u equals count, one past the last index.
    int index = std::min(static_cast<int>(u), count - 1);
    float within = u - static_cast<float>(index);
    // With 5 offsets, t = 0.5 gives u = 2.5: halfway from offset 1 to offset 2. The first step
    // sets out from zero.
    Vec3 from = index == 0 ? Vec3{} : offsets_[index - 1];
    Vec3 offset = t >= 1 ? Vec3{} : Lerp(from, offsets_[index], within);
    Vec3 p = start_ + offset;
    if (snapping_) p = {std::round(p.x), std::round(p.y), std::round(p.z)};
    setter_(p);
}

}  // namespace engine
