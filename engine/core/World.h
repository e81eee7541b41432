#pragma once
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Time.h"
#include "engine/routine/Invoker.h"
#include "engine/routine/Scheduler.h"

namespace engine {

// Everything one running game owns: its objects, scenes, clock, routines and
// subsystems. One world is current at a time (the game has one; each test
// makes its own).
//
// A frame (Step):
//   1. time advances; frameCount grows
//   2. Start for components that have not started
//   3. subsystems' PreUpdate (messages from native code first, pointer input, trigger contacts)
//   4. Update of every active component, in creation order
//   5. delayed calls, then routines
//   6. subsystems' PostUpdate (tweens)
//   7. LateUpdate
//   8. subsystems' Render
//   9. routines waiting for the end of the frame
//  10. destroyed objects are removed; a queued scene load happens
class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();
    // Unique for the life of the process, unlike the address.
    uint64_t id() const { return id_; }
    // The world that was current when this one was made (a test's world around a helper's).
    World* enclosing() const { return previous_; }

    // --- objects ---------------------------------------------------------
    GameObject* Create(std::string name, Transform* parent = nullptr);
    GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    GameObject* Instantiate(const Prefab& prefab, Vec3 position, Transform* parent = nullptr);
    // Removed at the end of the frame (or after `delaySeconds` of game time).
    void Destroy(GameObject* object, float delaySeconds = 0);
    void Destroy(Component* component);
    void DestroyImmediate(GameObject* object);
    void DontDestroyOnLoad(GameObject* object);

    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    // Also finds inactive objects; for tools such as the driver.
    GameObject* FindIncludingInactive(std::string_view name) const;
    // Each object's first T, as GetComponent gives it, in creation order.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        TypeFilter<T> filter;
        for (GameObject* go : objects_) {
            if (go->destroyQueued_ || (!includeInactive && !go->activeInHierarchy())) continue;
            for (auto& c : go->components())
                if (T* t = filter.Cast(c.get()); t && !c->destroyQueued_) return t;
        }
        return nullptr;
    }
    // Every object's Ts, as GetComponents lists them, in creation order.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        TypeFilter<T> filter;
        std::vector<T*> out;
        for (GameObject* go : objects_) {
            if (go->destroyQueued_ || (!includeInactive && !go->activeInHierarchy())) continue;
            for (auto& c : go->components())
                if (T* t = filter.Cast(c.get()); t && !c->destroyQueued_) out.push_back(t);
        }
        return out;
    }
    const std::vector<GameObject*>& objects() const { return objects_; }

    // While a scope is open, new components wait to wake until the whole tree is built.
    class BuildScope {
      public:
        explicit BuildScope(World& world);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

      private:
        World& world_;
    };

    // --- frame -----------------------------------------------------------
    void Step(float unscaledDeltaSeconds);
    // Real time passes without a frame (the app sat in the background).
    void AdvanceRealtime(double seconds) { time_.realtimeSinceStartup += seconds; }
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    Invoker& invoker() { return invoker_; }
    SceneManager& scenes() { return scenes_; }

    template <class T>
    T& Get() {
        if (T* found = TryGet<T>()) return *found;
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        AddSubsystem(std::move(owned));
        return ref;
    }
    // Components ask for subsystems every frame; the answer is remembered per type until the list
    // changes, so the search (a cast per subsystem) runs once.
    template <class T>
    T* TryGet() const {
        const size_t slot = SubsystemSlot<T>();
        if (slot < lookups_.size() && lookups_[slot].known) return static_cast<T*>(lookups_[slot].found);
        T* found = nullptr;
        for (auto& s : subsystems_)
            if ((found = dynamic_cast<T*>(s.get()))) break;
        if (slot >= lookups_.size()) lookups_.resize(slot + 1);
        lookups_[slot] = {found, true};
        return found;
    }

    // --- application events ----------------------------------------------
    void SendApplicationFocus(bool hasFocus);
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    // Runs a callback of `component`; an exception is logged and swallowed.
    template <class F>
    bool Guard(const Component* component, const char* what, F&& fn) {
        try {
            fn();
            return true;
        } catch (const std::exception& e) {
            ReportException(component, what, e.what());
        } catch (...) {
            ReportException(component, what, "unknown exception");
        }
        return false;
    }

  private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;

    // dynamic_cast<T*> over every component of the world, asked once per dynamic type: a walk of
    // every component for one type (a thousand and more of them, of a few dozen types) spent
    // most of its time failing the same casts. Keyed by the type_info object, so two objects for
    // one type only ever mean one more cast.
    template <class T>
    class TypeFilter {
      public:
        T* Cast(Component* c) {
            const std::type_info* type = &typeid(*c);
            for (const auto& [seen, isT] : types_)
                if (seen == type) return isT ? dynamic_cast<T*>(c) : nullptr;
            T* t = dynamic_cast<T*>(c);
            types_.emplace_back(type, t != nullptr);
            return t;
        }

      private:
        std::vector<std::pair<const std::type_info*, bool>> types_;
    };

    // A small number for each subsystem type asked for, the same in every world.
    static size_t NextSubsystemSlot();
    template <class T>
    static size_t SubsystemSlot() {
        static const size_t index = NextSubsystemSlot();
        return index;
    }
    struct SubsystemLookup {
        void* found = nullptr;  // the T* itself, so that no cast is needed to read it back
        bool known = false;
    };

    void AddSubsystem(std::unique_ptr<Subsystem> s);
    std::vector<Subsystem*> Subsystems() const;
    void ReportException(const Component* c, const char* what, const char* message);
    void OnComponentAttached(Component* c);
    void Wake(Component* c);
    void Enable(Component* c);
    void Disable(Component* c);
    // Something happened that can let `c` start (it was attached, woken or enabled, or its object
    // became active): RunStarts looks at it.
    static void MayStart(Component* c);
    void SleepUpdates(Component* c);
    void WakeUpdates(Component* c);
    // Takes the candidates attached after `cursor` into the pass in progress, behind its entry `after`.
    void TakeLaterCandidates(size_t after, uint64_t cursor);
    static bool ByAttachOrder(const Component* a, const Component* b);
    void FlushPendingWakes();
    void RunStarts();
    void RunUpdates(bool late);
    // Every list of components the frame walks, for what must reach all of them alike.
    std::array<std::vector<Component*>*, 6> ComponentLists();
    void ForgetComponent(Component* c);
    // Nulls every component and object marked dead in the lists, one pass over each.
    void ForgetDead();
    void JoinUpdaters();
    void FlushDestroyed();
    void DestroyNow(GameObject* object);
    void QueueDestroy(GameObject* object);
    void UnloadScene(int handle);
    template <class F>
    void ForEachLiveComponent(F&& fn);

    TimeState time_;
    Scheduler scheduler_;
    Invoker invoker_;
    SceneManager scenes_;
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    mutable std::vector<SubsystemLookup> lookups_;  // by SubsystemSlot; cleared as the list changes
    std::vector<GameObject*> objects_;              // creation order; owned
    std::vector<Component*> components_;            // creation order
    // Started components in creation order (instance ids grow with it); those that turn out to have
    // no Update (or LateUpdate) of their own leave, and so, until they are woken, do those asleep.
    // The unstarted (most of a closed popup) are not walked every frame: they join as they start.
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::vector<Component*> startedNow_;  // started in this frame's RunStarts, not yet joined
    // Unstarted components that may have become ready to start since the last look (MayStart);
    // the others cannot have, so the many that wait (most of a closed popup) are not looked at.
    std::vector<Component*> startCandidates_;
    std::vector<Component*> startPending_;  // the pass in progress, in attach order
    uint64_t nextAttachSeq_ = 0;
    // The walk of updates in progress, so that a component woken during it takes its place.
    bool walkingUpdates_ = false;
    size_t walkIndex_ = 0, walkCount_ = 0;
    bool sleepersPending_ = false;  // some asked to leave the walk
    std::vector<Ref<Component>> pendingWakes_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    struct DelayedDestroy {
        Ref<GameObject> target;
        double at;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    int buildDepth_ = 0;
    bool quitRequested_ = false;
    World* previous_ = nullptr;
    uint64_t id_ = 0;
};

// Shorthands for game code.
inline GameObject* CreateGameObject(std::string name, Transform* parent = nullptr) {
    return World::Current().Create(std::move(name), parent);
}
inline void Destroy(GameObject* object, float delay = 0) {
    World::Current().Destroy(object, delay);
}
inline void Destroy(Component* component) {
    World::Current().Destroy(component);
}

}  // namespace engine
