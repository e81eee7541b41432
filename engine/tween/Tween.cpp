/*
 * Keeps the clock of a single tween and turns it into applied values and callbacks. Advance
 * converts a frame's seconds into a loop index and a position inside that loop, then hands both to
 * MoveTo, which Goto, Complete and the resets also use. MoveTo captures the start value on first
 * use, commits the new state, applies the eased value and then fires callbacks. User code run on
 * the way may kill the tween, so killed_ is tested again after such calls.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {
// A frame longer than this many loops is cut short; it keeps the loop counter sane.
constexpr float kMaxLoopsPerStep = 1e6f;
}  // namespace

void Tween::TellManagerPlaying() {
    manager_->Wake(this);
}

void Tween::MarkKilled() {
    killed_ = true;
    if (manager_) manager_->anyKilled_ = true;
}

// Before the start, a new delay counts from zero again. Once started, only the stored number
// changes.
void Tween::SetDelay(float seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    if (!started_) {
        elapsedDelay_ = 0;
        delayDone_ = delay_ <= 0;
    }
}

void Tween::SetLoops(int loops, LoopType type) {
    // Any negative count means endless, and 0 is raised to 1.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
}

void Tween::SetTarget(const Object* target) {
    target_ = target;
    hasTarget_ = target != nullptr;
    targetToken_ = target ? target->Token() : nullptr;
}

int Tween::EffectiveLoops() const {
    // Endless loops of nothing would never end a frame; they run once.
    if (loops_ < 0 && duration_ <= 0) return 1;
    return loops_;
}

float Tween::TotalDuration() const {
    int loops = EffectiveLoops();
    return loops < 0 ? kInfinity : duration_ * static_cast<float>(loops);
}

float Tween::FullPosition() const {
    // A complete tween has completedLoops_ equal to its loop count and position_ at the full
    // duration, so the sum below would count one loop too many: 3 loops of 2 s would read 8
    // instead of 6.
    if (complete_) return TotalDuration();
    return duration_ * static_cast<float>(completedLoops_) + position_;
}

float Tween::Elapsed(bool includeLoops) const {
    return includeLoops ? FullPosition() : position_;
}

float Tween::Duration(bool includeLoops) const {
    return includeLoops ? TotalDuration() : duration_;
}

void Tween::Fire(const Callback& fn, const char* what) {
    if (!fn) return;
    Callback call = fn;  // the callback may replace itself
    Guarded([&] { call(); }, what);
}

bool Tween::EnsureStarted() {
    if (started_) return true;
    if (!TargetAlive()) {
        KillSilently();
        return false;
    }
    // Set before OnStartup runs, so the start value is captured at most once even if that call
    // throws.
    started_ = true;
    if (!Guarded([this] { OnStartup(); }, "start")) KillSilently();
    return !killed_;
}

void Tween::LogException(const char* what, const char* message) const {
    std::string name = id_.empty() ? std::string("a tween") : "the tween '" + id_ + "'";
    Log::Error("Exception in " + name + " (" + what + "): " + message);
}

void Tween::ApplyPosition() {
    int loops = EffectiveLoops();
    // On completion completedLoops_ is one past the last loop, so step back to the loop being
    // shown. A Yoyo of 2 loops gives index 1, which is odd, so t becomes 0 and it ends on its
    // start value.
    int loopIndex = complete_ ? std::max(0, loops - 1) : completedLoops_;
    float local = complete_ ? duration_ : position_;
    float t = duration_ > 0 ? std::clamp(local / duration_, 0.0f, 1.0f) : 1.0f;
    if (loopType_ == LoopType::Yoyo && loopIndex % 2 == 1) t = 1 - t;
    float eased = Easing::Evaluate(ease_, t);
    int increment = loopType_ == LoopType::Incremental ? loopIndex : 0;
    if (!Guarded(
            [&] {
                Apply(eased, increment);
                AfterApply();
            },
            "apply"))
        KillSilently();
}

void Tween::MoveTo(int loop, float position, bool withCallbacks) {
    if (killed_) return;
    if (!TargetAlive()) {
        KillSilently();
        return;
    }
    if (!EnsureStarted()) return;
    int loops = EffectiveLoops();
    int previousLoops = completedLoops_;
    bool wasComplete = complete_;
    if (loop < 0 || (loop == 0 && position <= 0)) {
        loop = 0;
        position = 0;
        if (backwards_) SetPlaying(false);  // rewound to the start
    }
    bool atEnd = loops >= 0 && (loop >= loops || (duration_ <= 0 && !backwards_));
    complete_ = atEnd;
    completedLoops_ = atEnd ? loops : loop;
    position_ = atEnd ? duration_ : std::min(position, duration_);
    ApplyPosition();
    if (killed_ || !withCallbacks) return;
    Fire(onUpdate_, "OnUpdate");
    if (killed_) return;
    // Fires once per move, however many loops that move crossed.
    if (completedLoops_ != previousLoops) Fire(onStepComplete_, "OnStepComplete");
    if (killed_) return;
    if (atEnd && !wasComplete) FinishCompletion();
}

void Tween::FinishCompletion() {
    // Stopped before the callback, so that OnComplete may restart the tween. A restart clears
    // complete_, and the auto-kill below then leaves the tween alone.
    SetPlaying(false);
    Fire(onComplete_, "OnComplete");
    if (!killed_ && autoKill_ && complete_) Kill(false);
}

void Tween::Advance(float scaledDelta, float unscaledDelta) {
    if (killed_ || !playing_) return;
    if (!TargetAlive()) {
        KillSilently();
        return;
    }
    float dt = (ignoreTimeScale_ ? unscaledDelta : scaledDelta) * timeScale_;
    if (!backwards_ && !delayDone_) {
        elapsedDelay_ += dt;
        if (elapsedDelay_ < delay_) return;
        // Time beyond the delay is carried into the tween: delay 0.5, elapsed 0.4 and a step of
        // 0.3 leave 0.2 to play.
        dt = elapsedDelay_ - delay_;
        elapsedDelay_ = delay_;
        delayDone_ = true;
    }
    // A zero step still goes on for a tween that hasn't started, which must capture its start
    // value, or has no duration, which must complete.
    if (dt <= 0 && started_ && duration_ > 0) return;
    // A complete tween counts from 0 because completedLoops_ already covers the last loop. Played
    // backwards by 0.5 from the end of 3 loops of 2 s, p is -0.5, wraps is -1, and it lands in
    // loop 2 at 1.5.
    float p = (complete_ ? 0 : position_) + (backwards_ ? -dt : dt);
    int loop = completedLoops_;
    if (duration_ > 0) {
        float wraps = std::clamp(std::floor(p / duration_), -kMaxLoopsPerStep, kMaxLoopsPerStep);
        loop += static_cast<int>(wraps);
        p -= wraps * duration_;
    }
    MoveTo(loop, p, true);
}

void Tween::Play() {
    if (killed_) return;
    if (complete_ && !backwards_) return;
    if (backwards_ && FullPosition() <= 0) return;
    SetPlaying(true);
}

void Tween::TogglePause() {
    if (playing_)
        Pause();
    else
        Play();
}

void Tween::ResetToStart(bool includeDelay) {
    backwards_ = false;
    if (includeDelay && delay_ > 0) {
        elapsedDelay_ = 0;
        delayDone_ = false;
    }
    // A tween still waiting out its delay isn't moved, since MoveTo would capture the start value
    // too early.
    if (started_ || delayDone_) MoveTo(0, 0, false);
    complete_ = false;
    completedLoops_ = 0;
    position_ = 0;
}

void Tween::Restart(bool includeDelay) {
    if (killed_) return;
    ResetToStart(includeDelay);
    if (!killed_) SetPlaying(true);
}

void Tween::Rewind(bool includeDelay) {
    if (killed_) return;
    ResetToStart(includeDelay);
    SetPlaying(false);
}

void Tween::Complete() {
    if (killed_ || EffectiveLoops() < 0) return;
    delayDone_ = true;
    elapsedDelay_ = delay_;
    bool wasBackwards = backwards_;
    backwards_ = false;
    MoveTo(EffectiveLoops(), 0, true);
    if (!killed_ && !complete_) backwards_ = wasBackwards;
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete) {
        Complete();
        // Completing may already have killed the tween through auto-kill or a callback; going on
        // would fire OnKill twice.
        if (killed_) return;
    }
    MarkKilled();
    SetPlaying(false);
    Fire(onKill_, "OnKill");
}

void Tween::KillSilently() {
    MarkKilled();
    SetPlaying(false);
}

void Tween::Goto(float seconds, bool andPlay) {
    if (killed_) return;
    delayDone_ = true;
    elapsedDelay_ = delay_;
    seconds = std::max(0.0f, seconds);
    int loop = 0;
    float p = seconds;
    if (duration_ > 0) {
        // With a duration of 2, a jump to 5 s lands in loop 2 at 1 s.
        float wraps = std::min(std::floor(seconds / duration_), kMaxLoopsPerStep);
        loop = static_cast<int>(wraps);
        p = seconds - wraps * duration_;
    } else if (seconds > 0) {
        loop = EffectiveLoops();
    }
    bool wasBackwards = backwards_;
    backwards_ = false;  // a jump to 0 is not a rewind that stops the tween
    MoveTo(loop, p, true);
    backwards_ = wasBackwards;
    if (!killed_) SetPlaying(andPlay && !(complete_ && !backwards_));
}

void Tween::PlayForward() {
    if (killed_) return;
    backwards_ = false;
    if (!complete_) SetPlaying(true);
}

void Tween::PlayBackwards() {
    if (killed_) return;
    backwards_ = true;
    // At position 0 only the direction changes, as there is nothing to play back.
    if (FullPosition() > 0) SetPlaying(true);
}

}  // namespace engine
