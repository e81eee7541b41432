#pragma once
#include <optional>
#include <string>
#include <vector>

// What the player or a test asked for on the command line.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool showcase = false;
    bool driver = false;  // window mode: also take driver commands from stdin
    std::string script;   // empty: read commands from stdin
    std::string dataDir;
    std::optional<unsigned long long> seed;
    double clockOffset = 0;  // headless: the virtual clock starts this many seconds after now
    std::string adsMode = "editor";
    std::vector<std::string> cohorts;  // "NAME=in" or "NAME=out"
    std::string decodeSave;
    std::string encodeSave;
    std::string encodeKind;
    std::string output;
    std::string scene;
    int windowWidth = 450;
    int windowHeight = 800;
    std::vector<std::string> errors;

    static CommandLine Parse(const std::vector<std::string>& args);
    static std::string HelpText();
};
