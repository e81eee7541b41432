/*
 * Forwards a handle's settings, controls and queries to the tween it refers to, and does nothing
 * or returns a neutral value once that tween is gone. The setters, the queries and a few controls
 * go through Live, which gives a bare pointer. The other controls lock the weak pointer instead,
 * so the tween stays allocated until the call returns, even if its owner lets go of it meanwhile.
 * Path calls also need the tween to be a PathTween.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/PathTween.h"
#include "engine/tween/ValueTween.h"

namespace engine {

Tween* TweenHandle::Live() const {
    // The manager keeps every live tween, so the pointer outlives this call; while the tween is
    // owned at all, the pointer kept beside the weak one is good to read.
    if (!raw_ || tween_.expired()) return nullptr;
    // A killed tween may still sit in the manager's list until the next Flush, so a pointer that
    // has not expired is not enough.
    return raw_->IsActive() ? raw_ : nullptr;
}

PathTween* TweenHandle::Path() const {
    // Null passes through the cast as null, so callers need one test for dead handles and for
    // tweens of another kind.
    return dynamic_cast<PathTween*>(Live());
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (Tween* t = Live()) t->SetEase(ease);
    return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (Tween* t = Live()) t->SetDelay(seconds);
    return *this;
}
TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (Tween* t = Live()) t->SetLoops(loops, type);
    return *this;
}
TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
    if (Tween* t = Live()) t->SetAutoKill(autoKill);
    return *this;
}
TweenHandle& TweenHandle::SetId(std::string id) {
    if (Tween* t = Live()) t->SetId(std::move(id));
    return *this;
}
TweenHandle& TweenHandle::SetTarget(const Object* target) {
    if (Tween* t = Live()) t->SetTarget(target);
    return *this;
}
TweenHandle& TweenHandle::SetUpdate(bool ignoreTimeScale) {
    if (Tween* t = Live()) t->SetIgnoreTimeScale(ignoreTimeScale);
    return *this;
}
TweenHandle& TweenHandle::SetTimeScale(float scale) {
    if (Tween* t = Live()) t->SetTimeScale(scale);
    return *this;
}
TweenHandle& TweenHandle::SetRelative(bool relative) {
    // The setting lives in ValueTween<T>, so each value type is tried; at most one cast fits, and
    // none does for null. The change is worked out in OnStartup, so a call after that leaves the
    // running motion as it was.
    Tween* t = Live();
    if (auto* f = dynamic_cast<ValueTween<float>*>(t)) f->SetRelative(relative);
    if (auto* v = dynamic_cast<ValueTween<Vec3>*>(t)) v->SetRelative(relative);
    if (auto* c = dynamic_cast<ValueTween<Color>*>(t)) c->SetRelative(relative);
    return *this;
}
TweenHandle& TweenHandle::OnComplete(Tween::Callback fn) {
    if (Tween* t = Live()) t->SetOnComplete(std::move(fn));
    return *this;
}
TweenHandle& TweenHandle::OnKill(Tween::Callback fn) {
    if (Tween* t = Live()) t->SetOnKill(std::move(fn));
    return *this;
}
TweenHandle& TweenHandle::OnUpdate(Tween::Callback fn) {
    if (Tween* t = Live()) t->SetOnUpdate(std::move(fn));
    return *this;
}
TweenHandle& TweenHandle::OnStepComplete(Tween::Callback fn) {
    if (Tween* t = Live()) t->SetOnStepComplete(std::move(fn));
    return *this;
}
TweenHandle& TweenHandle::OnWaypointChange(std::function<void(int)> fn) {
    if (PathTween* p = Path()) p->SetOnWaypointChange(std::move(fn));
    return *this;
}

void TweenHandle::Play() {
    if (auto keep = tween_.lock(); keep && keep->IsActive()) keep->Play();
}
void TweenHandle::Pause() {
    if (Tween* t = Live()) t->Pause();
}
void TweenHandle::TogglePause() {
    if (auto keep = tween_.lock(); keep && keep->IsActive()) keep->TogglePause();
}
void TweenHandle::Restart(bool includeDelay) {
    if (auto keep = tween_.lock(); keep && keep->IsActive()) keep->Restart(includeDelay);
}
void TweenHandle::Rewind(bool includeDelay) {
    if (auto keep = tween_.lock(); keep && keep->IsActive()) keep->Rewind(includeDelay);
}
void TweenHandle::Complete() {
    if (auto keep = tween_.lock(); keep && keep->IsActive()) keep->Complete();
}
void TweenHandle::Kill(bool complete) {
    if (auto keep = tween_.lock(); keep && keep->IsActive()) keep->Kill(complete);
}
void TweenHandle::Goto(float seconds, bool andPlay) {
    if (auto keep = tween_.lock(); keep && keep->IsActive()) keep->Goto(seconds, andPlay);
}
void TweenHandle::PlayForward() {
    if (Tween* t = Live()) t->PlayForward();
}
void TweenHandle::PlayBackwards() {
    if (Tween* t = Live()) t->PlayBackwards();
}
void TweenHandle::GotoWaypoint(int index, bool andPlay) {
    // Path() would give a bare pointer; the lock keeps the tween allocated through the jump.
    auto keep = tween_.lock();
    if (auto* p = dynamic_cast<PathTween*>(keep.get()); p && p->IsActive()) p->GotoWaypoint(index, andPlay);
}

bool TweenHandle::IsPlaying() const {
    Tween* t = Live();
    return t && t->IsPlaying();
}
bool TweenHandle::IsComplete() const {
    Tween* t = Live();
    return t && t->IsComplete();
}
bool TweenHandle::IsBackwards() const {
    Tween* t = Live();
    return t && t->IsBackwards();
}
float TweenHandle::TimeScale() const {
    Tween* t = Live();
    // A dead handle gives 0, as does a live tween scaled to 0; IsActive tells them apart.
    return t ? t->timeScale() : 0;
}
float TweenHandle::Elapsed(bool includeLoops) const {
    Tween* t = Live();
    return t ? t->Elapsed(includeLoops) : 0;
}
float TweenHandle::Duration(bool includeLoops) const {
    Tween* t = Live();
    return t ? t->Duration(includeLoops) : 0;
}
float TweenHandle::Delay() const {
    Tween* t = Live();
    return t ? t->delay() : 0;
}
int TweenHandle::CompletedLoops() const {
    Tween* t = Live();
    return t ? t->CompletedLoops() : 0;
}
int TweenHandle::CurrentWaypoint() const {
    PathTween* p = Path();
    // Not 0, because 0 is a real waypoint: the spot where the path starts.
    return p ? p->CurrentWaypoint() : -1;
}
std::string TweenHandle::Id() const {
    Tween* t = Live();
    return t ? t->id() : std::string();
}

}  // namespace engine
