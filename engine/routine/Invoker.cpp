/*
 * Keeps a list of delayed calls and fires the due ones by method name when Step is given the
 * current time. Cancelling only marks an entry; Step removes marked entries and those whose target
 * has died after its firing loop. This lets a fired method schedule or cancel calls while the list
 * is being walked.
 */
#include "engine/routine/Invoker.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

void Invoker::Schedule(Component* target, const std::string& method, double at, float repeatRate) {
    // The token is stored beside the raw pointer so that Step can check the target is alive before
    // using it.
    pending_.push_back({target, target->Token(), method, at, repeatRate});
}

void Invoker::Cancel(const Component* target, const std::string& method) {
    for (auto& p : pending_)
        if (p.target == target && p.method == method) p.cancelled = true;
}

void Invoker::CancelAll(const Component* target) {
    for (auto& p : pending_)
        if (p.target == target) p.cancelled = true;
}

bool Invoker::IsInvoking(const Component* target, const std::string& method) const {
    return std::any_of(pending_.begin(), pending_.end(), [&](const Pending& p) {
        return !p.cancelled && p.token->alive && p.target == target && p.method == method;
    });
}

bool Invoker::IsInvoking(const Component* target) const {
    return std::any_of(pending_.begin(), pending_.end(), [&](const Pending& p) {
        return !p.cancelled && p.token->alive && p.target == target;
    });
}

void Invoker::Step(double now) {
    // Calls scheduled by a firing call wait for the next step.
    size_t count = pending_.size();
    // Entries are reached by index and copied out before the call, since a Schedule inside it may
    // reallocate the list.
    for (size_t i = 0; i < count; ++i) {
        if (pending_[i].cancelled || !pending_[i].token->alive || pending_[i].at > now) continue;
        Component* target = pending_[i].target;
        std::string method = pending_[i].method;
        if (pending_[i].repeatRate > 0) {
            // Counts from the planned time, not from now, so repeats do not drift: due at 1.0 with
            // rate 0.5 and fired at 1.2, the next is due at 1.5. A late entry fires once per step.
            pending_[i].at += pending_[i].repeatRate;
        } else {
            pending_[i].cancelled = true;
        }
        if (!target->CallMethod(method))
            Log::Warning("Invoke: no method named '" + method + "' on " + target->TypeName());
    }
    std::erase_if(pending_, [](const Pending& p) { return p.cancelled || !p.token->alive; });
}

}  // namespace engine
