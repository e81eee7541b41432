/*
 * Wraps one tween in a scene component and makes that tween only when it is needed. Playback calls
 * go through EnsureTween, which builds a tween from the component's fields if the handle is dead
 * and leaves it paused for the caller to drive. The settings are handed over at that moment, so a
 * later change to a field reaches the tween only after a kill and a rebuild. The static functions
 * collect components, filter them by id and call the same per-component methods, so they create
 * tweens on demand too.
 */
#include "engine/tween/TweenAnimation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/ColorTweenable.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Returns the length of the list, not the number of tweens that moved: a component whose
// EnsureTween refuses is still counted.
template <class F>
int ForEachAnimation(const std::vector<TweenAnimation*>& list, F&& fn) {
    for (TweenAnimation* a : list) fn(*a);
    return static_cast<int>(list.size());
}

std::vector<TweenAnimation*> WithId(std::vector<TweenAnimation*> all, std::string_view id) {
    std::erase_if(all, [id](TweenAnimation* a) { return a->id != id; });
    return all;
}

}  // namespace

void TweenAnimation::Awake() {
    // EnsureTween stands first in the condition, so the tween is made at wake even without
    // autoPlay, which only decides whether it starts.
    if (EnsureTween() && autoPlay) tween_.Play();
}

void TweenAnimation::OnDestroy() {
    // Set before the kill, so that a callback set off by the kill cannot make EnsureTween build a
    // new tween on a component that is going away.
    cannotAnimate_ = true;
    tween_.Kill();
}

ColorTweenable* TweenAnimation::FindColorTarget() const {
    // The cast gives null both for an unset colorTarget and for one that is not a ColorTweenable,
    // so either case falls through to the search below.
    if (auto* c = dynamic_cast<ColorTweenable*>(colorTarget)) return c;
    if (!gameObject()) return nullptr;
    for (const auto& c : gameObject()->components())
        if (auto* t = dynamic_cast<ColorTweenable*>(c.get())) return t;
    return nullptr;
}

TweenHandle TweenAnimation::Create() {
    Transform* t = transform();
    switch (animationType) {
        case TweenAnimationType::Move:
            return Tweens::DOMove(t, endValue, duration);
        case TweenAnimationType::LocalMove:
            return Tweens::DOLocalMove(t, endValue, duration);
        case TweenAnimationType::Scale:
            return Tweens::DOScale(t, endValue, duration);
        case TweenAnimationType::Rotate:
            return Tweens::DORotate(t, endValue, duration);
        case TweenAnimationType::LocalRotate:
            return Tweens::DOLocalRotate(t, endValue, duration);
        case TweenAnimationType::PunchScale:
            return Tweens::DOPunchScale(t, endValue, duration, vibrato, elasticity);
        case TweenAnimationType::Fade:
        case TweenAnimationType::Color: {
            ColorTweenable* c = FindColorTarget();
            if (!c) {
                Log::Warning("TweenAnimation '" + id + "' on '" + name() + "': nothing to colour");
                // The empty handle makes EnsureTween set cannotAnimate_, so Create is not tried
                // again and the warning appears once per component.
                return {};
            }
            // Tweens makes the colour component the target; SetTarget below replaces it, so
            // TweenManager finds this tween under this component instead.
            auto handle = animationType == TweenAnimationType::Fade ? Tweens::DOFade(c, endAlpha, duration)
                                                                    : Tweens::DOColor(c, endColor, duration);
            // The animation lives with this component, whatever the colour belongs to.
            return handle.SetTarget(this);
        }
    }
    return {};
}

bool TweenAnimation::EnsureTween() {
    // A tween killed from outside (a kill by target, or auto-kill) is made again on the next call.
    if (tween_.IsActive()) return true;
    // These refusals are not remembered, so a later call can still succeed. A failed Create is
    // different: it sets cannotAnimate_, which nothing here clears.
    if (cannotAnimate_ || !gameObject() || !IsAlive()) return false;
    tween_ = Create();
    if (!tween_.IsActive()) {
        cannotAnimate_ = true;
        return false;
    }
    tween_.SetId(id)
        .SetDelay(delay)
        .SetEase(ease)
        .SetLoops(loops, loopType)
        .SetAutoKill(autoKill)
        .SetUpdate(ignoreTimeScale)
        .SetRelative(isRelative);
    // Paused so that building a tween does not by itself start the motion; Awake without autoPlay
    // relies on this.
    tween_.Pause();
    return tween_.IsActive();
}

