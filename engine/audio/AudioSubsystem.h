#pragma once
#include <string>
#include <vector>

#include "engine/core/Subsystem.h"

namespace engine {

// Plays delayed sounds when their real-time moment comes; one per world, made
// on the first delayed Play. Scene loads do not cancel them: a sound asked for
// is heard.
class AudioSubsystem : public Subsystem {
  public:
    void Schedule(const std::string& name, float pitch, float volume, double atRealtime,
                  float startTimeSeconds);
    void PreUpdate(World& world) override;
    size_t PendingCount() const { return pending_.size(); }

  private:
    struct Pending {
        std::string name;
        float pitch;
        float volume;
        float startTimeSeconds;
        double atRealtime;
    };
    std::vector<Pending> pending_;
};

}  // namespace engine
