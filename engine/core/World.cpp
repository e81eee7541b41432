#include "engine/core/World.h"

#include <algorithm>
#include <atomic>

#include "engine/platform/NativeMessages.h"

namespace engine {
namespace {
thread_local World* g_current = nullptr;
std::atomic<uint64_t> g_nextWorldId{1};
// Bounds RunStarts when each Start keeps adding components; those left over are tried again next
// frame.
constexpr int kMaxStartPasses = 16;
}  // namespace

World::World() : scenes_(*this) {
    previous_ = g_current;
    g_current = this;
    id_ = g_nextWorldId++;
    AddSubsystem(std::make_unique<NativeMessageDelivery>());
}

World::~World() {
    // Let subsystems drop their bookkeeping first, so that no game callback runs during teardown.
    for (auto& s : subsystems_) s->OnSceneUnloading(*this, scenes_.GetActiveScene().handle);
    for (auto& s : subsystems_) s->OnSceneUnloading(*this, SceneManager::kPersistentHandle);
    // No frame runs again and no application event is sent, so the lists only they walk are
    // dropped now rather than combed for every object that goes.
    for (auto* list : ComponentLists()) list->clear();
    // By index: DestroyNow nulls the entries it frees, and an OnDestroy may append new objects.
    for (int pass = 0; pass < 8 && !objects_.empty(); ++pass) {
        for (size_t i = 0; i < objects_.size(); ++i)
            if (GameObject* go = objects_[i]; go && !go->transform()->parent()) DestroyNow(go);
        for (size_t i = 0; i < objects_.size(); ++i)
            if (GameObject* go = objects_[i]) DestroyNow(go);
        std::erase(objects_, nullptr);
    }
    scheduler_.StopAll();
    // Out of the list first: a subsystem's destructor that reaches a facade must not walk a half-cleared
    // list.
    std::vector<std::unique_ptr<Subsystem>> ending = std::move(subsystems_);
    subsystems_.clear();
    lookups_.clear();
    ending.clear();
    g_current = previous_;
}

World& World::Current() {
    if (!g_current) throw std::logic_error("no engine::World is current");
    return *g_current;
}

World* World::CurrentOrNull() {
    return g_current;
}

std::vector<Subsystem*> World::Subsystems() const {
    // A copy: a subsystem created during a step (World::Get) must not disturb the walk.
    std::vector<Subsystem*> out;
    out.reserve(subsystems_.size());
    for (auto& s : subsystems_) out.push_back(s.get());
    return out;
}

size_t World::NextSubsystemSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

void World::AddSubsystem(std::unique_ptr<Subsystem> s) {
    lookups_.clear();  // a type that was missing may be here now
    int order = s->Order();
    auto it = std::find_if(subsystems_.begin(), subsystems_.end(),
                           [order](const auto& other) { return other->Order() > order; });
    subsystems_.insert(it, std::move(s));
}

void World::ReportException(const Component* c, const char* what, const char* message) {
    std::string where = c ? c->TypeName() + "." + what + " on '" + c->name() + "'" : std::string(what);
    Log::Error("Exception in " + where + ": " + message);
}

// --- objects ----------------------------------------------------------------

GameObject* World::Create(std::string name, Transform* parent) {
    int handle = parent ? parent->gameObject()->sceneHandle() : scenes_.GetActiveScene().handle;
    auto* go = new GameObject(std::move(name), handle);
    go->world_ = this;
    objects_.push_back(go);
    if (parent) go->transform()->SetParent(parent, false);
    return go;
}

GameObject* World::Instantiate(const Prefab& prefab, Transform* parent) {
    if (!prefab.valid()) {
        Log::Error("Instantiate: the template '" + prefab.name + "' has no builder");
        return nullptr;
    }
    GameObject* go = nullptr;
    {
        // No component attached by the builder wakes until the tree is complete and carries its
        // clone name.
        BuildScope scope(*this);
        go = prefab.build(parent);
        if (go) go->name(prefab.name + "(Clone)");
    }
    return go;
}

GameObject* World::Instantiate(const Prefab& prefab, Vec3 position, Transform* parent) {
    GameObject* go = nullptr;
    {
        // This scope keeps the depth at 1 or more when the inner Instantiate closes its own, so
        // Awake already sees the final position.
        BuildScope scope(*this);
        go = Instantiate(prefab, parent);
        if (go) go->transform()->position(position);
    }
    return go;
}

void World::QueueDestroy(GameObject* object) {
    if (!object || object->destroyQueued_ || !object->IsAlive()) return;
    // The flag prevents a second queue entry and hides the object from the Find methods before it
    // is freed.
    object->destroyQueued_ = true;
    destroyQueue_.push_back(object);
}

void World::Destroy(GameObject* object, float delaySeconds) {
    if (!object) return;
    if (delaySeconds > 0) {
        // Counted in scaled time: asked at 10 with a delay of 2.5, it is due in the first frame
        // whose time reaches 12.5, and it waits while timeScale is 0. If the object goes earlier,
        // the Ref reads null and the request is dropped.
        delayedDestroys_.push_back({Ref<GameObject>(object), time_.time + delaySeconds});
        return;
    }
    QueueDestroy(object);
}

void World::Destroy(Component* component) {
    if (!component || component->destroyQueued_) return;
    component->destroyQueued_ = true;
    if (GameObject* go = component->gameObject()) go->ForgetLookups();
    componentDestroyQueue_.push_back(component);
}

void World::DestroyImmediate(GameObject* object) {
    if (object && object->IsAlive()) DestroyNow(object);
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // The whole tree is marked from its root, because UnloadScene chooses by the root's handle and
    // destroys everything beneath it.
    Transform* root = object->transform()->root();
    std::function<void(Transform*)> mark = [&](Transform* t) {
        t->gameObject()->sceneHandle_ = SceneManager::kPersistentHandle;
        for (Transform* c : t->children()) mark(c);
    };
    mark(root);
}

GameObject* World::Find(std::string_view name) const {
    for (GameObject* go : objects_)
        if (go && !go->destroyQueued_ && go->name() == name && go->activeInHierarchy()) return go;
    return nullptr;
}

GameObject* World::FindIncludingInactive(std::string_view name) const {
    for (GameObject* go : objects_)
        if (go && !go->destroyQueued_ && go->name() == name) return go;
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (GameObject* go : objects_)
        if (go && !go->destroyQueued_ && go->tag() == tag && go->activeInHierarchy()) return go;
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (GameObject* go : objects_)
        if (go && !go->destroyQueued_ && go->tag() == tag && go->activeInHierarchy()) out.push_back(go);
    return out;
}

World::BuildScope::BuildScope(World& world) : world_(world) {
    ++world_.buildDepth_;
}

World::BuildScope::~BuildScope() {
    // Only the outermost scope flushes. The depth is already 0 by then, so a component that an
    // Awake attaches to an active object outside a scope wakes at once.
    if (--world_.buildDepth_ == 0) world_.FlushPendingWakes();
}

// --- lifecycle ----------------------------------------------------------------

void World::OnComponentAttached(Component* c) {
    components_.push_back(c);
    c->attachSeq_ = ++nextAttachSeq_;
    MayStart(c);
    if (buildDepth_ > 0) {
        pendingWakes_.emplace_back(c);
        return;
    }
    if (c->gameObject()->activeInHierarchy()) {
        Wake(c);
        Enable(c);
    }
}

void World::FlushPendingWakes() {
    // Awake may build more objects; they join the end of the list.
    for (size_t i = 0; i < pendingWakes_.size(); ++i) {
        Component* c = pendingWakes_[i].get();
        // Checked at the moment of waking, since an earlier Awake may have destroyed or
        // deactivated this one.
        if (!c || c->destroyQueued_ || !c->gameObject()->activeInHierarchy()) continue;
        Wake(c);
        Enable(c);
    }
    pendingWakes_.clear();
}

void World::Wake(Component* c) {
    if (c->awoken_) return;
    c->awoken_ = true;
    MayStart(c);
    Guard(c, "Awake", [c] { c->Awake(); });
}

void World::Enable(Component* c) {
    // OnEnable needs Awake to have been called, and enabledCalled_ makes it alternate with
    // OnDisable.
    if (c->enabledCalled_ || !c->enabled_ || !c->awoken_ || !c->gameObject()->activeInHierarchy()) return;
    c->enabledCalled_ = true;
    Guard(c, "OnEnable", [c] { c->OnEnable(); });
}

void World::Disable(Component* c) {
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    Guard(c, "OnDisable", [c] { c->OnDisable(); });
}

void World::MayStart(Component* c) {
    if (c->started_ || c->destroyQueued_) return;
    GameObject* go = c->gameObject();
    if (World* world = go ? go->world_ : nullptr) world->startCandidates_.push_back(c);
}

bool World::ByAttachOrder(const Component* a, const Component* b) {
    return a->attachSeq_ < b->attachSeq_;
}

void World::TakeLaterCandidates(size_t after, uint64_t cursor) {
    auto rest = startPending_.begin() + static_cast<std::ptrdiff_t>(after) + 1;
    startPending_.erase(std::remove(rest, startPending_.end(), nullptr), startPending_.end());
    const size_t mid = startPending_.size();
    std::erase_if(startCandidates_, [&](Component* c) {
        if (!c) return true;
        if (c->attachSeq_ <= cursor) return false;  // behind: the next pass
        startPending_.push_back(c);
        return true;
    });
    if (startPending_.size() == mid) return;
    auto begin = startPending_.begin() + static_cast<std::ptrdiff_t>(after) + 1;
    auto middle = startPending_.begin() + static_cast<std::ptrdiff_t>(mid);
    std::sort(middle, startPending_.end(), ByAttachOrder);
    std::inplace_merge(begin, middle, startPending_.end(), ByAttachOrder);
}

void World::RunStarts() {
    // Each pass starts, in attach order, every component that is ready when reached, as a walk of
    // all unstarted components would. Only those that may have become ready are looked at: most
    // frames have none, and the inactive ones waiting (closed popups) stay as they were. One that
    // becomes ready in a Start is reached in the same pass if it comes later, else in the next.
    for (int pass = 0; pass < kMaxStartPasses && !startCandidates_.empty(); ++pass) {
        startPending_.swap(startCandidates_);
        startCandidates_.clear();
        std::erase(startPending_, nullptr);
        std::sort(startPending_.begin(), startPending_.end(), ByAttachOrder);
        startPending_.erase(std::unique(startPending_.begin(), startPending_.end()), startPending_.end());
        bool any = false;
        for (size_t i = 0; i < startPending_.size(); ++i) {
            Component* c = startPending_[i];
            if (!c || c->started_ || c->destroyQueued_ || !c->awoken_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            startedNow_.push_back(c);
            any = true;
            const uint64_t seq = c->attachSeq_;  // it may be gone after its Start
            Guard(c, "Start", [c] { c->Start(); });
            if (!startCandidates_.empty()) TakeLaterCandidates(i, seq);
        }
        startPending_.clear();
        if (!any) break;
    }
    JoinUpdaters();
}

void World::SleepUpdates(Component* c) {
    if (c->updateSleeping_ || !walkingUpdates_) return;  // only from its own Update
    c->updateSleeping_ = true;
    sleepersPending_ = true;
}

void World::WakeUpdates(Component* c) {
    if (!c->updateSleeping_) return;
    c->updateSleeping_ = false;
    if (!c->updateOut_) return;  // it had not left yet
    c->updateOut_ = false;
    // Back in creation order. During the walk, one placed ahead of the component being updated is
    // reached in this frame, one placed behind it was reached already (asleep, it had nothing to do).
    size_t at = updaters_.size();
    for (size_t i = 0; i < updaters_.size(); ++i)
        if (updaters_[i] && c->InstanceId() < updaters_[i]->InstanceId()) {
            at = i;
            break;
        }
    updaters_.insert(updaters_.begin() + static_cast<std::ptrdiff_t>(at), c);
    if (!walkingUpdates_) return;
    ++walkCount_;
    if (at <= walkIndex_) ++walkIndex_;
}

void World::JoinUpdaters() {
    std::erase(startedNow_, nullptr);  // destroyed in their Start
    if (startedNow_.empty()) return;
    auto byCreation = [](const Component* a, const Component* b) {
        return a->InstanceId() < b->InstanceId();
    };
    std::sort(startedNow_.begin(), startedNow_.end(), byCreation);
    for (auto* list : {&updaters_, &lateUpdaters_}) {
        std::erase(*list, nullptr);
        const auto joined = static_cast<std::ptrdiff_t>(list->size());
        list->insert(list->end(), startedNow_.begin(), startedNow_.end());
        std::inplace_merge(list->begin(), list->begin() + joined, list->end(), byCreation);
    }
    startedNow_.clear();
}

void World::RunUpdates(bool late) {
    std::vector<Component*>& list = late ? lateUpdaters_ : updaters_;
    auto hasOwn = [late](const Component* c) { return late ? c->hasLateUpdate_ : c->hasUpdate_; };
    bool dropped = false;
    if (late) {
        size_t count = list.size();
        for (size_t i = 0; i < count; ++i) {
            Component* c = list[i];
            if (!c || !c->started_ || c->destroyQueued_ || !c->isActiveAndEnabled()) continue;
            Guard(c, "LateUpdate", [c] { c->LateUpdate(); });
            dropped = dropped || !hasOwn(c);
        }
        if (dropped) std::erase_if(list, [&](const Component* c) { return c && !hasOwn(c); });
        return;
    }
    // By index, with the count held in members: a component woken during the walk is put in its place.
    walkingUpdates_ = true;
    walkCount_ = list.size();
    for (walkIndex_ = 0; walkIndex_ < walkCount_; ++walkIndex_) {
        Component* c = list[walkIndex_];
        if (!c || !c->started_ || c->destroyQueued_ || !c->isActiveAndEnabled()) continue;
        Guard(c, "Update", [c] { c->Update(); });
        dropped = dropped || !hasOwn(c);
    }
    walkingUpdates_ = false;
    if (!dropped && !sleepersPending_) return;
    sleepersPending_ = false;
    std::erase_if(list, [&](Component* c) {
        if (!c) return false;
        if (c->updateSleeping_) {
            c->updateOut_ = true;
            return true;
        }
        return !hasOwn(c);
    });
}

void World::Step(float unscaledDeltaSeconds) {
    float dt = std::max(0.0f, unscaledDeltaSeconds);
    time_.frameCount += 1;
    time_.unscaledDeltaTime = dt;
    // With the default maximum, a stall of 2 seconds at timeScale 0.5 gives min(2, 1/3) * 0.5,
    // about 0.167, while unscaledTime still advances by 2.
    time_.deltaTime = std::min(dt, time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += dt;
    time_.realtimeSinceStartup += dt;

    // First, so that a component started here gets its Update in the same frame.
    RunStarts();
    for (Subsystem* s : Subsystems()) s->PreUpdate(*this);
    RunUpdates(false);
    invoker_.Step(time_.time);
    scheduler_.Step(false);
    for (Subsystem* s : Subsystems()) s->PostUpdate(*this);
    RunUpdates(true);
    for (Subsystem* s : Subsystems()) s->Render(*this);
    scheduler_.Step(true);

    // Due objects are queued before the flush, so they go in this same frame.
    for (auto& d : delayedDestroys_)
        if (d.target && d.at <= time_.time) QueueDestroy(d.target.get());
    std::erase_if(delayedDestroys_,
                  [this](const DelayedDestroy& d) { return !d.target || d.at <= time_.time; });
    FlushDestroyed();
    // Last, when no step of this frame is still walking objects or components.
    scenes_.ApplyPendingLoad();
}

void World::FlushDestroyed() {
    bool changed = false;
    for (int guard = 0; guard < 64 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++guard) {
        changed = true;
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (Component* c : comps) {
            if (!c->IsAlive()) continue;
            GameObject* go = c->gameObject();
            Disable(c);
            if (c->awoken_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
            scheduler_.StopAllOwnedBy(c);
            invoker_.CancelAll(c);
            ForgetComponent(c);
            auto& list = go->components_;
            list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }),
                       list.end());
            go->ForgetLookups();
        }
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (GameObject* go : objs)
            if (go->IsAlive()) DestroyNow(go);
    }
    if (!changed) return;
    std::erase(components_, nullptr);
    std::erase(updaters_, nullptr);
    std::erase(lateUpdaters_, nullptr);
    std::erase(objects_, nullptr);
}

namespace {

// Nulls the entries of `list` whose object was marked dead: they are about to be deleted. Every
// other entry is a live object (these lists hold nothing else), so reading it is safe.
template <class T>
void NullDead(std::vector<T*>& list) {
    for (T*& entry : list)
        if (entry && !entry->IsAlive()) entry = nullptr;
}

}  // namespace

std::array<std::vector<Component*>*, 6> World::ComponentLists() {
    return {&components_, &updaters_, &lateUpdaters_, &startedNow_, &startCandidates_, &startPending_};
}

// Nulled rather than erased: a walk of these lists may be under way.
void World::ForgetComponent(Component* c) {
    for (auto* list : ComponentLists())
        std::replace(list->begin(), list->end(), c, static_cast<Component*>(nullptr));
}

void World::ForgetDead() {
    for (auto* list : ComponentLists()) NullDead(*list);
    NullDead(objects_);
}

void World::DestroyNow(GameObject* object) {
    std::vector<GameObject*> subtree;
    std::function<void(GameObject*)> collect = [&](GameObject* go) {
        subtree.push_back(go);
        for (Transform* child : go->transform()->children()) collect(child->gameObject());
    };
    collect(object);
    for (GameObject* go : subtree) {
        go->destroyQueued_ = true;
        for (auto& c : go->components_) Disable(c.get());
    }
    for (GameObject* go : subtree)
        for (auto& c : go->components_) {
            Component* raw = c.get();
            if (raw->awoken_) Guard(raw, "OnDestroy", [raw] { raw->OnDestroy(); });
            scheduler_.StopAllOwnedBy(raw);
            invoker_.CancelAll(raw);
        }
    object->transform()->DetachFromParent();
    for (GameObject* go : subtree) {
        for (auto& c : go->components_) c->MarkDead();
        go->MarkDead();
    }
    // One pass over each list for the whole subtree: a pass per object and per component made
    // the end of a world (a scene of a thousand objects) cost more than building it.
    ForgetDead();
    for (GameObject* go : subtree) {
        go->transform()->PlacementChanged();
        go->transform()->parent_ = nullptr;
        go->transform()->children_.clear();
        // Each is a root now, as it is read while it goes.
        go->activeInHierarchy_ = go->active_;
        for (auto& c : go->components_) c->objectActive_ = go->active_;
    }
    for (GameObject* go : subtree) delete go;
}

void World::UnloadScene(int handle) {
    for (Subsystem* s : Subsystems()) s->OnSceneUnloading(*this, handle);
    std::vector<GameObject*> roots;
    for (GameObject* go : objects_)
        if (go && go->IsAlive() && go->sceneHandle() == handle && !go->transform()->parent())
            roots.push_back(go);
    for (GameObject* go : roots)
        if (go->IsAlive()) DestroyNow(go);
    std::erase(components_, nullptr);
    std::erase(updaters_, nullptr);
    std::erase(lateUpdaters_, nullptr);
    std::erase(objects_, nullptr);
}

template <class F>
void World::ForEachLiveComponent(F&& fn) {
    size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        // Disabled or unstarted components are included, as long as they are awake and their
        // object is active.
        if (!c || c->destroyQueued_ || !c->awoken_ || !c->gameObject()->activeInHierarchy()) continue;
        fn(c);
    }
}

void World::SendApplicationFocus(bool hasFocus) {
    ForEachLiveComponent(
        [&](Component* c) { Guard(c, "OnApplicationFocus", [&] { c->OnApplicationFocus(hasFocus); }); });
}

void World::SendApplicationPause(bool paused) {
    ForEachLiveComponent(
        [&](Component* c) { Guard(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); }); });
}

void World::SendApplicationQuit() {
    ForEachLiveComponent(
        [&](Component* c) { Guard(c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); }); });
}

}  // namespace engine
