#pragma once
#include <optional>
#include <string>
#include <variant>
#include <vector>

// Where a tap or a drag happens: a named object (button or collider), a
// target a game registers ("spot:3", "track", "sell", "recall:2"), or a
// point in logical screen pixels.
struct DriverTarget {
    std::string name;  // empty for a point
    float x = 0, y = 0;
    bool isPoint() const { return name.empty(); }
};

struct DriverCommand {
    enum class Kind {
        Frames,
        Wait,
        Tap,
        Drag,
        Clock,
        Focus,
        Pause,
        Quit,
        Dump,
        Log,
        Screenshot,
        Locate,
        Wheel
    };
    // A day: the frames of a longer wait would not fit a frame count.
    static constexpr double kMaxWaitSeconds = 86400;

    Kind kind = Kind::Dump;
    int frames = 0;
    double seconds = 0;  // also the wheel's notches
    bool flag = false;
    DriverTarget from, to;
    std::string path;
};

struct ParsedCommand {
    std::optional<DriverCommand> command;  // empty for a blank line or comment, or on error
    std::string error;                     // set when the line is not a valid command
    bool skip = false;                     // blank line or '#' comment
};

// Parses one line of the automation language.
ParsedCommand ParseDriverCommand(const std::string& line);
const char* DriverCommandName(DriverCommand::Kind kind);
