#pragma once
#include <cmath>
#include <functional>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

// A tween of one value (float, Vec3 or Color) read and written through a getter and a setter.
template <class T>
class ValueTween : public Tween {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter getter, Setter setter, T endValue, float duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue) {
        SetDuration(duration);
    }

    // The end value counts from the start value instead of being absolute.
    void SetRelative(bool relative) { relative_ = relative; }
    // Euler angles take the shortest way round (at most 180 degrees per axis).
    void SetShortestRotation(bool shortest) { shortestRotation_ = shortest; }

    T startValue() const { return start_; }
    T endValue() const { return relative_ ? Add(start_, end_) : end_; }

  protected:
    void OnStartup() override {
        start_ = getter_();
        change_ = relative_ ? end_ : Subtract(end_, start_);
        if constexpr (std::is_same_v<T, Vec3>) {
            if (shortestRotation_) change_ = {Shortest(change_.x), Shortest(change_.y), Shortest(change_.z)};
        }
    }

    void Apply(float t, int incrementalLoop) override {
        setter_(Add(start_, Scale(change_, t + static_cast<float>(incrementalLoop))));
    }

  private:
    static float Shortest(float degrees) {
        float d = std::fmod(degrees, 360.0f);
        if (d > 180) d -= 360;
        if (d < -180) d += 360;
        return d;
    }
    static T Add(T a, T b) {
        if constexpr (std::is_same_v<T, Color>)
            return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
        else
            return a + b;
    }
    static T Subtract(T a, T b) {
        if constexpr (std::is_same_v<T, Color>)
            return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
        else
            return a - b;
    }
    static T Scale(T a, float s) {
        if constexpr (std::is_same_v<T, Color>)
            return {a.r * s, a.g * s, a.b * s, a.a * s};
        else
            return a * s;
    }

    Getter getter_;
    Setter setter_;
    T end_;
    T start_{};
    T change_{};
    bool relative_ = false;
    bool shortestRotation_ = false;
};

}  // namespace engine
