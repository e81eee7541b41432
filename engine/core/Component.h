#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;

// Base of every behaviour attached to a game object.
//
// Lifecycle contract (the world calls these; never call them yourself):
// - Awake: once, when the object is first active in the hierarchy. Objects built
//   by a template or scene builder wake only after the whole tree exists, in
//   creation order, so Awake may look up sibling components.
// - OnEnable / OnDisable: each time the component becomes active-and-enabled or stops being so.
// - Start: once, before the first Update in which the component is active and enabled.
// - Update: every frame, in creation order; then routines and delayed calls run;
//   then LateUpdate; then drawing.
// - OnDestroy: when the object or component is destroyed (at the end of the frame
//   in which Destroy was asked for). Refs to it read null afterwards.
// - Application focus, pause and quit reach every component of every active object.
// - Pointer calls reach the components of the object whose collider was pressed.
// - Trigger calls reach both objects of an overlapping pair of colliders.
// An exception escaping any of these is logged as an error; the frame goes on.
class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Only a type without its own Update reaches these: it says so, and the frame stops calling it.
    virtual void Update() { hasUpdate_ = false; }
    virtual void LateUpdate() { hasLateUpdate_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnPointerDown() {}
    virtual void OnPointerDrag() {}
    virtual void OnPointerUp() {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    // Sent for every touching pair every frame: a type without its own handler says so and is skipped.
    virtual void OnTriggerStay2D(Collider2D* /*other*/) { hasTriggerStay_ = false; }
    bool hasTriggerStay() const { return hasTriggerStay_; }
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

    // A readable type name for logs and the driver's dump.
    virtual std::string TypeName() const;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const { return transform_; }
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void enabled(bool value);
    bool isActiveAndEnabled() const { return enabled_ && objectActive_; }

    // Timed tasks owned by this component: they stop when it is destroyed or its object deactivated.
    int StartCoroutine(Routine routine);
    void StopCoroutine(int id);
    void StopAllCoroutines();

    // Delayed calls by name. A component registers the methods it lets be invoked.
    void RegisterMethod(const std::string& methodName, std::function<void()> method);
    void Invoke(const std::string& methodName, float delaySeconds);
    void InvokeRepeating(const std::string& methodName, float delaySeconds, float repeatRate);
    void CancelInvoke(const std::string& methodName);
    void CancelInvoke();
    bool IsInvoking(const std::string& methodName) const;
    bool IsInvoking() const;
    // Runs a registered method now; false if there is none by that name.
    bool CallMethod(const std::string& methodName);
    // Methods that take one text argument: how native code and the driver send messages to a named object.
    void RegisterMessage(const std::string& methodName, std::function<void(const std::string&)> method);
    // Runs a registered one-argument method; false if there is none by that name.
    bool ReceiveMessage(const std::string& methodName, const std::string& argument);

    template <class T>
    T* GetComponent() const;

  protected:
    // For a component whose Update has nothing to do until something happens to it (a particle
    // system with no particles that is not emitting): from its Update, it leaves the frame's walk
    // of updates; WakeUpdates, called as soon as it has something to do again, puts it back in
    // its place, so that it is updated in the same frame as before if the walk has yet to reach it.
    void SleepUpdates();
    void WakeUpdates();

  private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // the object's, kept at attach: asked for all the time
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool destroyQueued_ = false;
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
    bool hasTriggerStay_ = true;
    bool objectActive_ = false;    // the object's activeInHierarchy, kept by the object
    bool updateSleeping_ = false;  // asked to leave the walk of updates
    bool updateOut_ = false;       // and left it
    uint64_t attachSeq_ = 0;       // the order it was attached in, within its world
    std::map<std::string, std::function<void()>, std::less<>> methods_;
    std::map<std::string, std::function<void(const std::string&)>, std::less<>> messages_;
};

}  // namespace engine
