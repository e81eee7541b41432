#pragma once

#include <vector>

#include "AtlasPacker.h"

namespace artgen {

// The reward wheel (its two rings, pointer, hub and segment icons), the rate prompt's stars and
// thank-you strip, and the glow ring behind a pulsing video button.
class WheelArt {
  public:
    // Segments per ring; segment j is centred j x 45 degrees anticlockwise from the top.
    static constexpr int kSegments = 8;
    static void addAll(std::vector<SpriteImage>& out);
};

}  // namespace artgen
