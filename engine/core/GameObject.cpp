/*
 * Keeps each object's cached active state in step with its own flag and its parents', and passes
 * the changes on to components. SetActive works in two passes: the first settles the flags of the
 * whole subtree, the second wakes, enables or disables components, so their callbacks see finished
 * flags. Two global counters let caches elsewhere notice a change by comparing numbers.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name, int sceneHandle)
    : name_(std::move(name)), sceneHandle_(sceneHandle), transform_(this) {}

GameObject::~GameObject() = default;

namespace {
// Bumped by every change that can alter whether an object is active in the
// hierarchy (activation, re-parenting).
uint64_t g_hierarchyVersion = 1;
// Bumped whenever an object's components or its parent change.
uint64_t g_structureVersion = 1;
}  // namespace

void GameObject::HierarchyChanged() {
    ++g_hierarchyVersion;
}

// Starts at 1 and grows, so a cache that begins with a saved version of 0 is stale on its first
// check.
uint64_t GameObject::HierarchyVersion() {
    return g_hierarchyVersion;
}

uint64_t GameObject::StructureVersion() {
    return g_structureVersion;
}

void GameObject::StructureChanged() {
    ++g_structureVersion;
}

// Copies the flag into each component, which lets isActiveAndEnabled answer without asking the
// object. Children and callbacks are left to the callers.
void GameObject::SetActiveInHierarchy(bool value) {
    activeInHierarchy_ = value;
    // A component of an object that became active may be ready to start.
    for (auto& c : components_) {
        c->objectActive_ = value;
        if (value) World::MayStart(c.get());
    }
}

// Trusts the parent's cached flag, so a parent must be refreshed before its children. If A is
// switched on and its child B has its own flag off, B's result stays false and nothing under B is
// visited.
void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    bool active = active_ && (!parent || parent->gameObject()->activeInHierarchy_);
    if (active == activeInHierarchy_) return;  // nothing below changes either
    SetActiveInHierarchy(active);
    for (Transform* child : transform_.children()) child->gameObject()->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool value) {
    if (active_ == value) return;
    bool before = activeInHierarchy_;
    active_ = value;
    HierarchyChanged();
    RefreshActiveInHierarchy();
    transform_.MarkHierarchyChanged();
    bool after = activeInHierarchy_;
    // Under an inactive parent the object's own flag changes but the effective state is false
    // before and after, so no component is told.
    if (before != after) PropagateActivation(after);
}

void GameObject::PropagateActivation(bool becameActive) {
    World& world = World::Current();
    for (auto& c : components_) {
        Component* raw = c.get();
        if (raw->destroyQueued_) continue;
        if (becameActive) {
            if (world.buildDepth_ > 0 && !raw->awoken_) continue;  // wakes when the build ends
            world.Wake(raw);
            world.Enable(raw);
        } else {
            world.Disable(raw);
            // Deactivating an object also stops its components' routines; Component::enabled makes
            // no such call.
            world.scheduler().StopAllOwnedBy(raw);
        }
    }
    for (Transform* child : transform_.children()) {
        GameObject* go = child->gameObject();
        // A child switched off by its own flag was inactive before and stays so, hence its whole
        // subtree is skipped.
        if (go->active_) go->PropagateActivation(becameActive);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->transform_ = &transform_;
    raw->objectActive_ = activeInHierarchy_;
    components_.push_back(std::move(component));
    // Must come before the world is told: a remembered "none" for this type would hide the new
    // component from lookups made during that call.
    ForgetLookups();
    World::Current().OnComponentAttached(raw);
}

GameObject* GameObject::Find(std::string_view name) {
    return World::Current().Find(name);
}
GameObject* GameObject::FindWithTag(std::string_view tag) {
    return World::Current().FindWithTag(tag);
}
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    return World::Current().FindGameObjectsWithTag(tag);
}

// Matches one path part per level, among direct children only, active or not. "Body/Wheel" looks
// for a child "Body", then for "Wheel" under it. If the first "Body" has no "Wheel", the search
// goes on to the next sibling named "Body".
Transform* Transform::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject()->name() != head) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace engine
