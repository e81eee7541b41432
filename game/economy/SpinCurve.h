#pragma once
#include <vector>

// A speed factor over the slowing phase of a spin, read at 0..1: straight lines between keys,
// flat before the first key and after the last.
class SpinCurve {
  public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    SpinCurve() = default;
    explicit SpinCurve(std::vector<Key> keys);

    float Evaluate(float time) const;
    const std::vector<Key>& keys() const { return keys_; }
    // 1 for an empty curve.
    float LastValue() const;

  private:
    std::vector<Key> keys_;  // by time
};