void TweenAnimation::DOPlay() {
    if (EnsureTween()) tween_.Play();
}
void TweenAnimation::DOPause() {
    if (EnsureTween()) tween_.Pause();
}
void TweenAnimation::DOPlayForward() {
    if (EnsureTween()) tween_.PlayForward();
}
void TweenAnimation::DOPlayBackwards() {
    if (EnsureTween()) tween_.PlayBackwards();
}
void TweenAnimation::DORestart(bool includeDelay) {
    if (EnsureTween()) tween_.Restart(includeDelay);
}
void TweenAnimation::DORewind() {
    if (EnsureTween()) tween_.Rewind();
}
void TweenAnimation::DOComplete() {
    if (EnsureTween()) tween_.Complete();
}
void TweenAnimation::DOKill() {
    // Does not go through EnsureTween, which would build a tween just to kill it. cannotAnimate_
    // stays as it was, so a later DOPlay can make a fresh one.
    tween_.Kill();
}

float TweenAnimation::Duration() const {
    if (loops < 0) return Tween::kInfinity;
    // The delay counts once and zero loops count as one run. With delay 0.5 and duration 2, three
    // loops give 6.5 and zero loops give 2.5. The fields are read, not the live tween.
    return delay + duration * static_cast<float>(std::max(1, loops));
}

std::vector<TweenAnimation*> TweenAnimation::FindById(GameObject* object, std::string_view id,
                                                      bool includeChildren) {
    if (!object) return {};
    return WithId(includeChildren ? object->GetComponentsInChildren<TweenAnimation>(true)
                                  : object->GetComponents<TweenAnimation>(),
                  id);
}

int TweenAnimation::PlayForwardById(GameObject* object, std::string_view id, bool includeChildren) {
    return ForEachAnimation(FindById(object, id, includeChildren),
                            [](TweenAnimation& a) { a.DOPlayForward(); });
}

int TweenAnimation::PlayBackwardsById(GameObject* object, std::string_view id, bool includeChildren) {
    return ForEachAnimation(FindById(object, id, includeChildren),
                            [](TweenAnimation& a) { a.DOPlayBackwards(); });
}

int TweenAnimation::RestartById(GameObject* object, std::string_view id, bool includeDelay,
                                bool includeChildren) {
    return ForEachAnimation(FindById(object, id, includeChildren),
                            [includeDelay](TweenAnimation& a) { a.DORestart(includeDelay); });
}

int TweenAnimation::RewindById(GameObject* object, std::string_view id, bool includeChildren) {
    return ForEachAnimation(FindById(object, id, includeChildren), [](TweenAnimation& a) { a.DORewind(); });
}

float TweenAnimation::DurationById(GameObject* object, std::string_view id, bool includeChildren) {
    float longest = 0;
    // One endless animation makes the whole result infinite, so a caller that waits for this time
    // has to expect Tween::kInfinity.
    for (TweenAnimation* a : FindById(object, id, includeChildren))
        longest = std::max(longest, a->Duration());
    return longest;
}

int TweenAnimation::PlayForwardAll(std::string_view id) {
    return ForEachAnimation(WithId(World::Current().FindObjectsOfType<TweenAnimation>(true), id),
                            [](TweenAnimation& a) { a.DOPlayForward(); });
}

int TweenAnimation::PlayBackwardsAll(std::string_view id) {
    return ForEachAnimation(WithId(World::Current().FindObjectsOfType<TweenAnimation>(true), id),
                            [](TweenAnimation& a) { a.DOPlayBackwards(); });
}

int TweenAnimation::RestartAll(std::string_view id, bool includeDelay) {
    return ForEachAnimation(WithId(World::Current().FindObjectsOfType<TweenAnimation>(true), id),
                            [includeDelay](TweenAnimation& a) { a.DORestart(includeDelay); });
}

}  // namespace engine
