#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class World;

struct Scene {
    std::string name;
    int buildIndex = -1;
    int handle = 0;
    bool isLoaded = false;
    bool IsValid() const { return handle != 0; }
};

// Scenes registered by name and build index; one scene is loaded at a time
// (single mode) beside the objects marked to survive scene loads.
class SceneManager {
  public:
    using Builder = std::function<void(World&)>;
    using LoadedHandler = std::function<void(const Scene&)>;

    explicit SceneManager(World& world) : world_(world) {}

    void Register(const std::string& name, int buildIndex, Builder builder);
    bool HasScene(const std::string& name) const;
    int sceneCountInBuildSettings() const { return static_cast<int>(entries_.size()); }
    std::string NameOfBuildIndex(int buildIndex) const;

    // Queued; the switch happens at the end of the frame, as on the device.
    bool LoadScene(const std::string& name);
    bool LoadScene(int buildIndex);
    // Switches now (start-up and tests).
    bool LoadSceneImmediate(const std::string& name);

    const Scene& GetActiveScene() const { return active_; }
    bool HasPendingLoad() const { return !pending_.empty(); }

    // The scene-loaded event. A handler with an owner token stops once its owner is destroyed.
    int AddSceneLoaded(LoadedHandler handler, std::shared_ptr<LifeToken> owner = nullptr);
    void RemoveSceneLoaded(int id);

    static constexpr int kPersistentHandle = -1;

    void ApplyPendingLoad();

  private:
    struct Entry {
        std::string name;
        int buildIndex;
        Builder builder;
    };
    struct Handler {
        int id;
        LoadedHandler fn;
        std::shared_ptr<LifeToken> owner;
    };
    const Entry* FindEntry(const std::string& name) const;
    void SwitchTo(const Entry& entry);

    World& world_;
    std::vector<Entry> entries_;
    std::vector<Handler> handlers_;
    Scene active_;
    std::string pending_;
    int nextHandle_ = 1;
    int nextHandler_ = 1;
};

}  // namespace engine
