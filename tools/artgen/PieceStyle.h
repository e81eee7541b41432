#pragma once

#include <cstdint>
#include <string>

#include "Color.h"

namespace artgen {

enum class Theme { Dragons, Dinosaurs, Fish };

constexpr int kPieceLevels = 30;

std::string themeName(Theme theme);

// Everything that changes from one piece level to the next: colours, size and the
// grandeur features that are switched on as the levels climb.
struct PieceStyle {
    Theme theme = Theme::Dragons;
    int level = 0;        // 0-based
    double progress = 0;  // 0 at the first level, 1 at the last
    int variant = 0;      // body plan within the theme
    int pattern = 0;      // 0 plain, 1 spots, 2 stripes
    double size = 1;      // overall scale of the creature

    Color body;
    Color belly;
    Color accent;  // wings, fins, frills, plates
    Color horn;
    Color iris;

    int hornPairs = 0;
    double hornLength = 0;
    double wingSpan = 0;  // 0 = no wings
    int spikes = 0;
    bool goldTrim = false;
    bool aura = false;
    int sparkles = 0;
    int crown = 0;  // 0 none, 1 small, 2 grand, 3 imperial
    uint64_t seed = 0;
};

PieceStyle makePieceStyle(Theme theme, int level);

}  // namespace artgen
