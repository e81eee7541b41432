// Loads the game library the way the phone's launcher does and runs it with the
// given arguments: proves it loads on its own and its entry point answers.
#include <dlfcn.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: LoadGameLibrary LIBRARY [ARGS...]\n");
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "cannot load %s: %s\n", argv[1], dlerror());
        return 1;
    }
    using Entry = int (*)(int, char**);
    auto run = reinterpret_cast<Entry>(dlsym(library, "MergeDerbyRun"));
    if (!run) {
        std::fprintf(stderr, "no MergeDerbyRun in %s\n", argv[1]);
        return 1;
    }
    std::vector<char*> args(argv + 1, argv + argc);  // the library's path stands for the program name
    return run(static_cast<int>(args.size()), args.data());
}
