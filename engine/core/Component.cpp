/*
 * Connects a component to the World that runs it. Enabling, routines and delayed calls go to the
 * current World with `this` as the owner, so they can later be stopped per component. Registered
 * methods and messages sit in two maps of the component's own; a call looks up the name, copies
 * the function and runs it through World::Guard. A name must be registered before it is called, or
 * the call just returns false.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/World.h"

namespace engine {

// typeid on `*this` gives the run-time type, so this one body names each derived class:
// "N6engine9TransformE" comes out as "engine::Transform". If demangling fails, the raw name is
// returned.
std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = (status == 0 && demangled) ? demangled : mangled;
    // __cxa_demangle allocates its result with malloc when given no buffer, so it is freed here,
    // after `out` has copied it. Freeing null is harmless.
    std::free(demangled);
    return out;
}

// Returns a reference, so the fallback for a component not yet attached has to be a static string.
const std::string& Component::name() const {
    static const std::string empty;
    return gameObject_ ? gameObject_->name() : empty;
}

void Component::enabled(bool value) {
    // Setting the same value again must not wake, enable or disable a second time.
    if (enabled_ == value) return;
    enabled_ = value;
    if (gameObject_) gameObject_->transform()->MarkComponentsChanged();
    World& world = World::Current();
    if (value) {
        World::MayStart(this);
        if (gameObject_->activeInHierarchy() && world.buildDepth_ == 0) {
            // Reached only on an active object outside a build. Otherwise just the flag is stored,
            // and waking is left to a later activation or the end of the build.
            world.Wake(this);
            world.Enable(this);
        }
    } else {
        world.Disable(this);
    }
}

// Returns 0 when refused. Only the object's active state counts: a disabled component on an active
// object may still start a routine.
int Component::StartCoroutine(Routine routine) {
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" + name() + "' is inactive!");
        return 0;
    }
    return World::Current().scheduler().Start(std::move(routine), this, Token());
}

void Component::SleepUpdates() {
    if (gameObject_ && gameObject_->world_) gameObject_->world_->SleepUpdates(this);
}

void Component::WakeUpdates() {
    // The flag is tested first, so calling this on a component that is not asleep costs almost
    // nothing.
    if (updateSleeping_ && gameObject_ && gameObject_->world_) gameObject_->world_->WakeUpdates(this);
}

void Component::StopCoroutine(int id) {
    World::Current().scheduler().Stop(id);
}
void Component::StopAllCoroutines() {
    World::Current().scheduler().StopAllOwnedBy(this);
}

void Component::RegisterMethod(const std::string& methodName, std::function<void()> method) {
    methods_[methodName] = std::move(method);
}

// The due time is absolute and a negative delay counts as none: at time 12.5, a delay of 2 gives
// 14.5 and a delay of -1 gives 12.5. The final 0 is the repeat rate.
void Component::Invoke(const std::string& methodName, float delaySeconds) {
    World& w = World::Current();
    w.invoker().Schedule(this, methodName, w.time().time + std::max(0.0f, delaySeconds), 0);
}

void Component::InvokeRepeating(const std::string& methodName, float delaySeconds, float repeatRate) {
    World& w = World::Current();
    w.invoker().Schedule(this, methodName, w.time().time + std::max(0.0f, delaySeconds), repeatRate);
}

void Component::CancelInvoke(const std::string& methodName) {
    World::Current().invoker().Cancel(this, methodName);
}
void Component::CancelInvoke() {
    World::Current().invoker().CancelAll(this);
}
bool Component::IsInvoking(const std::string& methodName) const {
    return World::Current().invoker().IsInvoking(this, methodName);
}
bool Component::IsInvoking() const {
    return World::Current().invoker().IsInvoking(this);
}

// True means only that the name was registered; nothing comes back from the method itself.
bool Component::CallMethod(const std::string& methodName) {
    auto it = methods_.find(methodName);
    if (it == methods_.end()) return false;
    auto fn = it->second;  // the method may re-register itself
    World::Current().Guard(this, methodName.c_str(), fn);
    return true;
}

void Component::RegisterMessage(const std::string& methodName,
                                std::function<void(const std::string&)> method) {
    messages_[methodName] = std::move(method);
}

bool Component::ReceiveMessage(const std::string& methodName, const std::string& argument) {
    auto it = messages_.find(methodName);
    if (it == messages_.end()) return false;
    auto fn = it->second;
    // The lambda borrows `fn` and `argument` by reference, so it must run before this method
    // returns.
    World::Current().Guard(this, methodName.c_str(), [&] { fn(argument); });
    return true;
}

}  // namespace engine
