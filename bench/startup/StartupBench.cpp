// Paired start-up timings: the game against a bare SDL2 program doing the least the same
// job needs, run one after the other (alternating which goes first), medians over the runs.
//
//   StartupBench --game PATH --bare-window PATH --bare-headless PATH [--runs N] [--no-window]
//
// Window start needs a display (Xvfb); it is skipped without DISPLAY or with --no-window.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/startup/StartupTimings.h"

namespace {

struct Options {
    std::string game, bareWindow, bareHeadless;
    int runs = 11;
    bool window = true;
};

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc || (i < argc && std::string(argv[i]) == "--no-window"); ++i) {
        std::string flag = argv[i];
        if (flag == "--no-window") {
            o.window = false;
            continue;
        }
        std::string value = argv[++i];
        if (flag == "--game")
            o.game = value;
        else if (flag == "--bare-window")
            o.bareWindow = value;
        else if (flag == "--bare-headless")
            o.bareHeadless = value;
        else if (flag == "--runs")
            o.runs = std::max(1, std::atoi(value.c_str()));
        else
            return false;
    }
    return !o.game.empty() && !o.bareHeadless.empty() && (!o.window || !o.bareWindow.empty());
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: StartupBench --game PATH --bare-window PATH --bare-headless PATH "
                     "[--runs N] [--no-window]\n");
        return 2;
    }
    std::filesystem::path data = std::filesystem::temp_directory_path() / "md-startup-bench";
    std::filesystem::remove_all(data);
    StartupTimings timings(o.game, data.string(), o.runs);
    timings.Headless(o.bareHeadless);
    timings.Screenshots();
    if (o.window && std::getenv("DISPLAY"))
        timings.Window(o.bareWindow);
    else
        std::puts("window start: skipped (no DISPLAY)");
    std::filesystem::remove_all(data);
    return 0;
}
