/*
 * Sends each log line to stderr, the attached file, a bounded list of recent lines and the hooks,
 * in that order. Info, Warning and Error all go through Write, and every function that touches the
 * shared state holds its one mutex, so lines from different threads stay whole and in the same
 * order everywhere. LogCapture is a hook tied to the lifetime of an object.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    // Worker threads log too (a save flushed, a picture read ahead). Recursive: a hook may log.
    std::recursive_mutex mutex;
    bool echo = true;
    std::unique_ptr<std::ofstream> file;
    std::map<int, Log::Hook> hooks;
    // Ids start at 1, which leaves LogCapture's initial 0 matching no hook. The map is ordered by
    // id, so hooks run in the order they were added.
    int nextHook = 1;
    // The oldest line goes as each new one comes once it is full: a vector moved every line
    // along for each save's log line.
    std::deque<LogLine> recent;
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

// With 2000 lines waiting, the next one pushes out the oldest, which TakeRecent then never
// returns.
constexpr size_t kRecentLimit = 2000;

}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

// The lock is held while hooks run, so a hook must not wait for another thread that logs. A hook
// that logs re-enters here and is called again for its own line, so it needs a condition that ends
// the recursion.
void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    const std::lock_guard lock(s.mutex);
    LogLine line{level, std::string(text)};
    if (s.echo) std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.text.c_str());
    if (s.file && *s.file) {
        *s.file << '[' << LevelName(level) << "] " << line.text << '\n';
        // Flushed line by line so that the last lines before a crash are not left in the stream's
        // buffer.
        s.file->flush();
    }
    if (s.recent.size() >= kRecentLimit) s.recent.pop_front();
    s.recent.push_back(line);
    if (s.hooks.empty()) return;
    // Copy first: a hook may add or remove hooks.
    auto hooks = s.hooks;
    // A hook removed by an earlier one during this loop still receives this line, since the copy
    // holds it.
    for (auto& [id, hook] : hooks) hook(line);
}

void Log::AttachFile(const std::string& path) {
    LogState& s = State();
    const std::lock_guard lock(s.mutex);
    // The old file is closed before the new one opens, so the same path can be attached again;
    // append mode keeps its earlier lines.
    s.file.reset();
    if (path.empty()) return;
    s.file = std::make_unique<std::ofstream>(path, std::ios::app);
    if (!*s.file) {
        s.file.reset();
        // Logs while already holding the lock, which the recursive mutex allows. The file is
        // dropped first, so the warning goes to the other outputs.
        Warning("Could not open the log file " + path);
    }
}

void Log::SetEchoToStderr(bool echo) {
    LogState& s = State();
    const std::lock_guard lock(s.mutex);
    s.echo = echo;
}

int Log::AddHook(Hook hook) {
    LogState& s = State();
    const std::lock_guard lock(s.mutex);
    int id = s.nextHook++;
    s.hooks[id] = std::move(hook);
    return id;
}

void Log::RemoveHook(int id) {
    LogState& s = State();
    const std::lock_guard lock(s.mutex);
    s.hooks.erase(id);
}

std::vector<LogLine> Log::TakeRecent() {
    LogState& s = State();
    const std::lock_guard lock(s.mutex);
    std::deque<LogLine>& recent = s.recent;
    std::vector<LogLine> out(std::make_move_iterator(recent.begin()), std::make_move_iterator(recent.end()));
    // Moving out the strings leaves the entries in place, so they must be cleared or the next call
    // would return them again.
    recent.clear();
    return out;
}

LogCapture::LogCapture() {
    // The hook keeps `this`, so the capture must stay at its address until the destructor removes
    // the hook; copying is deleted for that reason.
    hook_ = Log::AddHook([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() {
    Log::RemoveHook(hook_);
}

// An empty fragment matches any line, but is still false when nothing was captured.
bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
