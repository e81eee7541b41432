// Paired start-up timings: the game against a bare SDL2 program doing the least the same
// job needs, run one after the other (alternating which goes first), medians over the runs.
//
//   StartupBench --game PATH --bare-headless PATH [--bare-window PATH] [--runs N] [--no-window]
//                [--full-board DIR | --no-full-board]
//
// Window start needs a display (Xvfb) and --bare-window; it is skipped without either, or with
// --no-window. The full-board case starts from the data folder DIR (by default the one beside
// this file) and reads the memory after a minute of play.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/startup/StartupTimings.h"

namespace {

struct Options {
    std::string game, bareWindow, bareHeadless;
    std::string fullBoard = MD_FULL_BOARD_FIXTURE;
    int runs = 11;
    bool window = true;
};

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        if (flag == "--no-window") {
            o.window = false;
            continue;
        }
        if (flag == "--no-full-board") {
            o.fullBoard.clear();
            continue;
        }
        if (i + 1 >= argc) return false;
        std::string value = argv[++i];
        if (flag == "--game")
            o.game = value;
        else if (flag == "--bare-window")
            o.bareWindow = value;
        else if (flag == "--bare-headless")
            o.bareHeadless = value;
        else if (flag == "--runs")
            o.runs = std::max(1, std::atoi(value.c_str()));
        else if (flag == "--full-board")
            o.fullBoard = value;
        else
            return false;
    }
    return !o.game.empty() && !o.bareHeadless.empty();
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: StartupBench --game PATH --bare-headless PATH [--bare-window PATH] "
                     "[--runs N] [--no-window] [--full-board DIR | --no-full-board]\n");
        return 2;
    }
    std::filesystem::path data = std::filesystem::temp_directory_path() / "md-startup-bench";
    std::filesystem::remove_all(data);
    StartupTimings timings(o.game, data.string(), o.runs);
    timings.Headless(o.bareHeadless);
    if (!o.fullBoard.empty()) timings.FullBoard(o.bareHeadless, o.fullBoard);
    timings.Screenshots();
    if (!o.window)
        std::puts("window start: skipped (--no-window)");
    else if (o.bareWindow.empty())
        std::puts("window start: skipped (no --bare-window)");
    else if (!std::getenv("DISPLAY"))
        std::puts("window start: skipped (no DISPLAY)");
    else
        timings.Window(o.bareWindow);
    std::filesystem::remove_all(data);
    return 0;
}
