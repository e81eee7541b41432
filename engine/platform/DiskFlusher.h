#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>

namespace engine {

// Flushes freshly replaced files and their folder to the disk on a worker thread.
//
// A save that waited for the disk on the main thread would cost a frame or more on a
// slow phone, and a killed process loses nothing the kernel already holds: only a
// power cut needs the flush. Each replaced file keeps its previous version beside it
// (engine/platform/DurableFile.h), flushed after an earlier save, so a power cut before
// the flush brings back at worst that previous version.
//
// A forked child (a test that kills its children) has no worker and flushes at once.
class DiskFlusher {
  public:
    // Queues `file` (then its folder) for fsync.
    static void Flush(const std::string& file);
    // Blocks until every queued flush is done.
    static void WaitIdle();
    // fsync calls made so far, files and folders alike.
    static uint64_t SyncCount();

  private:
    DiskFlusher();
    static DiskFlusher& Instance();
    void Run();
    void SyncAll(std::deque<std::string> files);
    static void BeforeFork();
    static void AfterForkInParent();
    static void AfterForkInChild();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::string> queue_;
    bool busy_ = false;
    bool noWorker_ = false;
    uint64_t syncs_ = 0;
};

}  // namespace engine
