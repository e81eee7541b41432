/*
 * Drives coroutine tasks: Start runs a routine up to its first wait, Step later resumes the ones
 * whose wait is over, and Collect frees those that have ended. Stopping only marks a task. depth_
 * counts the Start and Step calls in progress, and nothing leaves tasks_ while it is above zero,
 * so a routine can start or stop tasks, itself included, while it runs.
 */
#include "engine/routine/Scheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

int Scheduler::Start(Routine routine, const void* owner, std::shared_ptr<LifeToken> ownerToken) {
    if (!routine.valid()) return 0;
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    task->root = routine.release();
    task->root.promise().task = task.get();
    task->current = task->root;
    task->owner = owner;
    task->ownerToken = std::move(ownerToken);
    // Growth of the vector moves the unique_ptr, not the task, so this pointer survives a routine
    // that starts further tasks during Resume.
    RoutineTask* raw = task.get();
    tasks_.push_back(std::move(task));
    ++depth_;
    Resume(*raw);
    --depth_;
    // Read the outcome before Collect, which may free the task.
    int id = raw->id;
    bool finished = raw->done || raw->stopped;
    Collect();
    return finished ? 0 : id;
}

void Scheduler::Stop(int id) {
    for (auto& t : tasks_)
        if (t->id == id) t->stopped = true;
    Collect();
}

void Scheduler::StopAllOwnedBy(const void* owner) {
    // Null is the default owner, so without this test a null argument would stop all the unowned
    // tasks.
    if (!owner) return;
    for (auto& t : tasks_)
        if (t->owner == owner) t->stopped = true;
    Collect();
}

void Scheduler::StopAll() {
    for (auto& t : tasks_) t->stopped = true;
    Collect();
}

bool Scheduler::IsRunning(int id) const {
    return std::any_of(tasks_.begin(), tasks_.end(),
                       [id](const auto& t) { return t->id == id && !t->done && !t->stopped; });
}

bool Scheduler::Ready(const RoutineTask& t, bool endOfFrame) const {
    if (t.done || t.stopped) return false;
    if (t.ownerToken && !t.ownerToken->alive) return false;
    const RoutineWait& w = t.wait;
    if (endOfFrame) return w.kind == WaitKind::EndOfFrame;
    switch (w.kind) {
        case WaitKind::None:
            return true;
        case WaitKind::EndOfFrame:
            return false;
        case WaitKind::NextFrame:
            // With frame 10 stored in the wait, frame 11 is the first to pass. The timed and
            // condition waits add the same test, so even a zero-second wait needs a later frame.
            return detail::FrameNow() > w.frame;
        case WaitKind::GameSeconds:
            return detail::FrameNow() > w.frame && detail::GameTimeNow() >= w.until;
        case WaitKind::RealSeconds:
            return detail::FrameNow() > w.frame && detail::RealTimeNow() >= w.until;
        case WaitKind::Condition:
            return detail::FrameNow() > w.frame && w.condition && w.condition();
    }
    return false;
}

void Scheduler::Resume(RoutineTask& t) {
    // Clear the old wait first: the routine sets its next one during resume, and clearing
    // afterwards would wipe it.
    t.wait = {};
    try {
        t.current.resume();
    } catch (const std::exception& e) {
        t.error = std::current_exception();
    }
    if (t.error) {
        try {
            std::rethrow_exception(t.error);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a routine: ") + e.what());
        } catch (...) {
            Log::Error("Exception in a routine (unknown type)");
        }
        t.done = true;
    }
}

void Scheduler::Step(bool endOfFrame) {
    ++depth_;
    // Tasks started while stepping wait for the next step.
    size_t count = tasks_.size();
    // Indexes stay valid when a resumed routine makes tasks_ grow; iterators would not.
    for (size_t i = 0; i < count && i < tasks_.size(); ++i) {
        RoutineTask& t = *tasks_[i];
        if (Ready(t, endOfFrame)) Resume(t);
    }
    --depth_;
    Collect();
}

void Scheduler::Collect() {
    if (depth_ > 0) return;  // never free a frame that is running
    std::erase_if(tasks_, [](const auto& t) {
        return t->done || t->stopped || (t->ownerToken && !t->ownerToken->alive);
    });
}

}  // namespace engine
