#pragma once

#include "Canvas.h"
#include "PieceStyle.h"

namespace artgen {

struct Point {
    double x = 0, y = 0;
};

// The board picture is drawn in a 100 x 100 design box facing right; the racing picture in a
// 100 x 71.4 box seen from above, facing +x. Each theme draws its own body plans into them.
class CreatureArt {
  public:
    static constexpr double kTopHeight = 71.43;

    static void side(Canvas& c, const PieceStyle& s);
    static void top(Canvas& c, const PieceStyle& s);
    // Where the face is in the board picture, so a badge can frame it.
    static Point headCenter(const PieceStyle& s);
};

class DragonArt {
  public:
    static void side(Canvas& c, const PieceStyle& s);
    static void top(Canvas& c, const PieceStyle& s);
    static Point headCenter(const PieceStyle& s);
};

class DinosaurArt {
  public:
    static void side(Canvas& c, const PieceStyle& s);
    static void top(Canvas& c, const PieceStyle& s);
    static Point headCenter(const PieceStyle& s);
};

class FishArt {
  public:
    static void side(Canvas& c, const PieceStyle& s);
    static void top(Canvas& c, const PieceStyle& s);
    static Point headCenter(const PieceStyle& s);
};

}  // namespace artgen
