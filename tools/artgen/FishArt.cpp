/*
 * Paints a fish in side view and in top view, with the body plan taken from PieceStyle::variant.
 * The plan picks the outline, fins, tail and face, while the remaining style fields set colours,
 * growth and ornaments. Parts are layered back to front: tail, fins and spikes go down first so
 * the body hides their roots, then come markings, ornaments and the face. faceFor is the shared
 * source of eye and mouth positions, so the face, the pearls and the reported head centre stay
 * aligned.
 */
#include <cmath>

#include "CreatureArt.h"
#include "Decor.h"

namespace artgen {

namespace {

constexpr double kOutline = 1.3;

// Values are compared directly with PieceStyle::variant. The switches send unlisted numbers to
// their default branch, which draws the classic fish.
enum Plan { kClassic = 0, kPuffer = 1, kAngel = 2, kSwift = 3, kReef = 4 };

// Only adds the outline to the current path, without clearing or painting, so body() can use the
// same shape first as a fill and then as a clip.
void bodyPath(Canvas& c, int plan) {
    switch (plan) {
        case kPuffer:
            c.circle(52, 56, 24);
            break;
        case kAngel:
            c.moveTo(82, 54);
            c.curveTo(76, 34, 60, 24, 50, 26);
            c.curveTo(40, 30, 32, 44, 28, 54);
            c.curveTo(32, 64, 40, 78, 50, 82);
            c.curveTo(60, 84, 76, 74, 82, 54);
            c.closePath();
            break;
        case kSwift:
            c.moveTo(90, 56);
            c.curveTo(84, 40, 60, 36, 44, 40);
            c.curveTo(32, 44, 26, 52, 22, 56);
            c.curveTo(28, 62, 38, 70, 50, 70);
            c.curveTo(68, 72, 86, 66, 90, 56);
            c.closePath();
            break;
        case kReef:
            c.ellipse(53, 56, 26, 19.5);
            break;
        default:
            c.ellipse(53, 56, 28, 20);
            break;
    }
}

Color finColor(const PieceStyle& s) {
    return s.accent;
}

// Keeps the path, because callers paint the same fin with blob straight after. Call it once the
// path is complete and before that blob.
void finEdge(Canvas& c, const PieceStyle& s) {
    if (s.goldTrim) c.strokeKeep(palette::kGold, 1.4);
}

// The fin is centred on y = 56 and opens with progress: at 1, spread is 22 and the classic tips
// are at y 34 and 78. The root at baseX + 4 falls inside the outline of each plan, so the body
// painted later covers it. A change to baseX has to respect that.
void tailFin(Canvas& c, const PieceStyle& s, int plan) {
    double spread = 16 + 6 * s.progress;
    double baseX = plan == kSwift ? 24 : (plan == kPuffer ? 30 : 28);
    c.newPath();
    c.moveTo(baseX + 4, 52);
    if (plan == kSwift) {
        c.curveTo(16, 46, 10, 38, 6, 56 - spread - 4);
        c.curveTo(12, 50, 12, 60, 8, 56 + spread);
        c.curveTo(14, 66, 20, 62, baseX + 4, 60);
    } else if (plan == kReef || plan == kPuffer) {
        c.curveTo(16, 40 - spread * 0.3, 4, 44, 6, 56);
        c.curveTo(4, 68, 16, 72 + spread * 0.3, baseX + 4, 60);
    } else {
        c.curveTo(18, 46, 10, 40, 6, 56 - spread);
        c.curveTo(10, 50, 10, 62, 6, 56 + spread);
        c.curveTo(10, 70, 18, 66, baseX + 4, 60);
    }
    c.closePath();
    c.blob(finColor(s), kOutline);
    // Three rays fan out from the root, the outer two ending 0.55 of spread away from the middle
    // one, or 12.1 units at progress 1.
    for (int i = -1; i <= 1; ++i) {
        c.newPath();
        c.moveTo(baseX, 56);
        c.lineTo(baseX - 14, 56 + i * spread * 0.55);
        c.stroke(finColor(s).darker(0.25).alpha(0.6), 0.9);
    }
    if (s.goldTrim) {
        c.newPath();
        c.circle(7, 56 - spread * 0.9, 1.8);
        c.circle(7, 56 + spread * 0.9, 1.8);
        c.blob(palette::kGold, 0.5);
    }
}

// g runs from 0.6 at progress 0 to 1.2 at progress 1 and lifts the fins; the puffer's fin ignores
// it. The angel and default plans put a back fin and a belly fin in one path as two closed shapes,
// so the shared finEdge and blob at the end paint both.
void topFins(Canvas& c, const PieceStyle& s, int plan) {
    double g = 0.6 + 0.6 * s.progress;
    c.newPath();
    switch (plan) {
        case kAngel:
            c.moveTo(60, 28);
            c.curveTo(50, 16, 40, 12 - 4 * g, 32, 9);
            c.curveTo(34, 18, 38, 30, 42, 34);
            c.closePath();
            c.moveTo(60, 80);
            c.curveTo(50, 94, 40, 96, 30, 98);
            c.curveTo(34, 88, 38, 80, 42, 76);
            c.closePath();
            break;
        case kSwift:
            c.moveTo(62, 40);
            c.curveTo(56, 30, 52, 26 - 6 * g, 46, 20 - 4 * g);
            c.curveTo(46, 30, 44, 36, 44, 42);
            c.closePath();
            break;
        case kPuffer:
            c.moveTo(56, 34);
            c.curveTo(50, 26, 44, 26, 40, 28);
            c.curveTo(42, 32, 44, 34, 46, 36);
            c.closePath();
            break;
        default:
            c.moveTo(66, 38);
            c.curveTo(60, 30 - 8 * g, 46, 26 - 8 * g, 34, 30 - 4 * g);
            c.curveTo(36, 36, 38, 40, 40, 42);
            c.closePath();
            c.moveTo(54, 74);
            c.curveTo(50, 82 + 3 * g, 44, 84 + 3 * g, 38, 80 + 2 * g);
            c.curveTo(40, 76, 40, 72, 42, 70);
            c.closePath();
            break;
    }
    finEdge(c, s);
    c.blob(finColor(s), kOutline);
}

void spikes(Canvas& c, const PieceStyle& s) {
    int n = 14;
    for (int i = 0; i < n; ++i) {
        // The half step turns the ring so that no spike points exactly along an axis: with 14
        // spikes the first is at about 12.9 degrees.
        double a = (i + 0.5) * 2 * M_PI / n;
        // Radius 23 is one less than the puffer's body circle, so the body covers the spike bases.
        double bx = 52 + 23 * std::cos(a), by = 56 + 23 * std::sin(a);
        Decor::horn(c, bx, by, 4 + 3 * s.progress, a, 3.4, s.goldTrim ? palette::kGold : s.belly,
                    kOutline * 0.8);
    }
}

// Draws without regard to the outline and depends on the clip set in body(). The order of tests
// matters: a reef fish gets its bands whatever s.pattern says, an angel fish gets spots for
// pattern 1 and stripes otherwise, and the other plans fall back to scales.
void pattern(Canvas& c, const PieceStyle& s, int plan) {
    Color mark = s.body.darker(0.25).alpha(0.6);
    if (plan == kReef) {
        for (double x : {66.0, 48.0, 32.0}) {
            c.newPath();
            c.moveTo(x, 30);
            c.curveTo(x - 4, 46, x - 4, 66, x, 82);
            // The dark band lies under the white one and shows as (7.5 - 5) / 2 = 1.25 on each
            // side.
            c.strokeKeep(palette::kInk.alpha(0.8), 7.5);
            c.stroke(palette::kWhite, 5);
        }
        return;
    }
    if (s.pattern == 1) {
        const double spots[][3] = {{44, 46, 3}, {36, 54, 2.4}, {50, 40, 2}, {42, 62, 2.2}, {56, 48, 2}};
        for (auto& p : spots) {
            c.newPath();
            c.circle(p[0], p[1], p[2]);
            c.fill(mark);
        }
    } else if (s.pattern == 2 || plan == kAngel) {
        for (int i = 0; i < 3; ++i) {
            c.newPath();
            c.moveTo(62 - 11 * i, 20);
            c.curveTo(58 - 11 * i, 40, 58 - 11 * i, 70, 62 - 11 * i, 90);
            c.stroke(mark, 3.6);
        }
    } else {
        // Scales: a few soft arcs.
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 2; ++j) {
                c.newPath();
                // Odd columns sit 4 lower, half the row spacing, to stagger the scales: i = 1, j =
                // 0 lands at (44, 50).
                double x = 36 + 8 * i, y = 46 + 8 * j + (i % 2) * 4;
                // cairo_arc joins the arc to an existing current point with a line, so the newPath
                // above is needed to keep the scales separate.
                cairo_arc(c.cr(), x, y, 3.4, -M_PI / 2, M_PI / 2);
                c.stroke(mark, 1);
            }
        }
    }
    c.newPath();
}

