/*
 * Holds delayed sounds with an absolute real time and, before each world update, plays those that
 * have come due through Audio::PlayNow.
 */
#include "engine/audio/AudioSubsystem.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"

namespace engine {

void AudioSubsystem::Schedule(const std::string& name, float pitch, float volume, double atRealtime,
                              float startTimeSeconds) {
    pending_.push_back(Pending{name, pitch, volume, startTimeSeconds, atRealtime});
}

void AudioSubsystem::PreUpdate(World& world) {
    const double now = world.time().realtimeSinceStartup;
    // Due sounds are copied out, then erased with the same test and the same now, so none is lost
    // or played twice.
    std::vector<Pending> due;
    auto isDue = [now](const Pending& p) { return p.atRealtime <= now; };
    std::copy_if(pending_.begin(), pending_.end(), std::back_inserter(due), isDue);
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), isDue), pending_.end());
    // Several can fall due in one frame; they play in time order, and equal times keep the order
    // in which they were scheduled.
    std::stable_sort(due.begin(), due.end(),
                     [](const Pending& a, const Pending& b) { return a.atRealtime < b.atRealtime; });
    for (const Pending& p : due) Audio::PlayNow(p.name, p.pitch, p.volume, p.startTimeSeconds);
}

}  // namespace engine
