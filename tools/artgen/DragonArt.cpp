/*
 * Paints a dragon in side view and in top view from the fields of a PieceStyle. Both entry points
 * work from back to front on one Canvas, so a part drawn later covers the joints of the parts
 * before it, and the order of calls is part of the drawing. Helpers build a path in fixed
 * coordinates, then fill or stroke it. Style values scale wings, horns and spines, or switch parts
 * such as the collar and crown on. The side view is laid out around a body at (48, 64), while the
 * top view is mirrored about a horizontal centre line.
 */
#include <cmath>

#include "CreatureArt.h"
#include "Decor.h"

namespace artgen {

namespace {

constexpr double kOutline = 1.3;

// A concave edge between two wing fingers, bowed towards the wing root.
void scallop(Canvas& c, Point to, Point from, Point root, double pull) {
    double mx = (from.x + to.x) / 2 + (root.x - (from.x + to.x) / 2) * pull;
    double my = (from.y + to.y) / 2 + (root.y - (from.y + to.y) / 2) * pull;
    c.curveTo(mx, my, mx, my, to.x, to.y);
}

// Wing tips are offsets from the root multiplied by wingSpan, so the wing grows from a fixed
// shoulder. At span 1 the tip is (12, 8), e1 is (6, 32) and e2 is (16, 50). e3 doesn't scale,
// which keeps the trailing edge attached to the body.
void sideWing(Canvas& c, const PieceStyle& s, const Color& tone) {
    double w = s.wingSpan;
    Point root{46, 52};
    Point tip{root.x - 34 * w, root.y - 44 * w};
    Point e1{root.x - 40 * w, root.y - 20 * w};
    Point e2{root.x - 30 * w, root.y - 2 * w};
    Point e3{38, 60};
    c.newPath();
    c.moveTo(root.x, root.y);
    c.curveTo(root.x - 4, root.y - 18 * w, tip.x + 12 * w, tip.y + 2, tip.x, tip.y);
    scallop(c, e1, tip, root, 0.22);
    scallop(c, e2, e1, root, 0.22);
    scallop(c, e3, e2, root, 0.22);
    c.closePath();
    c.blob(tone, kOutline);
    for (Point p : {e1, e2}) {
        c.newPath();
        c.moveTo(root.x, root.y);
        // Moves the end a tenth of the way back to the root, so the finger line stops short of the
        // wing's edge: at span 1, e1 (6, 32) gives (10, 34).
        c.lineTo(p.x + (root.x - p.x) * 0.1, p.y + (root.y - p.y) * 0.1);
        c.stroke(tone.darker(0.35), 1.0);
    }
    if (s.goldTrim) {
        c.newPath();
        c.moveTo(root.x, root.y);
        // Repeats the leading-edge curve of the wing outline; the two sets of numbers must change
        // together or the gold leaves the edge.
        c.curveTo(root.x - 4, root.y - 18 * w, tip.x + 12 * w, tip.y + 2, tip.x, tip.y);
        c.stroke(palette::kGold, 1.6);
        c.newPath();
        c.circle(tip.x, tip.y, 1.8);
        c.blob(palette::kGold, 0.6);
    }
}

// Both ends of the tail's root, (34, 60) and (40, 77), lie inside the body ellipse, so the body
// painted afterwards hides the open joint. The tip shape comes second to cover the thin end.
void tail(Canvas& c, const PieceStyle& s) {
    c.newPath();
    c.moveTo(34, 60);
    c.curveTo(22, 60, 14, 58, 11, 46);
    c.curveTo(16, 62, 24, 76, 40, 77);
    c.closePath();
    c.blob(s.body.darker(0.05), kOutline);
    c.newPath();
    c.moveTo(10, 34);
    c.curveTo(16, 39, 18, 46, 13, 50);
    c.curveTo(8, 50, 3, 45, 10, 34);
    c.closePath();
    c.blob(s.goldTrim ? palette::kGold : s.accent, kOutline);
}

void spines(Canvas& c, const PieceStyle& s) {
    // At most seven spines are drawn, however large spikes is.
    int n = std::min(s.spikes, 7);
    double len = 4.5 + 3.5 * s.progress;
    for (int i = 0; i < n; ++i) {
        // Spreads the spines evenly from -165 to -95 degrees, along the upper rear of the body.
        // max() avoids dividing by zero for a single spine, which then sits at -165.
        double a = (-165 + 70.0 * i / std::max(1, n - 1)) * M_PI / 180;
        // The 21 by 17 ellipse is one unit inside the body's 22 by 18, so the body covers the
        // spine bases.
        double bx = 48 + 21 * std::cos(a), by = 64 + 17 * std::sin(a);
        Decor::horn(c, bx, by, len, a - 0.25, 5, s.goldTrim ? palette::kGold : s.accent, kOutline);
    }
}

// Pattern 1 gives spots, 2 gives stripes, and other values leave the body plain. It relies on the
// caller's clip to trim marks at the body's edge, and ends with an empty path because the caller
// adds the belly ellipse next.
void bodyPattern(Canvas& c, const PieceStyle& s) {
    Color mark = s.body.darker(0.22).alpha(0.7);
    if (s.pattern == 1) {
        const double spots[][4] = {
            {36, 56, 3.5, 3}, {45, 51, 2.8, 2.4}, {30, 66, 2.6, 2.2}, {40, 65, 2.2, 2}};
        for (auto& p : spots) {
            c.newPath();
            c.ellipse(p[0], p[1], p[2], p[3]);
            c.fill(mark);
        }
    } else if (s.pattern == 2) {
        for (int i = 0; i < 4; ++i) {
            c.newPath();
            c.moveTo(30 + 7 * i, 46);
            c.curveTo(28 + 7 * i, 56, 26 + 7 * i, 62, 28 + 7 * i, 72);
            c.stroke(mark, 2.6);
        }
    }
    c.newPath();
}

void bodyAndBelly(Canvas& c, const PieceStyle& s) {
    c.newPath();
    c.ellipse(34, 79, 7, 6);
    c.blob(s.body.darker(0.18), kOutline);
    c.ellipse(48, 64, 22, 18);
    c.blob(s.body, kOutline);
    // The clip repeats the body ellipse so that markings and belly can overrun it: the belly
    // reaches x = 69.5 at y = 69, where the body ends near 69.1. restore() must come before later
    // parts, or they would be cut to the body too.
    c.save();
    c.ellipse(48, 64, 22, 18);
    c.clip();
    c.newPath();
    bodyPattern(c, s);
    c.ellipse(57, 69, 12.5, 13);
    c.fillShaded(s.belly, 0.3, 0.15);
    c.newPath();
    // Each moveTo starts a separate crease, so one stroke call draws all three.
    for (int i = 0; i < 3; ++i) {
        c.moveTo(47, 63 + 5 * i);
        c.curveTo(52, 65 + 5 * i, 60, 65 + 5 * i, 68, 62 + 5 * i);
    }
    c.stroke(s.belly.darker(0.22), 0.9);
    c.restore();
    c.sheen(38, 55, 8, 4, 0.4);
}

void legs(Canvas& c, const PieceStyle& s) {
    for (double x : {45.0, 59.0}) {
        c.newPath();
        c.ellipse(x, 80, 6.5, 5.5);
        c.blob(s.body, kOutline);
        for (int k = 0; k < 3; ++k) {
            c.newPath();
            c.circle(x + 1.5 + 2.3 * k, 84, 1.1);
            c.fill(palette::kWhite);
        }
    }
    c.newPath();
}

void collar(Canvas& c) {
    c.newPath();
    c.moveTo(49, 48);
    c.curveTo(54, 55, 62, 57, 70, 54);
    // The wide dark stroke goes first and keeps the path for the narrower gold one, leaving a dark
    // rim of (5.2 - 3.2) / 2 = 1 on each side.
    c.strokeKeep(palette::kGoldDark.darker(0.3), 5.2);
    c.stroke(palette::kGold, 3.2);
    c.newPath();
    c.circle(60, 55.5, 2.6);
    c.blob(Color::hex(0xff3b5c), 0.7);
}

// Horns and frills are painted before the skull because their bases lie within its circle of
// radius 18 and are hidden by it. Face details and the crown follow on top.
void head(Canvas& c, const PieceStyle& s) {
    double hl = 7 + 11 * s.hornLength;
    // The second pair adds just one shorter horn in this view; the first pair adds two.
    if (s.hornPairs >= 2) {
        Decor::horn(c, 47, 31, hl * 0.6, -2.7, 5, s.horn, kOutline);
    }
    if (s.hornPairs >= 1) {
        Decor::horn(c, 55, 23, hl, -2.05, 6, s.horn.darker(0.08), kOutline);
        Decor::horn(c, 66, 21.5, hl * 0.95, -1.75, 6, s.horn, kOutline);
    }
    // Frills appear on odd levels and on all levels from 10 up, so 2, 4, 6 and 8 go without.
    if (s.level % 2 == 1 || s.level >= 10) {
        // Ear frills.
        for (int i = 0; i < 3; ++i) {
            Decor::horn(c, 47, 38 + 4 * i, 6 + 2 * s.progress, 3.0 + 0.25 * i, 5, s.accent, kOutline);
        }
    }
    c.newPath();
    c.circle(62, 38, 18);
    c.ellipse(77, 45, 12, 9.5);
    c.blob(s.body, kOutline);
    c.sheen(54, 28, 6, 3.2, 0.45);
    c.newPath();
    c.ellipse(84.5, 41, 1.3, 1.0);
    c.ellipse(80, 40.2, 1.3, 1.0);
    c.fill(s.body.darker(0.6));
    c.newPath();
    Decor::smile(c, 70, 50, 85, 48.5, 3, 1.3);
    if (s.level >= 8) {
        c.newPath();
        c.moveTo(79, 50.2);
        c.lineTo(80.5, 53.2);
        c.lineTo(82, 50.0);
        c.closePath();
        c.blobFlat(palette::kWhite, palette::kInk, 0.5);
    }
    Decor::blush(c, 66, 47, 4.5, 2.6);
    Decor::eye(c, 58, 35, 6.6, s.iris);
    Decor::eye(c, 70.5, 34, 5.8, s.iris);
    if (s.crown > 0) Decor::crown(c, 61, 23, 14 + 2 * s.crown, s.crown, -0.12);
}

// m is 1 or -1 and mirrors the wing across cy. At span 1 and m = 1 the tip is (30, cy - 32) and e1
// is (20, cy - 20); m = -1 turns those offsets into additions.
void topWing(Canvas& c, const PieceStyle& s, double m, double cy) {
    double w = s.wingSpan;
    Point root{52, cy};
    Point tip{36 - 6 * w, cy - m * (10 + 22 * w)};
    Point e1{26 - 6 * w, cy - m * (7 + 13 * w)};
    Point e2{28, cy - m * 6};
    c.newPath();
    c.moveTo(root.x, root.y);
    c.curveTo(50, cy - m * 14 * w, tip.x + 8, tip.y, tip.x, tip.y);
    scallop(c, e1, tip, root, 0.2);
    scallop(c, e2, e1, root, 0.2);
    c.closePath();
    c.blob(s.accent, kOutline * 0.9);
    c.newPath();
    c.moveTo(root.x, root.y);
    c.lineTo(e1.x + 3, e1.y + m * 1);
    c.stroke(s.accent.darker(0.35), 0.9);
    if (s.goldTrim) {
        c.newPath();
        c.moveTo(root.x, root.y);
        c.curveTo(50, cy - m * 14 * w, tip.x + 8, tip.y, tip.x, tip.y);
        c.stroke(palette::kGold, 1.5);
    }
}

}  // namespace

// Constant because head() draws the skull at the same place for any style; move both together.
Point DragonArt::headCenter(const PieceStyle&) {
    return {66, 38};
}

void DragonArt::side(Canvas& c, const PieceStyle& s) {
    if (s.wingSpan > 0) {
        // The far wing is the near wing shifted and darkened. save and restore confine the shift
        // to it.
        c.save();
        c.translate(9, -3);
        sideWing(c, s, s.accent.darker(0.25));
        c.restore();
    }
    tail(c, s);
    if (s.spikes > 0) spines(c, s);
    bodyAndBelly(c, s);
    // Comes after the body so the near wing lies over the flank, but before the legs and head,
    // which overlap it.
    if (s.wingSpan > 0) sideWing(c, s, s.accent);
    legs(c, s);
    if (s.goldTrim) collar(c);
    head(c, s);
}

void DragonArt::top(Canvas& c, const PieceStyle& s) {
    const double cy = CreatureArt::kTopHeight / 2;
    if (s.wingSpan > 0) {
        topWing(c, s, 1, cy);
        topWing(c, s, -1, cy);
    }
    c.newPath();
    c.moveTo(36, cy - 5);
    c.curveTo(24, cy - 6, 14, cy + 6, 7, cy + 2);
    c.curveTo(14, cy + 10, 26, cy + 7, 36, cy + 5);
    c.closePath();
    c.blob(s.body.darker(0.05), kOutline);
    c.newPath();
    c.star(6, cy + 2, 3, 5, 2.2, -M_PI / 2);
    c.blob(s.goldTrim ? palette::kGold : s.accent, kOutline * 0.8);
    for (double x : {40.0, 58.0}) {
        for (double m : {-1.0, 1.0}) {
            c.newPath();
            // Feet reach 11 + 3.2 = 14.2 from the centre line and the body only 11, so their outer
            // parts still show once the body is painted.
            c.ellipse(x, cy + m * 11, 4.2, 3.2);
            c.blob(s.body.darker(0.12), kOutline);
        }
    }
    c.newPath();
    c.ellipse(48, cy, 19, 11);
    c.blob(s.body, kOutline);
    c.sheen(44, cy - 5, 8, 3, 0.4);
    for (int i = 0; i < 5; ++i) {
        c.newPath();
        c.star(34 + 6.5 * i, cy, 4, 2.2, 1.0, 0);
        c.blob(s.goldTrim ? palette::kGold : s.accent, 0.5);
    }
    if (s.hornPairs > 0) {
        double hl = 5 + 6 * s.hornLength;
        // The angles are half a radian either side of straight back, so the horns splay apart.
        // This view draws two horns for any positive hornPairs.
        Decor::horn(c, 68, cy - 6, hl, M_PI + 0.5, 4, s.horn, kOutline * 0.8);
        Decor::horn(c, 68, cy + 6, hl, M_PI - 0.5, 4, s.horn, kOutline * 0.8);
    }
    c.newPath();
    c.circle(72, cy, 11);
    c.ellipse(83, cy, 7.5, 6.5);
    c.blob(s.body, kOutline);
    c.sheen(70, cy - 5, 4, 2, 0.45);
    c.newPath();
    c.circle(89, cy - 2, 0.9);
    c.circle(89, cy + 2, 0.9);
    c.fill(s.body.darker(0.6));
    c.newPath();
    Decor::eye(c, 77, cy - 6, 3.6, s.iris, 0.7);
    Decor::eye(c, 77, cy + 6, 3.6, s.iris, 0.7);
    if (s.goldTrim) {
        c.newPath();
        c.moveTo(62, cy - 9);
        c.curveTo(64, cy - 3, 64, cy + 3, 62, cy + 9);
        c.strokeKeep(palette::kGoldDark, 3.2);
        c.stroke(palette::kGold, 2);
    }
    if (s.crown > 0) Decor::crownTop(c, 68, cy, 5 + s.crown, s.crown);
}

}  // namespace artgen
