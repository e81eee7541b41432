#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

struct RoutineTask;

// A timed task written as a C++20 coroutine:
//
//   engine::Routine Blink() {
//       for (;;) {
//           Toggle();
//           co_await engine::WaitForSeconds(0.5f);
//       }
//   }
//   StartCoroutine(Blink());
//
// A routine runs synchronously up to its first wait when started. Awaiting
// another Routine runs it to completion before the caller continues.
class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> parent;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine frame over to a task that now owns it.
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // Nested routine: the caller waits until this one has finished.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept;
    void await_resume() const noexcept {}

  private:
    Handle handle_;
};

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Condition };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double until = 0;
    long long frame = 0;
    std::function<bool()> condition;
};

// A running routine: owns the outermost coroutine frame and knows which
// (possibly nested) frame resumes next and what it waits for.
struct RoutineTask {
    int id = 0;
    Routine::Handle root;
    std::coroutine_handle<> current;
    RoutineWait wait;
    bool done = false;
    bool stopped = false;
    std::exception_ptr error;
    std::shared_ptr<struct LifeToken> ownerToken;  // null for a free-running routine
    const void* owner = nullptr;

    ~RoutineTask() {
        if (root) root.destroy();
    }
};

namespace detail {
// Records what the suspended routine waits for; returns false to resume at once.
void SetWait(Routine::promise_type& promise, std::coroutine_handle<> h, RoutineWait wait);
double GameTimeNow();
double RealTimeNow();
long long FrameNow();
}  // namespace detail

template <WaitKind Kind>
struct TimedWait {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        RoutineWait w;
        w.kind = Kind;
        w.until = (Kind == WaitKind::GameSeconds ? detail::GameTimeNow() : detail::RealTimeNow()) + seconds;
        w.frame = detail::FrameNow();
        detail::SetWait(h.promise(), h, std::move(w));
    }
    void await_resume() const noexcept {}
};

// Waits this many seconds of game time (stops while the time scale is 0).
inline TimedWait<WaitKind::GameSeconds> WaitForSeconds(double seconds) {
    return {seconds};
}
// Waits this many seconds of real time, whatever the time scale.
inline TimedWait<WaitKind::RealSeconds> WaitForSecondsRealtime(double seconds) {
    return {seconds};
}

struct FrameWait {
    WaitKind kind;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        RoutineWait w;
        w.kind = kind;
        w.frame = detail::FrameNow();
        detail::SetWait(h.promise(), h, std::move(w));
    }
    void await_resume() const noexcept {}
};

// Resumes in the next frame's routine step.
inline FrameWait NextFrame() {
    return {WaitKind::NextFrame};
}
// Resumes at the end of this frame, after drawing.
inline FrameWait EndOfFrame() {
    return {WaitKind::EndOfFrame};
}

struct ConditionWait {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const {
        RoutineWait w;
        w.kind = WaitKind::Condition;
        w.condition = condition;
        w.frame = detail::FrameNow();
        detail::SetWait(h.promise(), h, std::move(w));
    }
    void await_resume() const noexcept {}
};

inline ConditionWait WaitUntil(std::function<bool()> condition) {
    return {std::move(condition)};
}
inline ConditionWait WaitWhile(std::function<bool()> condition) {
    return {[c = std::move(condition)] { return !c(); }};
}

}  // namespace engine
