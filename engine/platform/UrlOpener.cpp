/*
 * Sends addresses to one process-wide opener, which logs them until Install puts another in its
 * place. The system opener starts a child process per address and keeps its pid, so that later
 * calls can collect it.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

namespace {

class LoggingUrlOpener : public UrlOpener {
  public:
    bool Open(const std::string& url) override {
        Log::Info("UrlOpener: would open " + url + " (no system opener in this run)");
        return true;
    }
};

std::unique_ptr<UrlOpener>& Installed() {
    static std::unique_ptr<UrlOpener> opener = std::make_unique<LoggingUrlOpener>();
    return opener;
}

}  // namespace

bool UrlOpener::OpenUrl(const std::string& url) {
    return Installed()->Open(url);
}

void UrlOpener::Install(std::unique_ptr<UrlOpener> opener) {
    Installed() = opener ? std::move(opener) : std::make_unique<LoggingUrlOpener>();
}

std::vector<std::string> SystemUrlOpener::Arguments(const std::string& url) {
    return {kProgram, url};
}

bool SystemUrlOpener::Open(const std::string& url) {
    // xdg-open returns once it has handed the address on; the ones that have finished are
    // reaped here rather than waited for.
    static std::vector<pid_t> running;
    // With WNOHANG, waitpid gives 0 while the child still runs; a pid (just reaped) or -1 (error)
    // drops it from the list.
    std::erase_if(running, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
    std::vector<std::string> args = Arguments(url);
    std::vector<char*> argv;
    // These pointers reach into args, which must stay unchanged until the spawn returns.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // The error number is the return value, not errno.
    const int error = posix_spawnp(&pid, kProgram, nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        Log::Warning(std::string("UrlOpener: could not run ") + kProgram + ": " + std::strerror(error));
        return false;
    }
    running.push_back(pid);
    Log::Info("UrlOpener: opening " + url);
    return true;
}

}  // namespace engine
