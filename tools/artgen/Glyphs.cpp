/*
 * Draws digits and a few capitals as stroked paths instead of font text. digitPath and letterPath
 * place a shape given in fractions of a box onto the canvas, and digit, number and word then
 * stroke it in layers, a wide rim beneath a narrower face. number lays out digits through digit,
 * while word gathers its letters into one path before stroking.
 */
#include "Glyphs.h"

#include <cstring>
#include <string>

namespace artgen {

namespace {
// Strokes and consumes the current path. Cairo holds its own reference to the source pattern, so
// destroying ours here is correct and prevents a leak. Parts of the stroke beyond y0 and y1 take
// the nearest end colour.
void strokeGradient(Canvas& c, double y0, double y1, const Color& top, const Color& bottom, double width) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(c.cr(), p);
    cairo_set_line_width(c.cr(), width);
    cairo_stroke(c.cr());
    cairo_pattern_destroy(p);
}
}  // namespace

// Coordinates are fractions of the box (x, y, w, h), and the path is added without being stroked.
// The default branch draws a 9, so any value outside 0 to 8 gives that shape.
void Glyphs::digitPath(Canvas& c, int d, double x, double y, double w, double h) {
    auto M = [&](double u, double v) { c.moveTo(x + u * w, y + v * h); };
    auto L = [&](double u, double v) { c.lineTo(x + u * w, y + v * h); };
    auto C = [&](double u1, double v1, double u2, double v2, double u3, double v3) {
        c.curveTo(x + u1 * w, y + v1 * h, x + u2 * w, y + v2 * h, x + u3 * w, y + v3 * h);
    };
    auto E = [&](double u, double v, double ru, double rv) {
        // Without a new sub-path, Cairo would draw a line from the previous point to the start of
        // the loop, as between the stem and bowl of the 6.
        cairo_new_sub_path(c.cr());
        c.ellipse(x + u * w, y + v * h, ru * w, rv * h);
    };
    switch (d) {
        case 0:
            E(0.5, 0.5, 0.34, 0.4);
            break;
        case 1:
            M(0.24, 0.26);
            L(0.56, 0.1);
            L(0.56, 0.9);
            break;
        case 2:
            M(0.16, 0.3);
            C(0.2, 0.02, 0.86, 0.04, 0.82, 0.34);
            C(0.78, 0.56, 0.4, 0.7, 0.18, 0.9);
            L(0.86, 0.9);
            break;
        case 3:
            M(0.16, 0.22);
            C(0.3, 0.02, 0.86, 0.04, 0.8, 0.3);
            C(0.76, 0.46, 0.6, 0.48, 0.44, 0.48);
            M(0.44, 0.48);
            C(0.72, 0.48, 0.88, 0.58, 0.84, 0.72);
            C(0.8, 0.98, 0.28, 0.98, 0.14, 0.8);
            break;
        case 4:
            M(0.66, 0.9);
            L(0.66, 0.1);
            L(0.12, 0.66);
            L(0.9, 0.66);
            break;
        case 5:
            M(0.82, 0.1);
            L(0.28, 0.1);
            L(0.22, 0.46);
            C(0.42, 0.36, 0.88, 0.38, 0.84, 0.66);
            C(0.82, 0.98, 0.3, 0.98, 0.14, 0.8);
            break;
        case 6:
            M(0.76, 0.12);
            C(0.5, -0.02, 0.16, 0.2, 0.17, 0.62);
            E(0.5, 0.66, 0.33, 0.25);
            break;
        case 7:
            M(0.14, 0.1);
            L(0.86, 0.1);
            L(0.4, 0.9);
            break;
        case 8:
            E(0.5, 0.29, 0.27, 0.19);
            E(0.5, 0.69, 0.34, 0.22);
            break;
        default:
            E(0.5, 0.34, 0.33, 0.25);
            M(0.83, 0.38);
            C(0.84, 0.8, 0.5, 1.02, 0.24, 0.88);
            break;
    }
}

