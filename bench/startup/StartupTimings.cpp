/*
 * Measures the game and a bare SDL2 program in pairs of fresh processes and prints the median of
 * each figure with its ratio and goal. ProbeGame steers the game by text commands over its stdin,
 * while ProbeBare only waits for the line the bare program prints after its frame. Compare builds
 * the paired runs for Headless and Window; FullBoard has its own loop, because its data folder is
 * rebuilt before each run. Screenshots has no bare side and compares two shots within one process.
 */
#include "bench/startup/StartupTimings.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <utility>

#include "bench/startup/ChildProcess.h"

namespace {

// Takes a copy because it sorts. With an even count the two middle values are averaged: 1, 3, 5, 9
// gives 4.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// The member pointer picks the figure, so each printed row takes its own median; the figures of
// one row need not come from the same run.
template <class T>
double MedianOf(const std::vector<T>& probes, double T::*field) {
    std::vector<double> values;
    for (const T& p : probes) values.push_back(p.*field);
    return Median(values);
}

void PrintRow(const std::string& what, const char* unit, double game, double bare, double goal) {
    // 300 ms against 200 ms prints 1.50x, and a ratio equal to the goal still counts as met.
    double ratio = bare > 0 ? game / bare : 0;
    std::printf("%-34s game %8.1f %s  bare %8.1f %s  ratio %5.2fx  (goal <= %.2fx) %s\n", what.c_str(), game,
                unit, bare, unit, ratio, goal, ratio <= goal ? "met" : "NOT MET");
}

}  // namespace

StartupTimings::StartupTimings(std::string game, std::string dataDir, int runs)
    : game_(std::move(game)), dataDir_(std::move(dataDir)), runs_(runs) {}

// The game answers each command with a line, so a ReadLine after a Send is the wait for that
// command to finish. ElapsedMs counts from the spawn, which makes both frame times totals since
// the start and not the length of one frame.
StartupTimings::Probe StartupTimings::ProbeGame(const std::vector<std::string>& args,
                                                const std::vector<std::string>& env,
                                                const std::string& settle, const std::string& dataDir,
                                                bool window) const {
    // The fixed seed gives every run the same random start, so the runs stay comparable.
    std::vector<std::string> all{game_, "--data-dir", dataDir, "--seed", "1"};
    all.insert(all.end(), args.begin(), args.end());
    ChildProcess child(all, env);
    Probe p;
    child.Send(window ? "frames 0" : "frames 1");
    child.ReadLine();
    p.firstFrameMs = child.ElapsedMs();
    if (window) {
        child.Send("frames 1");  // the next frame, the level's first
        child.ReadLine();
        p.levelFrameMs = child.ElapsedMs();
    }
    if (!settle.empty()) {
        child.Send(settle);
        child.ReadLine();
    }
    // Resident memory has to be read before `quit`, since it comes from the entry of the living
    // process in /proc.
    p.residentMb = child.ResidentMb();
    child.Send("quit");
    child.ReadLine();
    ChildProcess::Cost cost = child.Finish();
    p.wallMs = cost.wallMs;
    p.cpuMs = cost.cpuMs;
    p.peakMb = cost.peakMb;
    return p;
}

// The bare program takes no commands. Its one line arrives after its frame is presented, and
// closing its stdin in Finish is what lets it leave.
StartupTimings::Probe StartupTimings::ProbeBare(const std::string& bare,
                                                const std::vector<std::string>& env) {
    ChildProcess child({bare}, env);
    Probe p;
    child.ReadLine();
    p.firstFrameMs = child.ElapsedMs();
    p.residentMb = child.ResidentMb();
    ChildProcess::Cost cost = child.Finish();
    p.wallMs = cost.wallMs;
    p.cpuMs = cost.cpuMs;
    p.peakMb = cost.peakMb;
    return p;
}

void StartupTimings::Compare(const std::string& what, const std::vector<std::string>& gameArgs,
                             const std::string& bare, const std::vector<std::string>& env) {
    // A window's memory is read after a second of frames; a headless start is `frames 1`, `quit`.
    const bool window = what == "window";
    const std::string settle = window ? "frames 30" : "";
    // The first run makes the data folder and warms the file cache.
    ProbeGame(gameArgs, env, settle, dataDir_, window);
    std::vector<Probe> games, bares;
    for (int i = 0; i < runs_; ++i) {
        // Alternating which goes first keeps a drift of the machine out of the ratio.
        if (i % 2) bares.push_back(ProbeBare(bare, env));
        // Run 0 goes game then bare, run 1 bare then game, and so on in turn.
        games.push_back(ProbeGame(gameArgs, env, settle, dataDir_, window));
        if (i % 2 == 0) bares.push_back(ProbeBare(bare, env));
    }
    std::printf("%s, medians of %d paired runs:\n", what.c_str(), runs_);
    double goal = what == "window" ? 1.5 : 2.0;
    PrintRow("  start to first presented frame", "ms", MedianOf(games, &Probe::firstFrameMs),
             MedianOf(bares, &Probe::firstFrameMs), goal);
    // The bare program has just one frame, so its first frame is the reference for this row as
    // well.
    if (window)
        PrintRow("  start to the level's first frame", "ms", MedianOf(games, &Probe::levelFrameMs),
                 MedianOf(bares, &Probe::firstFrameMs), goal);
    PrintRow("  process wall time", "ms", MedianOf(games, &Probe::wallMs), MedianOf(bares, &Probe::wallMs),
             goal);
    PrintRow("  process CPU time", "ms", MedianOf(games, &Probe::cpuMs), MedianOf(bares, &Probe::cpuMs),
             goal);
    double memoryGoal = what == "window" ? 1.15 : 2.0;
    PrintRow("  resident memory", "MB", MedianOf(games, &Probe::residentMb),
             MedianOf(bares, &Probe::residentMb), memoryGoal);
    PrintRow("  peak resident memory", "MB", MedianOf(games, &Probe::peakMb), MedianOf(bares, &Probe::peakMb),
             memoryGoal);
}