// The belly ellipse spans y 66 to 94, well below the fish, and takes its lower edge from the clip.
// The sheen is drawn after restore, so it isn't clipped.
void body(Canvas& c, const PieceStyle& s, int plan) {
    c.newPath();
    bodyPath(c, plan);
    c.blob(s.body, kOutline);
    c.save();
    bodyPath(c, plan);
    c.clip();
    c.newPath();
    pattern(c, s, plan);
    c.newPath();
    c.ellipse(56, 80, 34, 14);
    c.fillShaded(s.belly, 0.2, 0.1);
    c.newPath();
    c.restore();
    c.sheen(48, plan == kSwift ? 45 : 42, 9, 3.5, 0.45);
}

void sideFin(Canvas& c, const PieceStyle& s) {
    c.newPath();
    c.moveTo(58, 60);
    c.curveTo(52, 56, 44, 58, 42, 66);
    c.curveTo(48, 70, 54, 68, 58, 62);
    c.closePath();
    finEdge(c, s);
    c.blob(finColor(s).lighter(0.15), kOutline);
}

// eye2 and r2 have meaning only when twoEyes is true; faceFor leaves them zero otherwise.
struct Face {
    Point eye1;
    double r1;
    bool twoEyes;
    Point eye2;
    double r2;
    Point mouth;
};

