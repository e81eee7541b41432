/*
 * Runs a program with its stdin and stdout on pipes and measures what it costs. The constructor
 * spawns it and notes the clock that ElapsedMs and the final wall time count from. Send and
 * ReadLine then hold a conversation of one line each way, and ResidentMb can be asked while the
 * program still lives. Finish ends the conversation by closing stdin, reaps the process and resets
 * pid_, so it has to come last. Run does all of this in one call.
 */
#include "bench/startup/ChildProcess.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <utility>

extern char** environ;

namespace {

// The steady clock is used because a change of the system time cannot move it.
double NowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double Ms(const timeval& t) {
    // 1 s and 250000 us give 1250 ms.
    return t.tv_sec * 1000.0 + t.tv_usec / 1000.0;
}

// The result points into `strings`, which must stay alive and unchanged while it is used. The
// closing null is how argv and envp mark their end.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    // The child must not keep in[1]: holding the write end of its own stdin, it would never see
    // end of input.
    for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
    std::vector<std::string> argStrings = args, envStrings;
    for (char** e = environ; *e; ++e) envStrings.emplace_back(*e);
    envStrings.insert(envStrings.end(), env.begin(), env.end());
    std::vector<char*> argv = Pointers(argStrings), envp = Pointers(envStrings);
    startMs_ = NowMs();
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    // While this process kept out[1] open, reading would not end when the child exits.
    close(out[1]);
    toChild_ = in[1];
    fromChild_ = out[0];
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) Finish();
    if (fromChild_ >= 0) close(fromChild_);
}

void ChildProcess::Send(const std::string& line) {
    std::string text = line + "\n";
    if (toChild_ >= 0 && write(toChild_, text.data(), text.size()) < 0) return;
}

std::string ChildProcess::ReadLine() {
    for (;;) {
        // Bytes after the newline stay for the next call: "a\nb" gives "a" and keeps "b".
        if (auto end = pending_.find('\n'); end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        char buffer[4096];
        ssize_t n = read(fromChild_, buffer, sizeof buffer);
        if (n <= 0) return std::exchange(pending_, {});
        pending_.append(buffer, static_cast<size_t>(n));
    }
}

double ChildProcess::ElapsedMs() const {
    return NowMs() - startMs_;
}

double ChildProcess::ResidentMb() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string key; status >> key;) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
    }
    return 0;
}

ChildProcess::Cost ChildProcess::Finish() {
    Cost cost;
    if (toChild_ >= 0) close(toChild_);
    toChild_ = -1;
    int status = 0;
    rusage usage{};
    if (pid_ > 0 && wait4(pid_, &status, 0, &usage) == pid_) {
        cost.wallMs = NowMs() - startMs_;
        cost.cpuMs = Ms(usage.ru_utime) + Ms(usage.ru_stime);
        cost.peakMb = usage.ru_maxrss / 1024.0;
        cost.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // With pid_ cleared, a second Finish returns a default Cost and the destructor does not wait
    // again.
    pid_ = -1;
    return cost;
}

ChildProcess::Cost ChildProcess::Run(const std::vector<std::string>& args,
                                     const std::vector<std::string>& env, const std::string& input) {
    ChildProcess child(args, env);
    if (!child.started()) return {};
    if (!input.empty() && write(child.toChild_, input.data(), input.size()) < 0) return child.Finish();
    close(child.toChild_);
    child.toChild_ = -1;
    char buffer[4096];
    // The output is thrown away, but it must be read, or a full pipe would block the child before
    // it can exit.
    while (read(child.fromChild_, buffer, sizeof buffer) > 0) {
    }
    return child.Finish();
}
