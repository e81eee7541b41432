/*
 * Paints the ornaments that creatures have in common, from eyes and horns to crowns, auras and
 * sparkles. Each method works in the caller's current coordinates and layers its shapes from back
 * to front, so the order of the calls inside a method is part of the picture. The crown and the
 * sun rays move the origin, and wrap that in save and restore. Paths are usually reset around each
 * shape, because fills leave theirs in place and a leftover would join the next one.
 */
#include "Decor.h"

#include <cmath>

#include "Rng.h"

namespace artgen {

void Decor::eye(Canvas& c, double cx, double cy, double r, const Color& iris, double lookX) {
    c.newPath();
    c.ellipse(cx, cy, r * 0.86, r);
    c.blobFlat(palette::kWhite, palette::kInk, r * 0.16);
    // With r = 10 and the default lookX of 0.25, the iris sits 1.5 to the right and 1.2 below the
    // centre of the white. Pupil and highlights are placed from this point, so they follow the
    // gaze.
    double px = cx + r * lookX * 0.6, py = cy + r * 0.12;
    c.ellipse(px, py, r * 0.6, r * 0.68);
    c.fillRadial(px, py + r * 0.2, r * 0.7, iris.lighter(0.25), iris.darker(0.3));
    c.newPath();
    c.ellipse(px, py + r * 0.05, r * 0.36, r * 0.42);
    c.fill(palette::kInk);
    c.newPath();
    c.circle(px - r * 0.2, py - r * 0.26, r * 0.2);
    c.fill(palette::kWhite);
    c.newPath();
    c.circle(px + r * 0.2, py + r * 0.24, r * 0.09);
    c.fill(palette::kWhite);
    c.newPath();
}

void Decor::blush(Canvas& c, double cx, double cy, double rx, double ry) {
    c.newPath();
    c.ellipse(cx, cy, rx, ry);
    c.fillRadial(cx, cy, std::max(rx, ry), palette::kBlush, palette::kBlush.alpha(0));
    c.newPath();
}

// Y grows downwards, so a positive depth makes the mouth sag into a smile. Both control points
// drop by depth, which lowers the middle of a level mouth by three quarters of it: depth 4 gives a
// dip of 3.
void Decor::smile(Canvas& c, double x0, double y0, double x1, double y1, double depth, double width) {
    c.newPath();
    c.moveTo(x0, y0);
    c.curveTo(x0 + (x1 - x0) * 0.3, y0 + depth, x0 + (x1 - x0) * 0.7, y1 + depth, x1, y1);
    c.stroke(palette::kInk, width);
}

void Decor::crown(Canvas& c, double cx, double baseY, double width, int grade, double tilt) {
    c.save();
    c.translate(cx, baseY);
    c.rotate(tilt);
    // This counts the gaps between tips, not the tips. With 3, the loop below visits seven
    // vertices: even ones are tips, odd ones are valleys, and the two outer tips are cut to 0.9 of
    // the height.
    int points = 3 + (grade >= 2 ? 2 : 0);
    double w = width, h = width * (0.55 + 0.07 * grade);
    double ol = width * 0.045;
    c.newPath();
    c.moveTo(-w / 2, 0);
    for (int i = 0; i <= points * 2; ++i) {
        double t = double(i) / (points * 2);
        double x = -w / 2 + w * t;
        double y = (i % 2 == 0) ? -h : -h * 0.45;
        if (i == 0 || i == points * 2) y = -h * 0.9;
        c.lineTo(x, y);
    }
    c.lineTo(w / 2, 0);
    c.closePath();
    // Stroked at twice the rim width before the fill, which then covers the inner half and leaves
    // a rim of ol outside the shape.
    c.strokeKeep(palette::kGoldDark.darker(0.35), ol * 2);
    c.fillVertical(Color::hex(0xfff2a0), palette::kGoldDark);
    c.newPath();
    c.roundRect(-w / 2 - ol, -h * 0.22, w + 2 * ol, h * 0.26, h * 0.1);
    c.blob(palette::kGold, ol * 0.8);
    const Color gems[] = {Color::hex(0xff3b5c), Color::hex(0x3bc8ff), Color::hex(0x4dff88)};
    int gemCount = grade >= 2 ? 3 : 1;
    for (int i = 0; i < gemCount; ++i) {
        // A single gem is centred and blue; three sit at -0.3, 0 and 0.3 of the width in blue,
        // green and red.
        double gx = gemCount == 1 ? 0 : (-w * 0.3 + w * 0.3 * i);
        c.newPath();
        c.circle(gx, -h * 0.09, h * 0.1);
        c.blob(gems[(i + 1) % 3], ol * 0.5);
    }
    for (int i = 0; i <= points; ++i) {
        // Matches the x of the inner tips above: with points = 3 the pearls stand at one and two
        // thirds of the width. The outer tips are skipped because they are lower than -h.
        double x = -w / 2 + w * i / double(points);
        if (i == 0 || i == points) continue;
        c.newPath();
        c.circle(x, -h, h * 0.09);
        c.blob(Color::hex(0xfff7d0), ol * 0.5);
    }
    c.newPath();
    c.sheen(-w * 0.2, -h * 0.55, w * 0.12, h * 0.18, 0.6);
    if (grade >= 3) {
        c.newPath();
        c.twinkle(w * 0.42, -h * 1.05, h * 0.35);
        c.fill(palette::kWhite);
        c.newPath();
    }
    c.restore();
}

void Decor::crownTop(Canvas& c, double cx, double cy, double r, int grade) {
    int points = grade >= 2 ? 7 : 5;
    c.newPath();
    c.star(cx, cy, points, r, r * 0.72, 0);
    c.blob(palette::kGold, r * 0.1);
    c.newPath();
    c.circle(cx, cy, r * 0.5);
    c.fill(Color::hex(0xb0201f));
    c.newPath();
    c.circle(cx, cy, r * 0.22);
    c.blob(Color::hex(0x3bc8ff), r * 0.06);
}

void Decor::aura(Canvas& c, const PieceStyle& s, double cx, double cy, double r) {
    Color tone = s.level >= kPieceLevels - 1 ? palette::kGold : s.accent.lighter(0.3);
    c.glow(cx, cy, r, tone.alpha(0.55 + 0.3 * s.progress));
    if (s.level >= 26) {
        // Sun rays behind the grandest pieces.
        int rays = 12;
        c.save();
        c.translate(cx, cy);
        for (int i = 0; i < rays; ++i) {
            // Twelve wedges stand 30 degrees apart, each 0.18 radians (about 10 degrees) wide, and
            // fade to nothing at the radius.
            double a = i * 2 * M_PI / rays;
            c.newPath();
            c.moveTo(0, 0);
            c.lineTo(r * std::cos(a - 0.09), r * std::sin(a - 0.09));
            c.lineTo(r * std::cos(a + 0.09), r * std::sin(a + 0.09));
            c.closePath();
            c.fillRadial(0, 0, r, palette::kWhite.alpha(0.55), palette::kWhite.alpha(0));
            c.newPath();
        }
        c.restore();
    }
}

void Decor::sparkles(Canvas& c, const PieceStyle& s, double x0, double y0, double x1, double y1,
                     double size) {
    // Seeding from the piece ties its layout to its own seed. Draws are taken in a fixed sequence,
    // so adding or removing one changes the sparkles that follow.
    Rng rng(s.seed * 31 + 7);
    for (int i = 0; i < s.sparkles; ++i) {
        // Sparkles sit on the rim of the box so they never cover the face.
        double t = rng.uniform();
        // Each quarter of the range picks one edge: top, bottom, left, right. In a box from 0 to
        // 100, side = 0.6 puts x between 0 and 10 and leaves y free along the whole edge.
        double side = rng.uniform();
        double x, y;
        if (side < 0.5) {
            x = x0 + (x1 - x0) * t;
            y = (side < 0.25) ? y0 + rng.range(0, 0.15) * (y1 - y0) : y1 - rng.range(0, 0.1) * (y1 - y0);
        } else {
            y = y0 + (y1 - y0) * t;
            x = (side < 0.75) ? x0 + rng.range(0, 0.1) * (x1 - x0) : x1 - rng.range(0, 0.1) * (x1 - x0);
        }
        double sz = size * rng.range(0.55, 1.1);
        c.glow(x, y, sz * 1.3, Color::hex(0xfff6b0, 0.6));
        c.newPath();
        c.twinkle(x, y, sz);
        c.fill(palette::kWhite);
        c.newPath();
    }
}

// Runs up one flank to the tip and back down the other, using the direction (dx, dy) and its
// normal (nx, ny). Y points down, so negative angles aim upwards. The tip is pushed sideways by an
// eighth of the length: a horn of length 8 at -pi/2 leans 1 unit to the left.
void Decor::horn(Canvas& c, double bx, double by, double length, double angle, double baseWidth,
                 const Color& color, double outline) {
    double dx = std::cos(angle), dy = std::sin(angle);
    double nx = -dy, ny = dx;
    double tipX = bx + dx * length, tipY = by + dy * length;
    double bend = length * 0.25;
    c.newPath();
    c.moveTo(bx + nx * baseWidth / 2, by + ny * baseWidth / 2);
    c.curveTo(bx + dx * length * 0.5 + nx * (baseWidth * 0.3),
              by + dy * length * 0.5 + ny * (baseWidth * 0.3), tipX - nx * bend * 0.2, tipY - ny * bend * 0.2,
              tipX - nx * bend * 0.5, tipY - ny * bend * 0.5);
    c.curveTo(bx + dx * length * 0.5 - nx * (baseWidth * 0.5),
              by + dy * length * 0.5 - ny * (baseWidth * 0.5), bx - nx * baseWidth * 0.5,
              by - ny * baseWidth * 0.5, bx - nx * baseWidth / 2, by - ny * baseWidth / 2);
    c.closePath();
    c.blob(color, outline);
}

}  // namespace artgen