Face faceFor(int plan) {
    switch (plan) {
        case kPuffer:
            return {{58, 48}, 7, true, {71, 47}, 6, {70, 62}};
        case kAngel:
            return {{66, 48}, 7, false, {}, 0, {78, 58}};
        case kSwift:
            return {{72, 50}, 6.5, false, {}, 0, {83, 60}};
        case kReef:
            return {{62, 50}, 6.8, true, {73, 49}, 5.8, {72, 62}};
        default:
            return {{68, 50}, 7.5, false, {}, 0, {79, 60}};
    }
}

void face(Canvas& c, const PieceStyle& s, int plan) {
    Face f = faceFor(plan);
    Decor::blush(c, f.mouth.x - 6, f.mouth.y - 2, 4, 2.4);
    Decor::smile(c, f.mouth.x - 4, f.mouth.y - 1, f.mouth.x + 3, f.mouth.y - 2, 2.5, 1.3);
    Decor::eye(c, f.eye1.x, f.eye1.y, f.r1, s.iris, 0.35);
    if (f.twoEyes) Decor::eye(c, f.eye2.x, f.eye2.y, f.r2, s.iris, 0.35);
    if (s.crown > 0) {
        // With two eyes the crown is centred between them, otherwise 2 units behind the single
        // eye. For the puffer that is (58 + 71) / 2 = 64.5.
        double cx = f.twoEyes ? (f.eye1.x + f.eye2.x) / 2 : f.eye1.x - 2;
        // These heights follow the top of each outline in bodyPath, so a changed outline needs a
        // new value here.
        double top = plan == kPuffer ? 34 : (plan == kAngel ? 30 : (plan == kSwift ? 41 : 37));
        Decor::crown(c, cx, top + 1, 13 + 2 * s.crown, s.crown, 0.1);
    }
}

void pearls(Canvas& c, int plan) {
    Face f = faceFor(plan);
    double x = f.eye1.x - 10, y = f.eye1.y - 6;
    c.newPath();
    for (int i = 0; i < 5; ++i) c.circle(x + i * 0.6, y + i * 4.5, 1.9);
    c.blobFlat(Color::hex(0xfff8ee), palette::kGoldDark, 0.5);
}

}  // namespace