void StartupTimings::Headless(const std::string& bare) {
    Compare("headless", {"--headless"}, bare, {"SDL_VIDEODRIVER=dummy"});
}

// Empties the folder and fills it again, so nothing a former run saved is left in it. The
// error_code overloads keep a failing file operation from throwing out of the timings.
bool StartupTimings::PrepareFixture(const std::string& fixture, const std::string& dataDir) const {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::remove_all(dataDir, error);
    fs::create_directories(dataDir, error);
    // data.json is not copied as it is: the encoding step below turns it into data.txt.
    for (const fs::directory_entry& entry : fs::directory_iterator(fixture, error))
        if (entry.path().filename() != "data.json")
            fs::copy_file(entry.path(), fs::path(dataDir) / entry.path().filename(), error);
    if (error) return false;
    // The game save is kept as JSON beside the fixture and enciphered by the game itself.
    ChildProcess::Cost cost = ChildProcess::Run(
        {game_, "--encode-save", fixture + "/data.json", "--kind", "game", "--output", dataDir + "/data.txt"},
        {});
    // A program that could not be spawned has exit code -1, so that counts as a failure too.
    return cost.exitCode == 0;
}

// Only memory is compared here: the game's times would include the `wait 60`, which the bare
// program has no counterpart for.
void StartupTimings::FullBoard(const std::string& bare, const std::string& fixture) {
    const std::vector<std::string> env{"SDL_VIDEODRIVER=dummy"};
    // A folder of its own keeps the full board's save out of the one the other timings use.
    const std::string dataDir = dataDir_ + "-full-board";
    std::vector<Probe> games, bares;
    for (int i = 0; i < runs_; ++i) {
        // Every run starts from the same save: the one before it saved over the folder.
        if (!PrepareFixture(fixture, dataDir)) {
            std::printf("full board: cannot prepare the data folder from '%s'\n", fixture.c_str());
            return;
        }
        if (i % 2) bares.push_back(ProbeBare(bare, env));
        games.push_back(ProbeGame({"--headless"}, env, "wait 60", dataDir, false));
        if (i % 2 == 0) bares.push_back(ProbeBare(bare, env));
    }
    std::filesystem::remove_all(dataDir);
    std::printf("headless full board after `wait 60`, medians of %d paired runs:\n", runs_);
    PrintRow("  resident memory", "MB", MedianOf(games, &Probe::residentMb),
             MedianOf(bares, &Probe::residentMb), 2.0);
    PrintRow("  peak resident memory", "MB", MedianOf(games, &Probe::peakMb), MedianOf(bares, &Probe::peakMb),
             2.0);
}

void StartupTimings::Window(const std::string& bare) {
    // The name "window" is more than a label: Compare goes by it for the extra level frame, the
    // settling frames and the goals.
    Compare("window", {"--driver"}, bare, {"SDL_RENDER_DRIVER=opengl"});
}

// Taking two shots in one process separates what the first one pays once from what every shot
// costs.
void StartupTimings::Screenshots() {
    struct Shot {
        double firstMs = 0, firstKeptMb = 0, secondMs = 0, secondKeptMb = 0;
    };
    std::vector<Shot> shots;
    std::string png = dataDir_ + "/bench-shot.png";
    for (int i = 0; i < runs_; ++i) {
        ChildProcess child({game_, "--headless", "--data-dir", dataDir_, "--seed", "1"}, {});
        child.Send("frames 1");
        child.ReadLine();
        // Both memory figures are measured from this reading. With 80 MB here, 92 after the first
        // shot and 93 after the second, they are 12 and 13 MB.
        double before = child.ResidentMb();
        Shot s;
        double t0 = child.ElapsedMs();
        child.Send("screenshot " + png);
        child.ReadLine();
        s.firstMs = child.ElapsedMs() - t0;
        s.firstKeptMb = child.ResidentMb() - before;
        double t1 = child.ElapsedMs();
        child.Send("screenshot " + png);
        child.ReadLine();
        s.secondMs = child.ElapsedMs() - t1;
        s.secondKeptMb = child.ResidentMb() - before;
        child.Send("quit");
        child.Finish();
        shots.push_back(s);
    }
    std::printf("screenshots in a headless process, medians of %d runs:\n", runs_);
    std::printf("  first  %7.1f ms, resident memory kept %+6.1f MB\n", MedianOf(shots, &Shot::firstMs),
                MedianOf(shots, &Shot::firstKeptMb));
    std::printf("  second %7.1f ms, resident memory kept %+6.1f MB (both shots together)\n",
                MedianOf(shots, &Shot::secondMs), MedianOf(shots, &Shot::secondKeptMb));
}
