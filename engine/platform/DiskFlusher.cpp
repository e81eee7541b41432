/*
 * Takes file names from savers and calls fsync on them from one detached worker thread. Flush
 * appends to the queue and wakes Run, which takes the whole queue at once and hands it to SyncAll.
 * The mutex guards the queue, the flags and the counter, but is not held during disk work, so a
 * saver does not wait for the disk. The fork handlers keep that shared state usable in a child
 * process, where Flush does the work itself.
 */
#include "engine/platform/DiskFlusher.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <thread>

namespace engine {

namespace {

// Returns false if the path cannot be opened or synced; SyncAll then leaves it out of the count
// and goes on with the rest.
bool SyncPath(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::string FolderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

}  // namespace

DiskFlusher::DiskFlusher() {
    ::pthread_atfork(&DiskFlusher::BeforeFork, &DiskFlusher::AfterForkInParent,
                     &DiskFlusher::AfterForkInChild);
    // Never joined: what is still queued at exit is in the kernel's hands already.
    std::thread([this] { Run(); }).detach();
}

DiskFlusher& DiskFlusher::Instance() {
    // Deliberately not destroyed: the detached worker may still be using the mutex and the queue
    // while the process exits.
    static DiskFlusher* flusher = new DiskFlusher();
    return *flusher;
}

void DiskFlusher::BeforeFork() {
    // Holding the mutex across the fork means the child cannot inherit it locked by a thread that
    // does not exist there, nor a half-changed queue.
    Instance().mutex_.lock();
}

void DiskFlusher::AfterForkInParent() {
    Instance().mutex_.unlock();
}

void DiskFlusher::AfterForkInChild() {
    DiskFlusher& flusher = Instance();
    flusher.mutex_.unlock();
    // The parent's worker still handles the inherited entries. Left here, they or a set busy_
    // would make WaitIdle block forever, as no thread would clear them.
    flusher.queue_.clear();
    flusher.busy_ = false;
    flusher.noWorker_ = true;
}

void DiskFlusher::Flush(const std::string& file) {
    DiskFlusher& flusher = Instance();
    std::unique_lock lock(flusher.mutex_);
    if (flusher.noWorker_) {
        // SyncAll locks the same mutex to add to the counter, so keeping it here would deadlock.
        lock.unlock();
        flusher.SyncAll({file});
        return;
    }
    flusher.queue_.push_back(file);
    lock.unlock();
    flusher.wake_.notify_one();
}

void DiskFlusher::WaitIdle() {
    DiskFlusher& flusher = Instance();
    std::unique_lock lock(flusher.mutex_);
    flusher.idle_.wait(lock, [&] { return flusher.queue_.empty() && !flusher.busy_; });
}

uint64_t DiskFlusher::SyncCount() {
    DiskFlusher& flusher = Instance();
    const std::lock_guard lock(flusher.mutex_);
    return flusher.syncs_;
}

// Everything queued so far in one pass: a file replaced twice is flushed once, and a
// folder once for all its files.
void DiskFlusher::SyncAll(std::deque<std::string> queued) {
    const std::set<std::string> files(queued.begin(), queued.end());
    std::set<std::string> folders;
    uint64_t syncs = 0;
    for (const std::string& file : files) {
        syncs += SyncPath(file, 0) ? 1 : 0;
        folders.insert(FolderOf(file));
    }
    // Folders come after their files; syncing a folder is what makes a rename inside it last
    // through a power cut.
    for (const std::string& folder : folders) syncs += SyncPath(folder, O_DIRECTORY) ? 1 : 0;
    const std::lock_guard lock(mutex_);
    syncs_ += syncs;
}

void DiskFlusher::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return !queue_.empty(); });
        std::deque<std::string> queued;
        queued.swap(queue_);
        // Set under the same lock as the swap, so WaitIdle cannot take the emptied queue for
        // finished work.
        busy_ = true;
        lock.unlock();
        SyncAll(std::move(queued));
        lock.lock();
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

}  // namespace engine