// Derived from the same Face as the drawing: the classic fish gives (68 + 2, 50 + 4) = (70, 54),
// the puffer (64.5, 52).
Point FishArt::headCenter(const PieceStyle& s) {
    Face f = faceFor(s.variant);
    double x = f.twoEyes ? (f.eye1.x + f.eye2.x) / 2 : f.eye1.x + 2;
    return {x, f.eye1.y + 4};
}

// Keep this order: the body must follow the tail, top fins and spikes to hide their roots, and the
// side fin and face must follow the body to be seen.
void FishArt::side(Canvas& c, const PieceStyle& s) {
    int plan = s.variant;
    tailFin(c, s, plan);
    topFins(c, s, plan);
    if (plan == kPuffer) spikes(c, s);
    body(c, s, plan);
    if (s.goldTrim) pearls(c, plan);
    sideFin(c, s);
    face(c, s, plan);
}

void FishArt::top(Canvas& c, const PieceStyle& s) {
    const double cy = CreatureArt::kTopHeight / 2;
    int plan = s.variant;
    double halfWidth = plan == kPuffer ? 17 : (plan == kSwift ? 9 : 12);
    double spread = 10 + 5 * s.progress;
    c.newPath();
    c.moveTo(26, cy - 3);
    c.curveTo(16, cy - 4, 8, cy - spread, 4, cy - spread);
    c.curveTo(8, cy - 3, 8, cy + 3, 4, cy + spread);
    c.curveTo(8, cy + spread, 16, cy + 4, 26, cy + 3);
    c.closePath();
    c.blob(finColor(s), kOutline);
    for (double m : {-1.0, 1.0}) {
        c.newPath();
        // The fin starts and ends 2 units inside halfWidth, so the body painted next overlaps its
        // root.
        c.moveTo(62, cy + m * (halfWidth - 2));
        c.curveTo(58, cy + m * (halfWidth + 10), 48, cy + m * (halfWidth + 10), 46, cy + m * (halfWidth + 4));
        c.curveTo(50, cy + m * halfWidth, 56, cy + m * halfWidth, 62, cy + m * (halfWidth - 2));
        c.closePath();
        finEdge(c, s);
        c.blob(finColor(s).lighter(0.15), kOutline);
    }
    c.newPath();
    if (plan == kPuffer) {
        c.ellipse(56, cy, 24, halfWidth);
    } else {
        c.moveTo(88, cy);
        // A cubic whose two controls share one offset reaches three quarters of it, so 1.3 gives
        // 0.975 of halfWidth: about 11.7 for a halfWidth of 12.
        c.curveTo(84, cy - halfWidth * 1.3, 50, cy - halfWidth * 1.3, 24, cy);
        c.curveTo(50, cy + halfWidth * 1.3, 84, cy + halfWidth * 1.3, 88, cy);
        c.closePath();
    }
    c.blob(s.body, kOutline);
    c.newPath();
    c.moveTo(32, cy);
    c.lineTo(70, cy);
    c.strokeKeep(finColor(s).darker(0.3), 3.6);
    c.stroke(s.goldTrim ? palette::kGold : finColor(s), 2.2);
    if (plan == kReef) {
        for (double x : {44.0, 60.0}) {
            c.newPath();
            c.moveTo(x, cy - halfWidth);
            c.lineTo(x, cy + halfWidth);
            c.strokeKeep(palette::kInk.alpha(0.7), 5);
            c.stroke(palette::kWhite, 3.2);
        }
    }
    if (plan == kPuffer) {
        for (int i = 0; i < 6; ++i) {
            c.newPath();
            // Even dots go to one side of the back and odd ones to the other.
            c.circle(42 + 6 * i, cy + ((i % 2) ? 8 : -8), 1.2);
            c.fill(s.body.darker(0.4));
        }
    }
    c.sheen(58, cy - halfWidth * 0.5, 12, 2.6, 0.4);
    Decor::eye(c, 76, cy - halfWidth * 0.65, 3.8, s.iris, 0.7);
    Decor::eye(c, 76, cy + halfWidth * 0.65, 3.8, s.iris, 0.7);
    if (s.crown > 0) Decor::crownTop(c, 66, cy, 4.5 + s.crown, s.crown);
}

}  // namespace artgen
