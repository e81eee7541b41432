#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class World;

// A named object in a scene: a transform, a tag, an active flag and ordered components.
// Game objects are owned by the world; create them with World::Create or
// CreateGameObject and remove them with Destroy.
class GameObject : public Object {
  public:
    GameObject(std::string name, int sceneHandle);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void name(std::string value) { name_ = std::move(value); }
    const std::string& tag() const { return tag_; }
    void tag(std::string value) { tag_ = std::move(value); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }

    bool activeSelf() const { return active_; }
    // Kept up to date as objects are activated, deactivated and re-parented, so the frame reads
    // a flag instead of walking the parents.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    int sceneHandle() const { return sceneHandle_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }

    // Remembered per type until the object's components change: the frame asks the
    // same questions of the same objects many times, and most answers are "none".
    template <class T>
    T* GetComponent() const {
        const void* key = typeid(T).name();
        for (const auto& [type, found] : lookups_)
            if (type == key) return static_cast<T*>(found);
        T* result = nullptr;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyQueued_) {
                result = t;
                break;
            }
        lookups_.emplace_back(key, static_cast<void*>(result));
        return result;
    }
    // Called whenever a component is added, queued for destruction or removed.
    void ForgetLookups() {
        lookups_.clear();
        listLookups_.clear();
        ++componentsVersion_;
        StructureChanged();
        transform_.MarkComponentsChanged();
    }
    // Grows whenever a component is added, queued for destruction or removed.
    uint64_t componentsVersion() const { return componentsVersion_; }
    // Calls `fn` with each component of type T, as GetComponents lists them, from a list kept
    // until the components change: the frame walks the same objects for the same types. `fn` must
    // not add or remove components.
    template <class T, class F>
    void ForEachComponent(F&& fn) const {
        const void* key = typeid(T).name();
        const std::vector<void*>* list = nullptr;
        for (const auto& [type, found] : listLookups_)
            if (type == key) list = &found;
        if (!list) {
            std::vector<void*> found;
            for (T* t : GetComponents<T>()) found.push_back(t);
            list = &listLookups_.emplace_back(key, std::move(found)).second;
        }
        for (void* t : *list) fn(static_cast<T*>(t));
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyQueued_) out.push_back(t);
        return out;
    }
    // Depth first, this object included.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Looks up an active object by name in every loaded scene.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // Any activation or re-parenting anywhere.
    static void HierarchyChanged();
    // Grows with every such change.
    static uint64_t HierarchyVersion();
    // Grows whenever any object's components or parent change: answers derived from the
    // components up an object's parent chain may be kept while it stands still.
    static uint64_t StructureVersion();
    static void StructureChanged();

  private:
    friend class World;
    friend class Component;
    friend class Transform;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transform_.children())
            child->gameObject()->CollectInChildren<T>(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> component);
    void PropagateActivation(bool becameActive);
    // Recomputes activeInHierarchy from the parent's, and below while it changes.
    void RefreshActiveInHierarchy();
    void SetActiveInHierarchy(bool value);

    std::string name_;
    std::string tag_ = "Untagged";
    bool active_ = true;
    bool activeInHierarchy_ = true;  // a new object is a root, and active
    World* world_ = nullptr;         // the world that made it
    bool destroyQueued_ = false;
    int sceneHandle_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    uint64_t componentsVersion_ = 0;
    mutable std::vector<std::pair<const void*, void*>> lookups_;
    mutable std::vector<std::pair<const void*, std::vector<void*>>> listLookups_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace engine
