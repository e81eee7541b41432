/*
 * Interpolates between keys that are sorted once, on construction, which lets Evaluate stop at the
 * first key not before the given time.
 */
#include "game/economy/SpinCurve.h"

#include <algorithm>

SpinCurve::SpinCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

float SpinCurve::Evaluate(float time) const {
    if (keys_.empty()) return 1;
    if (time <= keys_.front().time) return keys_.front().value;
    for (size_t i = 1; i < keys_.size(); ++i) {
        const Key& a = keys_[i - 1];
        const Key& b = keys_[i];
        if (time > b.time) continue;
        const float span = b.time - a.time;
        // Between keys (0, 1) and (1, 0.5), time 0.5 gives 1 - 0.5 x 0.5 = 0.75.
        return span <= 0 ? b.value : a.value + (b.value - a.value) * (time - a.time) / span;
    }
    return keys_.back().value;
}

float SpinCurve::LastValue() const {
    return keys_.empty() ? 1.0f : keys_.back().value;
}
