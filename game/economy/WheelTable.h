#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/CumulativeReward.h"
#include "game/economy/SpinCurve.h"

// The reward wheel's level data: the segments of each ring (inner first) with the icon drawn on
// each, and the speed curve of a spin's slowing phase. A reward of the wheel counts minutes of
// the board's earnings; what a minute is worth is the scene's business.
struct WheelTable {
    using SpinReward = Quarrystone::Module::DoubleSpinner::SpinReward;

    struct Segment {
        SpinReward reward;
        std::string icon;  // sprite name; empty for none
    };
    struct Ring {
        std::string name;
        std::vector<Segment> segments;
        std::vector<SpinReward> Rewards() const;
    };

    std::vector<Ring> rings;
    SpinCurve fallCurve;

    // The shipped wheel, also what a missing or broken file falls back to.
    static WheelTable BuiltIn();
    // Throws std::invalid_argument naming what is wrong: a ring without segments, an unknown
    // effect, a division by 0 (an endless reward), a fall curve that ends at a stop (a ring that
    // never reaches its segment).
    static WheelTable Parse(std::string_view jsonText);
    // The file at `path` (empty: not found); a logged error and BuiltIn() when it cannot be read.
    static WheelTable FromFile(const std::string& path);
    static constexpr const char* kFile = "levels/wheel.json";
};
