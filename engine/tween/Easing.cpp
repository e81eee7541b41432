/*
 * Turns linear progress into eased progress, with Evaluate picking the curve for a given Ease. In
 * curves accelerate away from 0, Out curves slow down towards 1, and InOut curves join a half-size
 * In to a half-size Out at t = 0.5, where both give 0.5. The functions share no state, and only
 * some of them guard against t outside 0 to 1.
 */
#include "engine/tween/Easing.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;
}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return Linear(t);
        case Ease::InSine:
            return InSine(t);
        case Ease::OutSine:
            return OutSine(t);
        case Ease::InOutSine:
            return InOutSine(t);
        case Ease::InQuad:
            return InQuad(t);
        case Ease::OutQuad:
            return OutQuad(t);
        case Ease::InOutQuad:
            return InOutQuad(t);
        case Ease::InCubic:
            return InCubic(t);
        case Ease::OutCubic:
            return OutCubic(t);
        case Ease::InOutCubic:
            return InOutCubic(t);
        case Ease::InQuart:
            return InQuart(t);
        case Ease::OutQuart:
            return OutQuart(t);
        case Ease::InOutQuart:
            return InOutQuart(t);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return OutExpo(t);
        case Ease::InOutExpo:
            return InOutExpo(t);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return OutCirc(t);
        case Ease::InOutCirc:
            return InOutCirc(t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return OutBack(t);
        case Ease::InOutBack:
            return InOutBack(t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOutBounce(t);
    }
    // Reached only by a value that is not in the enum, which is then treated as linear.
    return t;
}

float Easing::InSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float Easing::OutSine(float t) {
    return std::sin(t * kPi / 2);
}
float Easing::InOutSine(float t) {
    return -0.5f * (std::cos(kPi * t) - 1);
}

float Easing::InOutQuad(float t) {
    if (t < 0.5f) return 2 * t * t;
    // Both branches give 0.5 at the midpoint: 2 * 0.25 on one side and -0.5 + 2 - 1 on this one.
    return -2 * t * t + 4 * t - 1;
}

float Easing::OutCubic(float t) {
    // u runs from -1 to 0, so its cube rises from -1 to 0 and adding 1 gives 0 to 1. OutQuart has
    // an even power, which loses the sign, so it subtracts from 1 instead.
    float u = t - 1;
    return u * u * u + 1;
}

float Easing::InOutCubic(float t) {
    if (t < 0.5f) return 4 * t * t * t;
    float u = 2 * t - 2;
    return 0.5f * u * u * u + 1;
}

float Easing::OutQuart(float t) {
    float u = t - 1;
    return 1 - u * u * u * u;
}

float Easing::InOutQuart(float t) {
    if (t < 0.5f) return 8 * t * t * t * t;
    float u = t - 1;
    return 1 - 8 * u * u * u * u;
}

float Easing::InExpo(float t) {
    // The power is still about 0.001 at t = 0, so the start is pinned to exactly 0. OutExpo pins
    // its end to 1 for the same reason.
    return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
}
float Easing::OutExpo(float t) {
    return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
}

float Easing::InOutExpo(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (t < 0.5f) return 0.5f * std::pow(2.0f, 20 * t - 10);
    return 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
}

float Easing::InCirc(float t) {
    // The max keeps the root real if t lands slightly above 1.
    return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
}
float Easing::OutCirc(float t) {
    float u = t - 1;
    return std::sqrt(std::max(0.0f, 1 - u * u));
}
float Easing::InOutCirc(float t) {
    if (t < 0.5f) return 0.5f * InCirc(2 * t);
    return 0.5f * OutCirc(2 * t - 1) + 0.5f;
}

float Easing::InBack(float t) {
    // The bracket is negative for small t, which pulls the value below 0 first: t = 0.5 gives 0.25
    // * (1.351 - 1.702), about -0.088. OutBack mirrors this and reaches about 1.088 at the same t.
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

float Easing::OutBack(float t) {
    float u = t - 1;
    return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
}

float Easing::InOutBack(float t) {
    // Each half is scaled to half height, so a larger overshoot is used to keep the swing visible.
    constexpr float s = kBackOvershoot * 1.525f;
    if (t < 0.5f) {
        float u = 2 * t;
        return 0.5f * u * u * ((s + 1) * u - s);
    }
    float u = 2 * t - 2;
    return 0.5f * (u * u * ((s + 1) * u + s) + 2);
}

float Easing::InElastic(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float u = t - 1;
    // A sine of period 0.3 under a growing power of two. The quarter-period shift puts a peak at t
    // = 1, where the formula gives -sin(-90 degrees) = 1. At t = 0 it would leave a small
    // remainder, hence the early return.
    return -std::pow(2.0f, 10 * u) * std::sin((u - kElasticPeriod / 4) * (2 * kPi) / kElasticPeriod);
}

float Easing::OutElastic(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return std::pow(2.0f, -10 * t) * std::sin((t - kElasticPeriod / 4) * (2 * kPi) / kElasticPeriod) + 1;
}

float Easing::InOutElastic(float t) {
    if (t < 0.5f) return 0.5f * InElastic(2 * t);
    return 0.5f * OutElastic(2 * t - 1) + 0.5f;
}

float Easing::OutBounce(float t) {
    // n is d squared, so the first parabola reaches exactly 1 at t = 1 / d. The later arcs are the
    // same parabola shifted to their own centre and raised so that both edges touch 1: the second
    // has half width 0.5 / d, giving 0.25 + 0.75. Changing one constant alone breaks the joins.
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Easing::InOutBounce(float t) {
    if (t < 0.5f) return 0.5f * InBounce(2 * t);
    return 0.5f * OutBounce(2 * t - 1) + 0.5f;
}

}  // namespace engine
