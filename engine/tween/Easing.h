#pragma once

namespace engine {

// The shape of a tween's progress over one loop.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Stateless easing functions: each maps progress t in [0, 1] to eased progress,
// 0 at t = 0 and 1 at t = 1 (back and elastic eases overshoot in between).
class Easing {
  public:
    static float Evaluate(Ease ease, float t);

    static float Linear(float t) { return t; }
    static float InSine(float t);
    static float OutSine(float t);
    static float InOutSine(float t);
    static float InQuad(float t) { return t * t; }
    static float OutQuad(float t) { return -t * (t - 2); }
    static float InOutQuad(float t);
    static float InCubic(float t) { return t * t * t; }
    static float OutCubic(float t);
    static float InOutCubic(float t);
    static float InQuart(float t) { return t * t * t * t; }
    static float OutQuart(float t);
    static float InOutQuart(float t);
    static float InExpo(float t);
    static float OutExpo(float t);
    static float InOutExpo(float t);
    static float InCirc(float t);
    static float OutCirc(float t);
    static float InOutCirc(float t);
    static float InBack(float t);
    static float OutBack(float t);
    static float InOutBack(float t);
    static float InElastic(float t);
    static float OutElastic(float t);
    static float InOutElastic(float t);
    static float InBounce(float t) { return 1 - OutBounce(1 - t); }
    static float OutBounce(float t);
    static float InOutBounce(float t);
};

}  // namespace engine
