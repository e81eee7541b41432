#pragma once

#include "Canvas.h"
#include "PieceStyle.h"

namespace artgen {

// The four pictures of one piece level. Sizes are in atlas pixels at 200 pixels per unit.
class PieceArt {
  public:
    static constexpr int kBoardSize = 220;  // 1.1 units
    static constexpr int kTopWidth = 140;   // 0.7 units long
    static constexpr int kTopHeight = 100;
    static constexpr int kBadgeSize = 100;  // 0.5 units
    static constexpr int kBuySize = 120;    // 0.6 units

    static Canvas board(const PieceStyle& s);
    static Canvas top(const PieceStyle& s);
    static Canvas badge(const PieceStyle& s);
    static Canvas buy(const PieceStyle& s);

    // Draws the board picture into a square of `size` pixels at the current origin.
    static void drawBoard(Canvas& c, const PieceStyle& s, double size, bool withEffects);
};

}  // namespace artgen
