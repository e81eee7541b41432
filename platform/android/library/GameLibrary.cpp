// The game as a shared library: the phone's launcher loads it and calls in here
// with the program's arguments, just as the desktop binary's main does.
#include "platform/android/library/GameLibrary.h"

#include <string>
#include <vector>

#include "app/Launcher.h"

extern "C" int MergeDerbyRun(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Launcher::Run(args);
}
