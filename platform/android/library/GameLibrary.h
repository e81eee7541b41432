#pragma once

// Runs the game from a program's arguments (argv[0] is the program name) and
// returns its exit status. Exported by the game library.
extern "C" __attribute__((visibility("default"))) int MergeDerbyRun(int argc, char** argv);
