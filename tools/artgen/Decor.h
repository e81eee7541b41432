#pragma once

#include "Canvas.h"
#include "PieceStyle.h"

namespace artgen {

// Parts every creature shares: eyes, crowns, auras and sparkles.
class Decor {
  public:
    static void eye(Canvas& c, double cx, double cy, double r, const Color& iris, double lookX = 0.25);
    static void blush(Canvas& c, double cx, double cy, double rx, double ry);
    static void smile(Canvas& c, double x0, double y0, double x1, double y1, double depth, double width);
    // A crown standing on (cx, baseY), `width` wide; grander crowns have more points and gems.
    static void crown(Canvas& c, double cx, double baseY, double width, int grade, double tilt = 0);
    // A crown seen from above, for the racing view.
    static void crownTop(Canvas& c, double cx, double cy, double r, int grade);
    static void aura(Canvas& c, const PieceStyle& s, double cx, double cy, double r);
    static void sparkles(Canvas& c, const PieceStyle& s, double x0, double y0, double x1, double y1,
                         double size);
    static void horn(Canvas& c, double bx, double by, double length, double angle, double baseWidth,
                     const Color& color, double outline);
};

}  // namespace artgen
