/*
 * Plays simple procedural animations by adding a computed offset to the object's transform. Each
 * LateUpdate picks a state from triggers and bools, advances its time, takes away the previous
 * offset and applies a new one. The applied offset is remembered, so it can be subtracted again
 * and movement made by other code in between is kept. Enabling registers with the AnimatorSystem
 * and restarts the choice of state; disabling removes the offset and unregisters.
 */
#include "engine/render/Animator.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/AnimatorSystem.h"

namespace engine {
namespace {

// The defaults leave the transform as it is: no shift, a scale factor of 1 and no rotation.
struct Offset {
    Vec3 position{};
    Vec3 scaleFactor{1, 1, 1};
    float angle = 0;
};

// t runs over one cycle, 0..1.
Offset Evaluate(const AnimatorState& s, float t) {
    Offset o;
    float wave = std::sin(2 * kPi * t);
    switch (s.kind) {
        case AnimationKind::None:
            break;
        case AnimationKind::Bob:
            o.position.y = s.amplitude * wave;
            break;
        case AnimationKind::Squash:
            // Width and height change in opposite directions: with amplitude 0.1 at t = 0.25, x is
            // scaled by 1.1 and y by 0.9.
            o.scaleFactor = {1 + s.amplitude * wave, 1 - s.amplitude * wave, 1};
            break;
        case AnimationKind::Spin:
            // One full turn per cycle in the negative direction: t = 0.25 gives -90 degrees.
            o.angle = -360.0f * t;
            break;
        case AnimationKind::HatchWiggle:
            // Four swings per cycle, fading to nothing by t = 1 so that the end does not jump.
            o.angle = s.amplitude * std::sin(8 * kPi * t) * (1 - t);
            break;
        case AnimationKind::Pop: {
            // Half a sine wave: the scale starts at 1, peaks at 1 + amplitude when t = 0.5 and
            // returns to 1.
            float k = 1 + s.amplitude * std::sin(kPi * t);
            o.scaleFactor = {k, k, 1};
            break;
        }
    }
    return o;
}

}  // namespace

void Animator::AddState(AnimatorState state) {
    // The key is a separate copy because `state` is moved from in the next call.
    std::string name = state.name;
    states_.insert_or_assign(std::move(name), std::move(state));
}

void Animator::BindBool(const std::string& parameter, const std::string& stateName) {
    boolStates_[parameter] = stateName;
}

void Animator::BindTrigger(const std::string& parameter, const std::string& stateName) {
    triggerStates_[parameter] = stateName;
}

void Animator::SetBool(const std::string& name, bool value) {
    bools_[name] = value;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::SetTrigger(const std::string& name) {
    triggers_.insert(name);
}
void Animator::ResetTrigger(const std::string& name) {
    triggers_.erase(name);
}
bool Animator::IsTriggerSet(const std::string& name) const {
    return triggers_.contains(name);
}

const AnimatorState* Animator::FindState(std::string_view name) const {
    auto it = states_.find(name);
    return it != states_.end() ? &it->second : nullptr;
}

void Animator::Play(const std::string& stateName) {
    const AnimatorState* s = FindState(stateName);
    if (!s) {
        Log::Warning("Animator: no state '" + stateName + "' on '" + name() + "'");
        return;
    }
    // A state that does not loop plays once and then gives way to the parameters; a looping one
    // holds.
    Enter(stateName, !s->loop);
    // The parameters take over again only once their choice changes.
    lastWanted_ = WantedState();
    reevaluate_ = false;
}

void Animator::Enter(const std::string& stateName, bool oneShot) {
    current_ = stateName;
    oneShot_ = oneShot;
    stateTime_ = 0;
}

void Animator::OnEnable() {
    system_ = &World::Current().Get<AnimatorSystem>();
    system_->Register(this);
    current_.clear();
    oneShot_ = false;
    // Forces ChooseState to enter a state even if the wanted one equals the last one.
    reevaluate_ = true;
}

void Animator::OnDisable() {
    RemoveOffset();
    if (system_) system_->Unregister(this);
    system_ = nullptr;
}

// A set trigger wins; a one-shot state plays to its end; otherwise the bools choose,
// and a state started by Play holds until their choice changes.
void Animator::ChooseState() {
    for (auto it = triggers_.begin(); it != triggers_.end();) {
        auto bound = triggerStates_.find(*it);
        if (bound == triggerStates_.end()) {
            ++it;  // no state listens to it: it stays set, as triggers do
            continue;
        }
        std::string stateName = bound->second;
        // The name was copied out first, and erasing ends the use of this iterator. One bound
        // trigger is consumed per call and the others stay set. A trigger bound to an unknown
        // state is used up without entering anything.
        triggers_.erase(it);
        if (FindState(stateName)) Enter(stateName, true);
        return;
    }
    if (oneShot_) return;
    std::string wanted = WantedState();
    if (wanted != lastWanted_ || reevaluate_) Enter(wanted, false);
    lastWanted_ = std::move(wanted);
    reevaluate_ = false;
}

const std::string& Animator::WantedState() const {
    // If several bools are true, the first in the map's iteration order wins.
    for (const auto& [param, stateName] : boolStates_)
        if (GetBool(param)) return stateName;
    return defaultState;
}

void Animator::LateUpdate() {
    ChooseState();
    stateTime_ += Time::deltaTime() * speed;
    const AnimatorState* s = FindState(current_);
    // A one-shot whose state does not exist ends at once instead of blocking the bools forever.
    if (oneShot_ && (!s || stateTime_ >= s->duration)) {
        oneShot_ = false;
        reevaluate_ = true;
        // Chooses again in the same frame, so the next state takes over without a frame's gap.
        ChooseState();
    }
    ApplyOffset();
}

void Animator::ApplyOffset() {
    // The old offset must go first; otherwise offsets would pile up frame after frame.
    RemoveOffset();
    const AnimatorState* s = FindState(current_);
    if (!s || s->kind == AnimationKind::None || s->duration <= 0) return;
    float t = stateTime_ / s->duration;
    // Keeps the fraction of the cycle: 1.25 seconds into a 0.5 second loop gives t = 2.5, which
    // becomes 0.5.
    if (!oneShot_ && s->loop) t -= std::floor(t);
    // A state that has run past its end without looping leaves the transform at rest.
    if (t > 1) return;
    Offset o = Evaluate(*s, t);
    Transform* tr = transform();
    Vec3 scale = tr->localScale();
    offsetPosition_ = o.position;
    // Stored as a difference, not a factor, so that it can be subtracted later: scale 2 with
    // factor 1.1 gives 0.2.
    offsetScale_ = {scale.x * (o.scaleFactor.x - 1), scale.y * (o.scaleFactor.y - 1), 0};
    offsetAngle_ = o.angle;
    tr->localPosition(tr->localPosition() + offsetPosition_);
    tr->localScale(scale + offsetScale_);
    Vec3 e = tr->localEulerAngles();
    tr->localEulerAngles({e.x, e.y, e.z + offsetAngle_});
    offsetApplied_ = true;
}

void Animator::RemoveOffset() {
    // The flag makes repeated calls harmless, so an offset is subtracted only once.
    if (!offsetApplied_) return;
    offsetApplied_ = false;
    Transform* tr = transform();
    if (!tr) return;
    tr->localPosition(tr->localPosition() - offsetPosition_);
    tr->localScale(tr->localScale() - offsetScale_);
    Vec3 e = tr->localEulerAngles();
    tr->localEulerAngles({e.x, e.y, e.z - offsetAngle_});
}

}  // namespace engine
