#pragma once
#include <string>
#include <vector>

// The start-up, memory and screenshot figures of the game next to its bare references,
// each printed with its ratio.
class StartupTimings {
  public:
    StartupTimings(std::string game, std::string dataDir, int runs);

    void Headless(const std::string& bare);
    // A headless run on a board where every spot holds a piece and ten race, after a minute of
    // play (`wait 60`): its resident memory against the bare headless program's. `fixture` is
    // the data folder it starts from, its game save as JSON (data.json).
    void FullBoard(const std::string& bare, const std::string& fixture);
    void Window(const std::string& bare);
    // A headless process's first and second screenshot: time and resident memory kept.
    void Screenshots();

  private:
    // What one run of a program showed.
    struct Probe {
        double firstFrameMs = 0;  // spawn to the answer after its first presented frame
        double levelFrameMs = 0;  // the game in a window: spawn to its first frame of the level
        double residentMb = 0;    // after the settling frames (the bare programs: after theirs)
        double wallMs = 0, cpuMs = 0, peakMb = 0;
    };
    // In a window the game has presented its first frame (the splash) before it takes the
    // first command, so `frames 0` times that frame, and a `frames 1`, sent once that is answered,
    // the next frame: the level's first. `settle` runs after that, before the memory is
    // read (empty: nothing).
    Probe ProbeGame(const std::vector<std::string>& args, const std::vector<std::string>& env,
                    const std::string& settle, const std::string& dataDir, bool window) const;
    // A fresh data folder made from `fixture`; false when it could not be made.
    bool PrepareFixture(const std::string& fixture, const std::string& dataDir) const;
    static Probe ProbeBare(const std::string& bare, const std::vector<std::string>& env);
    void Compare(const std::string& what, const std::vector<std::string>& gameArgs, const std::string& bare,
                 const std::vector<std::string>& env);

    std::string game_;
    std::string dataDir_;
    int runs_;
};
