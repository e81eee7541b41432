#pragma once

#include <vector>

#include "AtlasPacker.h"

namespace artgen {

// What reaches the board besides bought pieces: each theme's egg and crate, the shell and
// confetti of an opening, and the gold truck that drives the track with its glow.
class DropArt {
  public:
    static void addAll(std::vector<SpriteImage>& out);
    // Everything above on one sheet, at the size it is stored, for a review at a glance.
    static Canvas sheet();
};

}  // namespace artgen