void Glyphs::digit(Canvas& c, int d, double x, double y, double height, const Color& top, const Color& bottom,
                   const Color& rim) {
    double w = digitWidth(height);
    // Half of the 0.32 rim stroke, so a line on the edge of the inner box still fits the digit's
    // box. At height 100 the pad is 16 and the inner box 38 by 68.
    double pad = height * 0.16;
    double iw = w - 2 * pad, ih = height - 2 * pad;
    c.newPath();
    c.save();
    // Must precede digitPath, because Cairo applies the transform as points are added. The shadow
    // falls 5 units lower at height 100; the path is then rebuilt unshifted for the rim and face.
    c.translate(0, height * 0.05);
    digitPath(c, d, x + pad, y + pad, iw, ih);
    c.stroke(rim.alpha(0.35), height * 0.32);
    c.restore();
    digitPath(c, d, x + pad, y + pad, iw, ih);
    c.strokeKeep(rim, height * 0.32);
    // The face is 0.17 of the height against 0.32 for the rim, which leaves 7.5 units of rim per
    // side at height 100.
    strokeGradient(c, y + pad, y + height - pad, top, bottom, height * 0.17);
    c.newPath();
}

// Expects n to be zero or more, since each character is turned into a digit by subtracting '0'.
void Glyphs::number(Canvas& c, int n, double cx, double cy, double height, const Color& top,
                    const Color& bottom, const Color& rim) {
    std::string text = std::to_string(n);
    double w = digitWidth(height) * 0.82;
    // Digits advance by 0.82 of their box, so boxes overlap, and the last term centres the wider
    // boxes. For 12 at height 100 the step is 57.4 and x is cx - 63.7, with the last box ending at
    // cx + 63.7.
    double x = cx - w * text.size() / 2 - (digitWidth(height) - w) / 2;
    for (char ch : text) {
        digit(c, ch - '0', x, cy - height / 2, height, top, bottom, rim);
        x += w;
    }
}

void Glyphs::letterPath(Canvas& c, char letter, double x, double y, double w, double h) {
    auto M = [&](double u, double v) { c.moveTo(x + u * w, y + v * h); };
    auto L = [&](double u, double v) { c.lineTo(x + u * w, y + v * h); };
    auto C = [&](double u1, double v1, double u2, double v2, double u3, double v3) {
        c.curveTo(x + u1 * w, y + v1 * h, x + u2 * w, y + v2 * h, x + u3 * w, y + v3 * h);
    };
    switch (letter) {
        case 'F':
            M(0.85, 0.1);
            L(0.2, 0.1);
            L(0.2, 0.9);
            M(0.2, 0.48);
            L(0.7, 0.48);
            break;
        case 'U':
            M(0.18, 0.1);
            L(0.18, 0.62);
            C(0.18, 0.98, 0.82, 0.98, 0.82, 0.62);
            L(0.82, 0.1);
            break;
        case 'L':
            M(0.22, 0.1);
            L(0.22, 0.9);
            L(0.85, 0.9);
            break;
        // Other characters add no strokes, but word() still advances past them, leaving a gap one
        // letter wide.
        default:
            break;
    }
}

void Glyphs::word(Canvas& c, const char* text, double cx, double cy, double height, const Color& fill,
                  const Color& rim) {
    double w = height * 0.62;
    double total = w * std::strlen(text);
    double x = cx - total / 2;
    c.newPath();
    // All letters join one path before any stroke, so no letter's rim can cover its neighbour's
    // face. At height 50 a letter takes 31 units, and four letters start at cx - 62.
    for (const char* p = text; *p; ++p, x += w) letterPath(c, *p, x, cy - height / 2, w, height);
    c.strokeKeep(rim, height * 0.3);
    c.stroke(fill, height * 0.16);
}

}  // namespace artgen
