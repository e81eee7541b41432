#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Easing.h"

namespace engine {

class TweenManager;

// How a tween with more than one loop goes round.
enum class LoopType {
    Restart,      // every loop runs from the start value to the end value
    Yoyo,         // every other loop runs backwards
    Incremental,  // every loop continues from where the last one ended
};

// One running animation of a value over time. The TweenManager owns it; game
// code holds a TweenHandle, which reads as inactive once the tween is killed.
//
// Timeline: the delay runs first (only when playing forwards); the start value
// is captured when the delay is over, then `loops` loops of `duration` seconds
// follow (-1 loops: without end). Positions given to Goto and read from Elapsed
// count from the end of the delay.
//
// A tween with a target stops silently (no callbacks) once the target is destroyed,
// so a callback never runs on a piece that has already gone.
class Tween {
  public:
    using Callback = std::function<void()>;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    Tween() = default;
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // --- settings ------------------------------------------------------------
    void SetDuration(float seconds) { duration_ = seconds > 0 ? seconds : 0; }
    void SetDelay(float seconds);
    void SetEase(Ease ease) { ease_ = ease; }
    void SetLoops(int loops, LoopType type);
    void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
    void SetTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }
    void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }
    void SetId(std::string id) { id_ = std::move(id); }
    void SetTarget(const Object* target);
    void SetOnComplete(Callback fn) { onComplete_ = std::move(fn); }
    void SetOnKill(Callback fn) { onKill_ = std::move(fn); }
    void SetOnUpdate(Callback fn) { onUpdate_ = std::move(fn); }
    void SetOnStepComplete(Callback fn) { onStepComplete_ = std::move(fn); }

    Ease ease() const { return ease_; }
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    bool autoKill() const { return autoKill_; }
    float timeScale() const { return timeScale_; }
    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    const std::string& id() const { return id_; }
    const Object* target() const { return target_; }
    float delay() const { return delay_; }

    // --- control -------------------------------------------------------------
    void Play();
    void Pause() { SetPlaying(false); }
    void TogglePause();
    void Restart(bool includeDelay = true);
    // Back to the start value, paused.
    void Rewind(bool includeDelay = true);
    // To the end value, firing OnComplete (nothing for endless loops).
    void Complete();
    // OnComplete (when asked to complete) then OnKill; the handle reads inactive at once.
    void Kill(bool complete = false);
    // Jumps to `seconds` after the delay (loops included).
    void Goto(float seconds, bool andPlay = false);
    void PlayForward();
    void PlayBackwards();

    // --- state ---------------------------------------------------------------
    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && playing_; }
    bool IsComplete() const { return !killed_ && complete_; }
    bool IsBackwards() const { return backwards_; }
    bool HasStarted() const { return started_; }
    int CompletedLoops() const { return completedLoops_; }
    float Elapsed(bool includeLoops = true) const;
    float Duration(bool includeLoops = true) const;

    // The manager's step: `scaledDelta` and `unscaledDelta` are this frame's game and real seconds.
    void Advance(float scaledDelta, float unscaledDelta);
    // Ends the tween without callbacks (its target has gone).
    void KillSilently();
    bool TargetAlive() const { return !hasTarget_ || (targetToken_ && targetToken_->alive); }

  protected:
    // Captures the start value; called once, when the tween first starts.
    virtual void OnStartup() = 0;
    // Sets the animated value for eased progress `t` of loop `incrementalLoop`
    // (always 0 unless the loops are incremental).
    virtual void Apply(float t, int incrementalLoop) = 0;
    // Runs after every applied step (path tweens report waypoints here).
    virtual void AfterApply() {}
    // Runs `fn` guarded: an exception is logged and the frame goes on.
    void Fire(const Callback& fn, const char* what);
    bool EnsureStarted();
    // Runs `fn`; an exception is logged and false returned.
    template <class F>
    bool Guarded(F&& fn, const char* what) {
        try {
            fn();
            return true;
        } catch (const std::exception& e) {
            LogException(what, e.what());
        } catch (...) {
            LogException(what, "unknown exception");
        }
        return false;
    }

  private:
    friend class TweenManager;
    // Every change of playing_ goes through here, so that the manager hears of a tween that starts
    // playing again and walks only those that may move.
    void SetPlaying(bool value) {
        bool woken = value && !playing_;
        playing_ = value;
        if (woken && manager_) TellManagerPlaying();
    }
    void TellManagerPlaying();
    void MarkKilled();
    int EffectiveLoops() const;
    float FullPosition() const;
    float TotalDuration() const;
    // Moves to `position` seconds into loop `loop`, applies the value and, when
    // `withCallbacks`, fires the update, loop and completion callbacks.
    void MoveTo(int loop, float position, bool withCallbacks);
    void ApplyPosition();
    void FinishCompletion();
    void ResetToStart(bool includeDelay);
    void LogException(const char* what, const char* message) const;

    float duration_ = 0;
    float delay_ = 0;
    float elapsedDelay_ = 0;
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool autoKill_ = true;
    float timeScale_ = 1;
    bool ignoreTimeScale_ = false;
    std::string id_;
    const Object* target_ = nullptr;
    std::shared_ptr<LifeToken> targetToken_;
    bool hasTarget_ = false;
    Callback onComplete_, onKill_, onUpdate_, onStepComplete_;

    float position_ = 0;  // within the current loop
    int completedLoops_ = 0;
    bool delayDone_ = true;
    bool started_ = false;
    bool playing_ = true;
    bool complete_ = false;
    bool killed_ = false;
    bool backwards_ = false;

    // The manager's bookkeeping.
    TweenManager* manager_ = nullptr;
    uint64_t order_ = 0;    // when it was added: the manager's walk goes by it
    bool joined_ = false;   // in the manager's list of tweens (not waiting to join it)
    bool inAwake_ = false;  // in the manager's list of those that may move
};

}  // namespace engine
