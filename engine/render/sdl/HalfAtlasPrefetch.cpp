/*
 * Reads stored half-size atlas pictures on one worker thread and hands each to the first caller
 * that takes it. Starting copies the file names and sizes into jobs and opens a slot per atlas;
 * the worker fills the slots in order and wakes whoever waits. The mutex guards the slots and the
 * cancel flag but not the thread object, so starting and cancelling must happen on one thread.
 */
#include "engine/render/sdl/HalfAtlasPrefetch.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/render/Resources.h"
#include "engine/render/sdl/AtlasPixelFile.h"

namespace engine {
namespace {

struct Job {
    int atlas = -1;
    std::string file;  // taken from Resources on the main thread: the worker touches only the disk
    int width = 0, height = 0;
};

struct Slot {
    bool done = false;
    SDL_Surface* surface = nullptr;
};

class Prefetch {
  public:
    ~Prefetch() { Cancel(); }

    void Start(std::vector<Job> jobs) {
        // Assigning to a thread that is still joinable ends the process, so the old worker is
        // joined first.
        Cancel();
        {
            const std::lock_guard lock(mutex_);
            cancelled_ = false;
            for (const Job& job : jobs) slots_[job.atlas] = {};
        }
        worker_ = std::thread([this, jobs = std::move(jobs)] { Run(jobs); });
    }

    HalfAtlasPrefetch::Result Take(int atlas, SDL_Surface*& surface) {
        std::unique_lock lock(mutex_);
        auto it = slots_.find(atlas);
        if (it == slots_.end()) return HalfAtlasPrefetch::Result::NotAsked;
        // The wait lets go of the mutex so the worker can store its result; std::map keeps `it`
        // valid meanwhile.
        changed_.wait(lock, [&] { return it->second.done; });
        surface = it->second.surface;
        slots_.erase(it);
        return surface ? HalfAtlasPrefetch::Result::Read : HalfAtlasPrefetch::Result::Failed;
    }

    void Cancel() {
        {
            const std::lock_guard lock(mutex_);
            cancelled_ = true;
        }
        // Joined without holding the mutex, which the worker needs to store its last picture and
        // finish.
        if (worker_.joinable()) worker_.join();
        const std::lock_guard lock(mutex_);
        for (auto& [atlas, slot] : slots_) SDL_FreeSurface(slot.surface);
        slots_.clear();
    }

  private:
    void Run(const std::vector<Job>& jobs) {
        for (const Job& job : jobs) {
            {
                const std::lock_guard lock(mutex_);
                if (cancelled_) return;
            }
            // Read outside the lock, so taking a finished picture doesn't wait for the disk.
            SDL_Surface* read = AtlasPixelFile::Read(job.file, job.width, job.height);
            const std::lock_guard lock(mutex_);
            slots_[job.atlas] = {true, read};
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<int, Slot> slots_;
    bool cancelled_ = false;
    std::thread worker_;
};

Prefetch& Instance() {
    static Prefetch prefetch;
    return prefetch;
}

}  // namespace

void HalfAtlasPrefetch::Start(const std::vector<int>& atlases) {
    std::vector<Job> jobs;
    for (int atlas : atlases) {
        if (atlas < 0 || atlas >= Resources::atlasCount()) continue;
        // With {2, 2} the second read could overwrite the slot and lose the first surface.
        if (std::any_of(jobs.begin(), jobs.end(), [atlas](const Job& j) { return j.atlas == atlas; }))
            continue;
        // The sizes round as in Halve, because Read rejects a file of any other size.
        const Resources::AtlasSize size = Resources::AtlasSizeOf(atlas);
        jobs.push_back({atlas, AtlasPixelFile::HalfSizeFor(Resources::AtlasFile(atlas)),
                        std::max(1, size.width / 2), std::max(1, size.height / 2)});
    }
    if (!jobs.empty()) Instance().Start(std::move(jobs));
}

HalfAtlasPrefetch::Result HalfAtlasPrefetch::Take(int atlas, SDL_Surface*& surface) {
    surface = nullptr;
    return Instance().Take(atlas, surface);
}

void HalfAtlasPrefetch::Cancel() {
    Instance().Cancel();
}

}  // namespace engine
