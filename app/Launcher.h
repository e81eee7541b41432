#pragma once
#include <string>
#include <vector>

// One run of the program from its arguments (without the program name): help,
// version, the save inspector or the game. Returns the exit status. The desktop
// binary and the phone's game library both start here.
class Launcher {
  public:
    static int Run(const std::vector<std::string>& args);
    static std::string VersionText();
};
