/*
 * Builds tweens from a function that reads the current value and one that writes the new one, or
 * from the transform itself for paths. The factories all end in Launch, which sets the target and
 * gives ownership to the current world's TweenManager. Transform tweens get the game object as
 * target, colour tweens the colour's own Object, and the To functions none. The functions capture
 * raw pointers, so the target is what ties a tween to the life of the thing it writes to.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine {
namespace {

// The world is looked up at the time of the call, so the tween stays with the world that is
// current now. The target is set before Add, so operations by target can find the tween from the
// start.
TweenHandle Launch(std::shared_ptr<Tween> tween, const Object* target) {
    tween->SetTarget(target);
    return World::Current().Get<TweenManager>().Add(std::move(tween));
}

// Reads the game object at once, so `t` must not be null.
TweenHandle OnTransform(Transform* t, std::shared_ptr<Tween> tween) {
    return Launch(std::move(tween), t->gameObject());
}

// Callers write T out because it cannot be deduced from a lambda passed as std::function. The
// getter is only stored here, not called.
template <class T>
std::shared_ptr<ValueTween<T>> Value(std::function<T()> get, std::function<void(T)> set, T end,
                                     float duration) {
    return std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end, duration);
}

TweenHandle Rotate(Transform* t, Vec3 end, float duration, RotateMode mode, bool local) {
    // Both branches are wrapped in std::function because two lambdas have different types and the
    // conditional operator needs a common one.
    auto get = local ? std::function<Vec3()>([t] { return t->localEulerAngles(); })
                     : std::function<Vec3()>([t] { return t->eulerAngles(); });
    auto set = local ? std::function<void(Vec3)>([t](Vec3 v) { t->localEulerAngles(v); })
                     : std::function<void(Vec3)>([t](Vec3 v) { t->eulerAngles(v); });
    auto tween = Value<Vec3>(std::move(get), std::move(set), end, duration);
    // Has to happen before the pointer is moved into OnTransform, which knows it only as a Tween.
    // From 350 to 10 degrees, for example, the shortest way is 20 forward, while the plain numbers
    // run 340 back.
    tween->SetShortestRotation(mode == RotateMode::Fast);
    return OnTransform(t, std::move(tween));
}

// Casts sideways from the interface to Object. If the class behind it is not an Object the result
// is null, and the tween then cannot be found by target.
const Object* AsObject(ColorTweenable* c) {
    return dynamic_cast<const Object*>(c);
}

}  // namespace

TweenHandle Tweens::DOMove(Transform* t, Vec3 end, float duration) {
    return OnTransform(
        t, Value<Vec3>([t] { return t->position(); }, [t](Vec3 v) { t->position(v); }, end, duration));
}

TweenHandle Tweens::DOMoveX(Transform* t, float end, float duration) {
    return OnTransform(t, Value<float>([t] { return t->position().x; },
                                       [t](float x) {
                                           // The position is read afresh at each step and only x
                                           // is replaced, so a DOMoveY on the same transform can
                                           // run alongside. At (1, 5, 0), writing x = 2 gives (2,
                                           // 5, 0).
                                           Vec3 p = t->position();
                                           p.x = x;
                                           t->position(p);
                                       },
                                       end, duration));
}

TweenHandle Tweens::DOMoveY(Transform* t, float end, float duration) {
    return OnTransform(t, Value<float>([t] { return t->position().y; },
                                       [t](float y) {
                                           Vec3 p = t->position();
                                           p.y = y;
                                           t->position(p);
                                       },
                                       end, duration));
}

TweenHandle Tweens::DOLocalMove(Transform* t, Vec3 end, float duration) {
    return OnTransform(t, Value<Vec3>([t] { return t->localPosition(); },
                                      [t](Vec3 v) { t->localPosition(v); }, end, duration));
}

TweenHandle Tweens::DOScale(Transform* t, float end, float duration) {
    // One number for all three axes: 2 becomes {2, 2, 2}. Use DOScaleX or DOScaleY to leave the
    // other axes alone.
    return DOScale(t, Vec3{end, end, end}, duration);
}

TweenHandle Tweens::DOScale(Transform* t, Vec3 end, float duration) {
    return OnTransform(
        t, Value<Vec3>([t] { return t->localScale(); }, [t](Vec3 v) { t->localScale(v); }, end, duration));
}

TweenHandle Tweens::DOScaleX(Transform* t, float end, float duration) {
    return OnTransform(t, Value<float>([t] { return t->localScale().x; },
                                       [t](float x) {
                                           // Reads the whole scale again at each step, so changes
                                           // made to y and z while the tween runs are kept.
                                           Vec3 s = t->localScale();
                                           s.x = x;
                                           t->localScale(s);
                                       },
                                       end, duration));
}

TweenHandle Tweens::DOScaleY(Transform* t, float end, float duration) {
    return OnTransform(t, Value<float>([t] { return t->localScale().y; },
                                       [t](float y) {
                                           Vec3 s = t->localScale();
                                           s.y = y;
                                           t->localScale(s);
                                       },
                                       end, duration));
}

TweenHandle Tweens::DORotate(Transform* t, Vec3 end, float duration, RotateMode mode) {
    return Rotate(t, end, duration, mode, false);
}

TweenHandle Tweens::DOLocalRotate(Transform* t, Vec3 end, float duration, RotateMode mode) {
    return Rotate(t, end, duration, mode, true);
}

TweenHandle Tweens::DOPunchScale(Transform* t, Vec3 punch, float duration, int vibrato, float elasticity) {
    // `punch` is the size of the swing, not a scale to end at, which is why this is a PunchTween
    // and not a value tween.
    return OnTransform(
        t, std::make_shared<PunchTween>([t] { return t->localScale(); }, [t](Vec3 v) { t->localScale(v); },
                                        punch, duration, vibrato, elasticity));
}

TweenHandle Tweens::DOShakePosition(Transform* t, float duration, float strength, int vibrato,
                                    float randomness, bool snapping, bool fadeOut) {
    // There is no end value; the shake works on the world position and `strength` sets its size.
    return OnTransform(
        t, std::make_shared<ShakeTween>([t] { return t->position(); }, [t](Vec3 v) { t->position(v); },
                                        duration, strength, vibrato, randomness, snapping, fadeOut));
}

TweenHandle Tweens::DOPath(Transform* t, std::vector<Vec3> points, float duration, PathType type,
                           PathMode mode, int resolution) {
    return OnTransform(t,
                       std::make_shared<PathTween>(t, std::move(points), duration, type, mode, resolution));
}

TweenHandle Tweens::DOColor(ColorTweenable* c, Color end, float duration) {
    // Writes the whole colour, alpha included, so a DOFade running on the same component competes
    // with it and the one stepped last in a frame wins.
    return Launch(
        Value<Color>([c] { return c->tweenColor(); }, [c](Color v) { c->tweenColor(v); }, end, duration),
        AsObject(c));
}

TweenHandle Tweens::DOFade(ColorTweenable* c, float endAlpha, float duration) {
    return Launch(Value<float>([c] { return c->tweenColor().a; },
                               [c](float a) {
                                   // Only alpha is replaced in the colour read at this step, so
                                   // red, green and blue changed elsewhere during the fade are
                                   // kept.
                                   Color color = c->tweenColor();
                                   color.a = a;
                                   c->tweenColor(color);
                               },
                               endAlpha, duration),
                  AsObject(c));
}

TweenHandle Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                       float duration) {
    // With no target, the tween does not end when something its functions capture goes away. The
    // caller has to keep those things alive or kill the tween through its handle or id.
    return Launch(Value<float>(std::move(getter), std::move(setter), end, duration), nullptr);
}

TweenHandle Tweens::To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end,
                       float duration) {
    return Launch(Value<Vec3>(std::move(getter), std::move(setter), end, duration), nullptr);
}

TweenHandle Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                       float duration) {
    return Launch(Value<Color>(std::move(getter), std::move(setter), end, duration), nullptr);
}

TweenHandle Tweens::DOTimeScale(TweenHandle tween, float end, float duration) {
    // The captured handle is weak: once `tween` is dead the getter gives 0 and the setter does
    // nothing. The lambda is mutable because SetTimeScale is not const. The returned handle
    // controls this helper tween, not `tween`, and the helper has its own time scale, so slowing
    // `tween` to 0 does not stall it.
    return To([tween] { return tween.TimeScale(); }, [tween](float s) mutable { tween.SetTimeScale(s); }, end,
              duration);
}

}  // namespace engine
