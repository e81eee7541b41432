/*
 * Drops the program name and exits with the launcher's status.
 */
#include "app/Launcher.h"

int main(int argc, char** argv) {
    return Launcher::Run(std::vector<std::string>(argv + 1, argv + argc));
}
