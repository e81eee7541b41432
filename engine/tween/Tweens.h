#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/ColorTweenable.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Transform;

// Euler rotations: Fast takes the shortest way round each axis; FastBeyond360 goes the whole distance.
enum class RotateMode { Fast, FastBeyond360 };

// Creates tweens in the current world; each starts playing at once (after its
// delay) with the default ease OutQuad, one loop and auto-kill on. Transform
// tweens target the transform's game object; colour tweens target the
// tweenable when it is a scene object. The start value is read when the tween starts.
//
//   Tweens::DOMove(car->transform(), spot, 0.125f).SetEase(Ease::OutQuad).OnComplete([this] { Shake(); });
//   raceTween = Tweens::DOPath(transform(), points, lapTime, PathType::CatmullRom, PathMode::TopDown2D, 10)
//                   .SetEase(Ease::Linear).SetLoops(-1);
class Tweens {
  public:
    // World position; X and Y tween one axis only.
    static TweenHandle DOMove(Transform* t, Vec3 endValue, float duration);
    static TweenHandle DOMoveX(Transform* t, float endValue, float duration);
    static TweenHandle DOMoveY(Transform* t, float endValue, float duration);
    static TweenHandle DOLocalMove(Transform* t, Vec3 endValue, float duration);
    // Local scale.
    static TweenHandle DOScale(Transform* t, float endValue, float duration);
    static TweenHandle DOScale(Transform* t, Vec3 endValue, float duration);
    static TweenHandle DOScaleX(Transform* t, float endValue, float duration);
    static TweenHandle DOScaleY(Transform* t, float endValue, float duration);
    // Euler angles in degrees, world or local.
    static TweenHandle DORotate(Transform* t, Vec3 endValue, float duration,
                                RotateMode mode = RotateMode::Fast);
    static TweenHandle DOLocalRotate(Transform* t, Vec3 endValue, float duration,
                                     RotateMode mode = RotateMode::Fast);
    // A pulse of the local scale that ends where it began.
    static TweenHandle DOPunchScale(Transform* t, Vec3 punch, float duration, int vibrato = 10,
                                    float elasticity = 1);
    // Shakes the world position in the x/y plane and ends where it began.
    static TweenHandle DOShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10,
                                       float randomness = 90, bool snapping = false, bool fadeOut = true);
    // Along `points` from where the transform stands (waypoint 0) at constant speed.
    static TweenHandle DOPath(Transform* t, std::vector<Vec3> points, float duration,
                              PathType type = PathType::CatmullRom, PathMode mode = PathMode::TopDown2D,
                              int resolution = 10);

    static TweenHandle DOColor(ColorTweenable* c, Color endValue, float duration);
    // Alpha only; the other channels stay as they are at every step.
    static TweenHandle DOFade(ColorTweenable* c, float endAlpha, float duration);

    // Any value through a getter and a setter. Give the tween a target
    // (SetTarget) when the setter touches a scene object.
    static TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                          float duration);
    static TweenHandle To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 endValue,
                          float duration);
    static TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                          float duration);
    // Tweens another tween's time scale (a boost that eases off).
    static TweenHandle DOTimeScale(TweenHandle tween, float endValue, float duration);
};

}  // namespace engine
