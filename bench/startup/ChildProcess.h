#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

// A program run by the start-up timings: its stdin and stdout are pipes, and what it cost
// is read back when it ends (wall time from the spawn, CPU time, peak resident memory).
class ChildProcess {
  public:
    struct Cost {
        double wallMs = 0;
        double cpuMs = 0;
        double peakMb = 0;
        int exitCode = -1;
    };

    // `args[0]` is the program; `env` entries ("NAME=value") are added to this process's own.
    ChildProcess(const std::vector<std::string>& args, const std::vector<std::string>& env);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // Writes one line to its stdin.
    void Send(const std::string& line);
    // The next line it writes, empty when it closed its output.
    std::string ReadLine();
    // Milliseconds since it was spawned.
    double ElapsedMs() const;
    // Its resident memory now, from /proc.
    double ResidentMb() const;
    // Closes its stdin and waits for it.
    Cost Finish();

    // Runs a program to its end with `input` on its stdin.
    static Cost Run(const std::vector<std::string>& args, const std::vector<std::string>& env,
                    const std::string& input = "");

  private:
    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::string pending_;
    double startMs_ = 0;
};
