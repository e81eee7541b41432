#pragma once

#include <cairo.h>

#include <string>

#include "Color.h"

namespace artgen {

// An ARGB image with a cairo context and the few painting idioms the cartoon look is made of.
// Path helpers add to the current path; fill helpers keep the path; stroke helpers consume it.
class Canvas {
  public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    void save() { cairo_save(cr_); }
    void restore() { cairo_restore(cr_); }
    void translate(double x, double y) { cairo_translate(cr_, x, y); }
    void scale(double sx, double sy) { cairo_scale(cr_, sx, sy); }
    void scale(double s) { cairo_scale(cr_, s, s); }
    void rotate(double radians) { cairo_rotate(cr_, radians); }
    void newPath() { cairo_new_path(cr_); }
    void moveTo(double x, double y) { cairo_move_to(cr_, x, y); }
    void lineTo(double x, double y) { cairo_line_to(cr_, x, y); }
    void curveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
        cairo_curve_to(cr_, x1, y1, x2, y2, x3, y3);
    }
    void closePath() { cairo_close_path(cr_); }
    void clip() { cairo_clip(cr_); }

    void ellipse(double cx, double cy, double rx, double ry);
    void circle(double cx, double cy, double r) { ellipse(cx, cy, r, r); }
    void roundRect(double x, double y, double w, double h, double radius);
    void star(double cx, double cy, int points, double outer, double inner, double rotation);
    // A four-pointed twinkle with concave sides.
    void twinkle(double cx, double cy, double size);

    void fill(const Color& c);
    void fillVertical(const Color& top, const Color& bottom);
    // Light from the upper left: a highlight, the base colour, a darker rim.
    void fillShaded(const Color& base, double highlight = 0.38, double shadow = 0.28);
    void fillRadial(double cx, double cy, double radius, const Color& inner, const Color& outer);
    void stroke(const Color& c, double width);
    void strokeKeep(const Color& c, double width);
    // Cartoon part: a dark rim drawn first at twice the width so overlapping sub-paths merge into one
    // outline.
    void blob(const Color& base, double outline);
    void blobFlat(const Color& base, const Color& rim, double outline);

    // Soft radial light centred on a point.
    void glow(double cx, double cy, double radius, const Color& c);
    // A white elliptical sheen, the glossy spot every part gets.
    void sheen(double cx, double cy, double rx, double ry, double alpha);

    void clearTransparent();
    bool writePng(const std::string& path) const;

  private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace artgen
