/*
 * Draws vector shapes into an ARGB32 image through cairo. Shape methods only add to the context's
 * current path, and painting methods then act on that whole path. The fill methods and strokeKeep
 * leave the path in place so several paints can be layered on one shape, while stroke, blob and
 * blobFlat end by clearing it. glow and sheen discard any pending path and build their own, so
 * call them after the current shape is finished.
 */
#include "Canvas.h"

#include <cmath>
#include <utility>

namespace artgen {

namespace {
void setSource(cairo_t* cr, const Color& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}
void addStop(cairo_pattern_t* p, double offset, const Color& c) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
}
}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
}

// Both pointers are null in an object that has been moved from.
Canvas::~Canvas() {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
}

Canvas::Canvas(Canvas&& other) noexcept
    : width_(other.width_), height_(other.height_), surface_(other.surface_), cr_(other.cr_) {
    other.surface_ = nullptr;
    other.cr_ = nullptr;
}

// Swapping hands this canvas's old surface to the other object, whose destructor releases it.
Canvas& Canvas::operator=(Canvas&& other) noexcept {
    std::swap(width_, other.width_);
    std::swap(height_, other.height_);
    std::swap(surface_, other.surface_);
    std::swap(cr_, other.cr_);
    return *this;
}

// Scales a unit circle, then restores the transform so a later stroke keeps an even width around
// the ellipse. Both radii must be non-zero, since a zero scale puts the cairo context into an
// error state.
void Canvas::ellipse(double cx, double cy, double rx, double ry) {
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr_);
    cairo_restore(cr_);
}

void Canvas::roundRect(double x, double y, double w, double h, double radius) {
    // Keeps opposite corners from overlapping: a 40x20 box with radius 15 gets 10, making its
    // short ends half circles.
    double r = std::min(radius, std::min(w, h) / 2);
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr_);
}

// Alternates outer and inner vertices at equal angles; five points give ten vertices 36 degrees
// apart. The quarter turn back puts the first tip at the top, because y grows downwards.
void Canvas::star(double cx, double cy, int points, double outer, double inner, double rotation) {
    cairo_new_sub_path(cr_);
    for (int i = 0; i < points * 2; ++i) {
        double r = (i % 2 == 0) ? outer : inner;
        double a = rotation - M_PI / 2 + i * M_PI / points;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr_, x, y);
        else
            cairo_line_to(cr_, x, y);
    }
    cairo_close_path(cr_);
}

// Four tips joined by curves whose two control points coincide near the centre, which pulls the
// sides inwards. For size 10 they lie 1.8 from the centre on each axis.
void Canvas::twinkle(double cx, double cy, double size) {
    double k = size * 0.18;
    cairo_new_sub_path(cr_);
    cairo_move_to(cr_, cx, cy - size);
    cairo_curve_to(cr_, cx + k, cy - k, cx + k, cy - k, cx + size, cy);
    cairo_curve_to(cr_, cx + k, cy + k, cx + k, cy + k, cx, cy + size);
    cairo_curve_to(cr_, cx - k, cy + k, cx - k, cy + k, cx - size, cy);
    cairo_curve_to(cr_, cx - k, cy - k, cx - k, cy - k, cx, cy - size);
    cairo_close_path(cr_);
}

void Canvas::fill(const Color& c) {
    setSource(cr_, c);
    cairo_fill_preserve(cr_);
}

// The gradient spans the current path's own extents, so the path must be built first.
void Canvas::fillVertical(const Color& top, const Color& bottom) {
    double x1, y1, x2, y2;
    cairo_fill_extents(cr_, &x1, &y1, &x2, &y2);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y1, 0, y2);
    addStop(p, 0, top);
    addStop(p, 1, bottom);
    cairo_set_source(cr_, p);
    cairo_fill_preserve(cr_);
    cairo_pattern_destroy(p);
}

// Places the light up and left of the middle: a 100x100 shape at the origin gets its centre at
// (36,30) and a radius of 85, with the plain base colour halfway out.
void Canvas::fillShaded(const Color& base, double highlight, double shadow) {
    double x1, y1, x2, y2;
    cairo_fill_extents(cr_, &x1, &y1, &x2, &y2);
    double w = x2 - x1, h = y2 - y1;
    double cx = x1 + w * 0.36, cy = y1 + h * 0.3;
    double r = std::max(w, h) * 0.85;
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    addStop(p, 0, base.lighter(highlight));
    addStop(p, 0.5, base);
    addStop(p, 1, base.darker(shadow));
    cairo_set_source(cr_, p);
    cairo_fill_preserve(cr_);
    cairo_pattern_destroy(p);
}

void Canvas::fillRadial(double cx, double cy, double radius, const Color& inner, const Color& outer) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    addStop(p, 0, inner);
    addStop(p, 1, outer);
    cairo_set_source(cr_, p);
    cairo_fill_preserve(cr_);
    cairo_pattern_destroy(p);
}

void Canvas::stroke(const Color& c, double width) {
    setSource(cr_, c);
    cairo_set_line_width(cr_, width);
    cairo_stroke(cr_);
}

void Canvas::strokeKeep(const Color& c, double width) {
    setSource(cr_, c);
    cairo_set_line_width(cr_, width);
    cairo_stroke_preserve(cr_);
}

// A stroke is centred on the path, so it is drawn at double width and the fill then covers its
// inner half. An outline of 3 strokes 6 wide and leaves 3 showing around an opaque shape; filling
// first would let the stroke eat into it.
void Canvas::blob(const Color& base, double outline) {
    strokeKeep(base.darker(0.62).mix(palette::kInk, 0.35), outline * 2);
    fillShaded(base);
    newPath();
}

void Canvas::blobFlat(const Color& base, const Color& rim, double outline) {
    strokeKeep(rim, outline * 2);
    fill(base);
    newPath();
}

// The middle stop makes the light drop quickly and then trail off: alpha 0.8 falls to 0.36 at 45%
// of the radius and to 0 at the edge, so no rim shows.
void Canvas::glow(double cx, double cy, double radius, const Color& c) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    addStop(p, 0, c);
    addStop(p, 0.45, c.alpha(c.a * 0.45));
    addStop(p, 1, c.alpha(0));
    cairo_set_source(cr_, p);
    cairo_new_path(cr_);
    cairo_arc(cr_, cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(cr_);
    cairo_pattern_destroy(p);
}

void Canvas::sheen(double cx, double cy, double rx, double ry, double alpha) {
    cairo_new_path(cr_);
    ellipse(cx, cy, rx, ry);
    // The gradient is a circle of the larger radius, cut by the ellipse. With radii 20 and 10 and
    // alpha 1, the side tips reach 0.15 but the top edge only falls to 0.575.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, std::max(rx, ry));
    addStop(p, 0, Color{1, 1, 1, alpha});
    addStop(p, 1, Color{1, 1, 1, alpha * 0.15});
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    cairo_pattern_destroy(p);
}

// The clear operator is confined to the save and restore pair, otherwise later drawing would erase
// too.
void Canvas::clearTransparent() {
    cairo_save(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

// Returns false when cairo cannot write the file, leaving the caller to report it.
bool Canvas::writePng(const std::string& path) const {
    cairo_surface_flush(surface_);
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace artgen
