#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Tween.h"

namespace engine {

class PathTween;

// What game code keeps of a tween. It never dangles: once the tween is killed
// (or its target destroyed) the handle reads as inactive and every call on it
// does nothing. The setters chain:
//
//   handle = Tweens::DOMove(t, {1, 2, 0}, 0.5f).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo)
//                .OnComplete([this] { Arrived(); });
class TweenHandle {
  public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)), raw_(tween_.lock().get()) {}

    // --- settings (chainable) -------------------------------------------------
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& SetAutoKill(bool autoKill);
    TweenHandle& SetId(std::string id);
    TweenHandle& SetTarget(const Object* target);
    // Runs on real time, whatever the game's time scale.
    TweenHandle& SetUpdate(bool ignoreTimeScale);
    TweenHandle& SetTimeScale(float scale);
    // The end value counts from the start value (value tweens only).
    TweenHandle& SetRelative(bool relative = true);
    TweenHandle& OnComplete(Tween::Callback fn);
    TweenHandle& OnKill(Tween::Callback fn);
    TweenHandle& OnUpdate(Tween::Callback fn);
    TweenHandle& OnStepComplete(Tween::Callback fn);
    // Path tweens only: called with the new waypoint index whenever one is passed.
    TweenHandle& OnWaypointChange(std::function<void(int)> fn);

    // --- control ---------------------------------------------------------------
    void Play();
    void Pause();
    void TogglePause();
    void Restart(bool includeDelay = true);
    void Rewind(bool includeDelay = true);
    void Complete();
    void Kill(bool complete = false);
    void Goto(float seconds, bool andPlay = false);
    void PlayForward();
    void PlayBackwards();
    // Path tweens only.
    void GotoWaypoint(int index, bool andPlay = false);

    // --- state -----------------------------------------------------------------
    bool IsActive() const { return Live() != nullptr; }
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    float TimeScale() const;
    float Elapsed(bool includeLoops = true) const;
    float Duration(bool includeLoops = true) const;
    float Delay() const;
    int CompletedLoops() const;
    // Path tweens only: the last waypoint passed; -1 for other tweens and dead handles.
    int CurrentWaypoint() const;
    std::string Id() const;

    // The tween itself while it is alive, else null.
    Tween* Live() const;
    void reset() {
        tween_.reset();
        raw_ = nullptr;
    }
    bool operator==(const TweenHandle& other) const { return Live() == other.Live(); }

  private:
    PathTween* Path() const;

    std::weak_ptr<Tween> tween_;
    Tween* raw_ = nullptr;  // what tween_ points at, read only while tween_ has not expired
};

}  // namespace engine
