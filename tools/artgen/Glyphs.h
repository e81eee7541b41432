#pragma once

#include "Canvas.h"

namespace artgen {

// Chunky cartoon digits and a few stroke letters, drawn as thick round-capped strokes so no
// font file is needed and the output never depends on the machine's fonts.
class Glyphs {
  public:
    static double digitWidth(double height) { return height * 0.7; }
    // (x, y) is the top-left corner of the digit's box.
    static void digit(Canvas& c, int d, double x, double y, double height, const Color& top,
                      const Color& bottom, const Color& rim);
    static void number(Canvas& c, int n, double cx, double cy, double height, const Color& top,
                       const Color& bottom, const Color& rim);
    // Capital letters F, U, L and A-less words: only what the signs need.
    static void word(Canvas& c, const char* text, double cx, double cy, double height, const Color& fill,
                     const Color& rim);

  private:
    static void digitPath(Canvas& c, int d, double x, double y, double w, double h);
    static void letterPath(Canvas& c, char letter, double x, double y, double w, double h);
};

}  // namespace artgen
