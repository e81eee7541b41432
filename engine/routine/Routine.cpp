/*
 * Links nested coroutines into one chain that belongs to a single task. Awaiting a child moves
 * control and the task's current frame down to it, and finishing moves both back up to the parent.
 */
#include "engine/routine/Routine.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::promise_type::unhandled_exception() {
    if (task) task->error = std::current_exception();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    RoutineTask* task = p.task;
    // After an error the parent is not resumed; the task is marked done with the exception kept in
    // it.
    if (task && !task->error && p.parent) {
        task->current = p.parent;
        return p.parent;
    }
    if (task) task->done = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept {
    promise_type& child = handle_.promise();
    // The child shares the caller's task, so waits made at any depth are recorded in the same
    // place.
    child.task = caller.promise().task;
    child.parent = caller;
    if (child.task) child.task->current = handle_;
    return handle_;
}

namespace detail {
void SetWait(Routine::promise_type& promise, std::coroutine_handle<> h, RoutineWait wait) {
    if (!promise.task) return;
    promise.task->current = h;
    promise.task->wait = std::move(wait);
}
}  // namespace detail

}  // namespace engine
