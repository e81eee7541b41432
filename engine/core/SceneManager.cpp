/*
 * Keeps the list of loadable scenes and replaces the active one on request. LoadScene only records
 * a name in pending_; World::Step ends with ApplyPendingLoad, and both that and LoadSceneImmediate
 * lead to SwitchTo, which unloads the old scene, runs the new builder and then calls the
 * scene-loaded handlers. A scene must be registered before it is requested, otherwise the request
 * is logged and refused.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

void SceneManager::Register(const std::string& name, int buildIndex, Builder builder) {
    // Registering a name again replaces its earlier entry.
    std::erase_if(entries_, [&](const Entry& e) { return e.name == name; });
    entries_.push_back({name, buildIndex, std::move(builder)});
    std::sort(entries_.begin(), entries_.end(),
              [](const Entry& a, const Entry& b) { return a.buildIndex < b.buildIndex; });
}

const SceneManager::Entry* SceneManager::FindEntry(const std::string& name) const {
    for (const auto& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

bool SceneManager::HasScene(const std::string& name) const {
    return FindEntry(name) != nullptr;
}

std::string SceneManager::NameOfBuildIndex(int buildIndex) const {
    for (const auto& e : entries_)
        if (e.buildIndex == buildIndex) return e.name;
    return {};
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!FindEntry(name)) {
        Log::Error("Scene '" + name +
                   "' couldn't be loaded because it has not been added to the build settings");
        return false;
    }
    // A second request in the same frame overwrites the first, so the last one wins.
    pending_ = name;
    return true;
}

bool SceneManager::LoadScene(int buildIndex) {
    std::string name = NameOfBuildIndex(buildIndex);
    if (name.empty()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
        return false;
    }
    return LoadScene(name);
}

bool SceneManager::LoadSceneImmediate(const std::string& name) {
    const Entry* e = FindEntry(name);
    if (!e) {
        Log::Error("Scene '" + name +
                   "' couldn't be loaded because it has not been added to the build settings");
        return false;
    }
    // Drops a queued load, which would otherwise replace this scene at the end of the frame.
    pending_.clear();
    SwitchTo(*e);
    return true;
}

void SceneManager::ApplyPendingLoad() {
    if (pending_.empty()) return;
    const Entry* e = FindEntry(pending_);
    // Cleared before the switch, so that a load requested by the builder or a handler stays queued
    // for the next frame.
    pending_.clear();
    if (e) SwitchTo(*e);
}

void SceneManager::SwitchTo(const Entry& entry) {
    Entry copy = entry;  // a builder may register scenes
    if (active_.IsValid()) world_.UnloadScene(active_.handle);
    active_ = Scene{copy.name, copy.buildIndex, nextHandle_++, false};
    {
        // Unless an outer build is open, the built components get Awake and OnEnable when this
        // scope closes, before isLoaded turns true.
        World::BuildScope scope(world_);
        if (copy.builder) {
            world_.Guard(nullptr, ("building scene " + copy.name).c_str(), [&] { copy.builder(world_); });
        }
    }
    active_.isLoaded = true;
    Scene loaded = active_;
    // Handlers may add or remove handlers, so the walk uses a copy; one removed meanwhile still
    // gets this call.
    auto handlers = handlers_;
    for (auto& h : handlers) {
        if (h.owner && !h.owner->alive) continue;
        world_.Guard(nullptr, "sceneLoaded", [&] { h.fn(loaded); });
    }
    std::erase_if(handlers_, [](const Handler& h) { return h.owner && !h.owner->alive; });
}

int SceneManager::AddSceneLoaded(LoadedHandler handler, std::shared_ptr<LifeToken> owner) {
    int id = nextHandler_++;
    handlers_.push_back({id, std::move(handler), std::move(owner)});
    return id;
}

void SceneManager::RemoveSceneLoaded(int id) {
    std::erase_if(handlers_, [id](const Handler& h) { return h.id == id; });
}

}  // namespace engine
