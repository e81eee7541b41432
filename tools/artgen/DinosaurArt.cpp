/*
 * Draws five dinosaur body plans, from the side for the board and from above for racing. The
 * style's variant picks the plan, and its other fields decide colours, horn sizes, spikes, gold
 * trim and the crown. The side view is a stack of parts painted back to front, each hiding the
 * joints of the one before. Positions are fixed numbers in the design box, and the face table ties
 * the head, frill, necklace and badge position together. The top view has its own numbers and
 * mirrors its paired parts about the horizontal centre line.
 */
#include <cmath>

#include "CreatureArt.h"
#include "Decor.h"

namespace artgen {

namespace {

constexpr double kOutline = 1.3;

// The style's variant is used directly as one of these numbers, so they must agree with whatever
// sets it. In faceFor and bodyPath the default branch serves kArmoured, while other code compares
// with it explicitly.
enum Plan { kRex = 0, kHorned = 1, kPlated = 2, kLongNeck = 3, kArmoured = 4 };

// Anchor points for one plan's head, in design box units. Horns, crown, blush and necklace are
// placed relative to them, so moving the head carries those parts along. The second eye is the one
// nearer the snout and is drawn slightly smaller.
struct Face {
    Point head;
    double headR;
    Point snout;
    double snoutRx, snoutRy;
    Point eye1, eye2;
    double eyeR;
};

// The initialisers are positional and must follow the field order of Face.
Face faceFor(int plan) {
    switch (plan) {
        case kRex:
            return {{63, 36}, 16, {77, 43}, 13, 10, {61, 32}, {72, 31}, 6.2};
        case kHorned:
            return {{71, 52}, 13, {83, 57}, 9, 7.5, {69, 49}, {78, 48}, 5.2};
        case kPlated:
            return {{75, 58}, 12.5, {86, 62}, 8, 7, {73, 55}, {82, 54}, 5};
        case kLongNeck:
            return {{71, 22}, 11.5, {81, 25}, 8, 6.5, {69, 19}, {77, 18}, 4.8};
        default:
            return {{77, 64}, 12, {87, 67}, 7.5, 6.5, {75, 61}, {84, 60}, 4.8};
    }
}

Color claw(const PieceStyle& s) {
    return s.goldTrim ? palette::kGold : Color::hex(0xfff4e0);
}

// The tail's root points lie inside the body ellipse of the same plan, so the body painted later
// covers the seam. Moving a body means checking that its tail still reaches under it.
void tail(Canvas& c, const PieceStyle& s, int plan) {
    c.newPath();
    if (plan == kRex) {
        c.moveTo(34, 56);
        c.curveTo(22, 58, 12, 56, 4, 50);
        c.curveTo(12, 64, 24, 74, 38, 74);
    } else if (plan == kLongNeck) {
        c.moveTo(24, 62);
        c.curveTo(14, 64, 8, 70, 3, 80);
        c.curveTo(12, 78, 20, 76, 28, 76);
    } else {
        c.moveTo(26, 58);
        c.curveTo(16, 60, 10, 62, 3, 68);
        c.curveTo(12, 72, 20, 74, 30, 74);
    }
    c.closePath();
    c.blob(s.body.darker(0.06), kOutline);
    if (plan == kArmoured) {
        c.newPath();
        c.circle(6, 68, 5.5 + 2 * s.progress);
        c.blob(s.accent, kOutline);
    }
    if (plan == kPlated) {
        for (int i = 0; i < 2; ++i) {
            // An angle of -2.2 radians points up and backwards, since the creature faces right and
            // y grows downwards.
            Decor::horn(c, 9 + 6 * i, 64 + i, 7 + 3 * s.progress, -2.2 + 0.3 * i, 3.5, claw(s),
                        kOutline * 0.8);
        }
    }
}

// Called twice by side: first with front false for the darker far legs, then with front true,
// after the body, for the near ones. The rex gets one leg per call, the other plans two.
void legs(Canvas& c, const PieceStyle& s, int plan, bool front) {
    auto leg = [&](double x, double y, double rx, double ry, const Color& col) {
        c.newPath();
        c.roundRect(x - rx, y - ry, rx * 2, ry * 2, rx * 0.9);
        c.blob(col, kOutline);
        for (int k = 0; k < 3; ++k) {
            c.newPath();
            // Three claws sit at -0.5, 0 and 0.5 of the leg's half width, just above its lower
            // edge.
            c.circle(x - rx * 0.5 + rx * 0.5 * k, y + ry - 1.2, 1.1);
            c.fill(claw(s));
        }
        c.newPath();
    };
    Color far = s.body.darker(0.18);
    if (plan == kRex) {
        if (!front)
            leg(34, 79, 5.5, 6.5, far);
        else
            leg(48, 80, 6.5, 7, s.body);
        return;
    }
    double len = plan == kLongNeck ? 9 : (plan == kArmoured ? 5 : 6.5);
    double y = plan == kArmoured ? 80 : 79;
    if (!front) {
        leg(28, y - 1, 5, len, far);
        leg(54, y - 1, 5, len, far);
    } else {
        leg(36, y, 5.5, len, s.body);
        leg(62, y, 5.5, len, s.body);
    }
}

// Only adds to the path, so body can use the same shape for painting and then for clipping.
void bodyPath(Canvas& c, int plan) {
    switch (plan) {
        case kRex:
            c.ellipse(44, 61, 19, 19);
            break;
        case kHorned:
            c.ellipse(44, 63, 24, 16.5);
            break;
        case kPlated:
            c.ellipse(45, 62, 25, 17);
            break;
        case kLongNeck:
            c.ellipse(40, 66, 22, 14.5);
            // The neck joins the body into one outline.
            c.moveTo(48, 60);
            c.curveTo(58, 46, 60, 32, 66, 22);
            c.lineTo(76, 26);
            c.curveTo(70, 36, 68, 52, 62, 64);
            c.closePath();
            break;
        default:
            c.ellipse(46, 67, 27, 13.5);
            break;
    }
}

// Marks may run past the body outline, because body has set a clip before calling this. The
// armoured plan returns early with its studs, so s.pattern has no effect on it.
void pattern(Canvas& c, const PieceStyle& s, int plan) {
    Color mark = s.body.darker(0.25).alpha(0.65);
    if (plan == kArmoured) {
        for (int i = 0; i < 6; ++i) {
            c.newPath();
            c.circle(26 + 8 * i, 59 + (i % 2) * 3, 3.8);
            c.fill(s.accent.alpha(0.9));
            c.strokeKeep(s.accent.darker(0.4), 0.9);
        }
        c.newPath();
        return;
    }
    if (s.pattern == 1) {
        const double spots[][3] = {{32, 56, 3.2}, {42, 51, 2.6}, {50, 56, 2.2}, {28, 65, 2.4}, {38, 61, 2}};
        for (auto& p : spots) {
            c.newPath();
            // The long-necked body sits lower than the others, so its spots move down by 6.
            c.circle(p[0], p[1] + (plan == kLongNeck ? 6 : 0), p[2]);
            c.fill(mark);
        }
    } else if (s.pattern == 2) {
        for (int i = 0; i < 4; ++i) {
            c.newPath();
            // Each stripe leans back by 3 units on its way down, and the next starts 7 further
            // right.
            c.moveTo(28 + 7 * i, 44);
            c.lineTo(25 + 7 * i, 60);
            c.stroke(mark, 3);
        }
    }
    c.newPath();
}

void body(Canvas& c, const PieceStyle& s, int plan) {
    c.newPath();
    bodyPath(c, plan);
    c.blob(s.body, kOutline);
    c.save();
    // The outline is built again because clipping consumes the path. The clip lasts until restore,
    // so the sheen afterwards is not cut by it.
    bodyPath(c, plan);
    c.clip();
    c.newPath();
    pattern(c, s, plan);
    // Painted over the pattern so the belly stays plain. It is larger than it appears: for the
    // horned plan it reaches y = 86 while the body ends at 79.5, and the clip trims the rest.
    c.ellipse(plan == kRex ? 54 : 48, plan == kRex ? 70 : 78, plan == kRex ? 10 : 22, plan == kRex ? 13 : 8);
    c.fillShaded(s.belly, 0.3, 0.12);
    c.newPath();
    c.restore();
    c.sheen(plan == kLongNeck ? 34 : 36, plan == kArmoured ? 58 : 53, 8, 3.5, 0.4);
}

void plates(Canvas& c, const PieceStyle& s) {
    // Level 0 gives 5 plates and level 29 gives 7. The count is at least 5 for any level from 0
    // up, so the divisions by n - 1 below are sound.
    int n = 5 + s.level / 10;
    double big = 7 + 5 * s.progress;
    for (int i = 0; i < n; ++i) {
        // Spreads the plates over the back from -160 to -40 degrees; with five they stand 30
        // degrees apart. The sine in the height makes the middle plate full size and the end ones
        // 0.7 of it.
        double a = (-160 + 120.0 * i / (n - 1)) * M_PI / 180;
        double bx = 45 + 23 * std::cos(a), by = 62 + 15.5 * std::sin(a);
        double h = big * (0.7 + 0.3 * std::sin(M_PI * i / (n - 1)));
        c.save();
        c.translate(bx, by);
        // Adding a quarter turn makes local up point away from the body's centre, so the plate can
        // be drawn as if upright. Its base is hidden when the body is painted afterwards.
        c.rotate(a + M_PI / 2);
        c.newPath();
        c.moveTo(-h * 0.45, 1);
        c.lineTo(-h * 0.4, -h * 0.6);
        c.lineTo(0, -h * 1.05);
        c.lineTo(h * 0.4, -h * 0.6);
        c.lineTo(h * 0.45, 1);
        c.closePath();
        c.blob(i % 2 ? s.accent : s.accent.lighter(0.2), kOutline);
        if (s.goldTrim) {
            c.newPath();
            c.moveTo(-h * 0.4, -h * 0.6);
            c.lineTo(0, -h * 1.05);
            c.lineTo(h * 0.4, -h * 0.6);
            c.stroke(palette::kGold, 1.3);
        }
        c.restore();
    }
}

void backSpikes(Canvas& c, const PieceStyle& s, int plan) {
    if (s.spikes == 0) return;
    // One less than s.spikes and at most 6, so a value of 1 draws none. A value of 4 draws three,
    // at -150, -110 and -70 degrees.
    int n = std::min(6, s.spikes - 1);
    for (int i = 0; i < n; ++i) {
        // The max keeps a lone spike from dividing by zero.
        double a = (-150 + 80.0 * i / std::max(1, n - 1)) * M_PI / 180;
        // For the rex and armoured plans these radii and the centre below repeat the ellipse in
        // bodyPath, so change both together. The same angle places a spike and aims it outwards.
        double rx = plan == kArmoured ? 27 : 19, ry = plan == kArmoured ? 13.5 : 19;
        double cx = plan == kArmoured ? 46 : 44, cy = plan == kArmoured ? 67 : 61;
        Decor::horn(c, cx + rx * std::cos(a), cy + ry * std::sin(a), 4 + 3 * s.progress, a, 4, s.accent,
                    kOutline);
    }
}

void frill(Canvas& c, const PieceStyle& s, const Face& f) {
    double r = 15 + 4 * s.progress;
    c.newPath();
    int scallops = 7;
    double cx = f.head.x - 6, cy = f.head.y - 2;
    double px = 0, py = 0;
    for (int i = 0; i <= scallops; ++i) {
        // Eight joints from -200 to -50 degrees bound the seven scallops, about 21.4 degrees each.
        double a = (-200 + 150.0 * i / scallops) * M_PI / 180;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0) {
            c.moveTo(x, y);
        } else {
            // Each scallop bulges outwards from the frill's centre.
            double mx = (px + x) / 2, my = (py + y) / 2;
            // Pushes the chord's midpoint 22 percent further from the centre. Using it for both
            // control points gives a symmetrical bulge.
            double ox = mx + (mx - cx) * 0.22, oy = my + (my - cy) * 0.22;
            c.curveTo(ox, oy, ox, oy, x, y);
        }
        px = x;
        py = y;
    }
    // Closes the fan through a point below the head's centre, which the head later covers.
    c.lineTo(f.head.x, f.head.y + 6);
    c.closePath();
    c.blob(s.accent, kOutline);
    c.newPath();
    c.ellipse(f.head.x - 7, f.head.y - 4, r * 0.55, r * 0.5);
    c.fill(s.accent.lighter(0.35).alpha(0.7));
    c.newPath();
    if (s.goldTrim) {
        // Beads go on every second joint (0, 2, 4 and 6). The centre and angle formula must stay
        // the same as in the outline above, or the beads leave the rim.
        for (int i = 0; i <= scallops; i += 2) {
            double a = (-200 + 150.0 * i / scallops) * M_PI / 180;
            c.newPath();
            c.circle(f.head.x - 6 + r * std::cos(a), f.head.y - 2 + r * std::sin(a), 1.8);
            c.blob(palette::kGold, 0.6);
        }
    }
}

// Layers the head from back to front: the frill and the rex or long-neck horns go behind the
// skull, which hides their bases, while the horned plan's three horns go in front. Eyes come after
// the blush, and the crown is last so nothing covers it.
void head(Canvas& c, const PieceStyle& s, int plan) {
    Face f = faceFor(plan);
    if (plan == kHorned) frill(c, s, f);
    // A hornLength of 0.5 gives 8.5; the horned plan's two brow horns are then 12.5 and 11.5 long.
    double hl = 4 + 9 * s.hornLength;
    if (plan == kRex && s.hornPairs > 0) {
        Decor::horn(c, f.head.x - 6, f.head.y - 12, hl * 0.6, -2.0, 5, s.accent, kOutline);
        Decor::horn(c, f.head.x + 3, f.head.y - 15, hl * 0.7, -1.6, 5, s.accent, kOutline);
    }
    if (plan == kLongNeck && s.hornPairs > 0) {
        Decor::horn(c, f.head.x - 3, f.head.y - 10, hl * 0.5, -1.9, 4, s.accent, kOutline);
    }
    c.newPath();
    // Skull and snout share one path, so blob gives them a single outline with no line between
    // them.
    c.circle(f.head.x, f.head.y, f.headR);
    c.ellipse(f.snout.x, f.snout.y, f.snoutRx, f.snoutRy);
    c.blob(s.body, kOutline);
    c.sheen(f.head.x - f.headR * 0.4, f.head.y - f.headR * 0.55, f.headR * 0.35, f.headR * 0.18, 0.45);
    if (plan == kHorned) {
        Decor::horn(c, f.head.x - 3, f.head.y - 9, hl + 4, -1.45, 4.5, s.horn, kOutline);
        Decor::horn(c, f.head.x + 6, f.head.y - 9, hl + 3, -1.15, 4.5, s.horn, kOutline);
        Decor::horn(c, f.snout.x + 2, f.snout.y - 5, 4 + 2 * s.progress, -1.0, 3.8, s.horn, kOutline);
    }
    double sx = f.snout.x, sy = f.snout.y;
    c.newPath();
    c.ellipse(sx + f.snoutRx * 0.6, sy - f.snoutRy * 0.35, 1.1, 0.8);
    c.fill(s.body.darker(0.6));
    c.newPath();
    Decor::smile(c, sx - f.snoutRx * 0.6, sy + f.snoutRy * 0.35, sx + f.snoutRx * 0.85, sy + f.snoutRy * 0.2,
                 f.snoutRy * 0.3, 1.2);
    if (plan == kRex && s.level >= 10) {
        for (int i = 0; i < 3; ++i) {
            // With the rex snout at x = 77 the teeth hang at 75, 79 and 83.
            double tx = sx - 2 + i * 4;
            c.newPath();
            c.moveTo(tx - 1.3, sy + 4.4);
            c.lineTo(tx, sy + 7);
            c.lineTo(tx + 1.3, sy + 4.2);
            c.closePath();
            c.blobFlat(palette::kWhite, palette::kInk, 0.45);
        }
    }
    Decor::blush(c, f.head.x + f.headR * 0.3, f.head.y + f.headR * 0.55, 3.8, 2.2);
    Decor::eye(c, f.eye1.x, f.eye1.y, f.eyeR, s.iris);
    Decor::eye(c, f.eye2.x, f.eye2.y, f.eyeR * 0.88, s.iris);
    if (s.crown > 0) {
        // For the rex, crown 1 is 18 * 0.82 = 14.76 wide and crown 3 is 19.08. The base is set 3
        // units below the top of the skull so the crown looks worn, not balanced on it.
        double w = (f.headR + 2) * (0.7 + 0.12 * s.crown);
        Decor::crown(c, f.head.x + 1, f.head.y - f.headR + 3, w, s.crown, -0.1);
    }
}

void arm(Canvas& c, const PieceStyle& s) {
    c.newPath();
    c.ellipse(60, 61, 5.5, 3.2);
    c.blob(s.body, kOutline);
    c.newPath();
    c.circle(65, 62, 1);
    c.fill(claw(s));
    c.newPath();
}

void necklace(Canvas& c, int plan) {
    Face f = faceFor(plan);
    double x = f.head.x - f.headR * 0.75, y = f.head.y + f.headR * 0.6;
    c.newPath();
    c.moveTo(x - 3, y - 3);
    c.curveTo(x, y + 3, x + 6, y + 5, x + 11, y + 4);
    // The wide dark stroke must keep the path for the narrower gold one, which leaves 0.9 of dark
    // rim on either side.
    c.strokeKeep(palette::kGoldDark.darker(0.3), 4.6);
    c.stroke(palette::kGold, 2.8);
    c.newPath();
    c.circle(x + 4, y + 3.5, 2.3);
    c.blob(Color::hex(0x3bc8ff), 0.6);
}

}  // namespace

// Averages skull and snout horizontally so that both fit the frame; the rex gives (70, 36).
Point DinosaurArt::headCenter(const PieceStyle& s) {
    Face f = faceFor(s.variant);
    return {(f.head.x + f.snout.x) / 2, f.head.y};
}

// The order is the depth order: tail, far legs and back ornaments go under the body, near legs,
// arm and necklace over it. The head comes last and overlaps the necklace's upper end.
void DinosaurArt::side(Canvas& c, const PieceStyle& s) {
    int plan = s.variant;
    tail(c, s, plan);
    legs(c, s, plan, false);
    if (plan == kPlated)
        plates(c, s);
    else
        backSpikes(c, s, plan);
    body(c, s, plan);
    legs(c, s, plan, true);
    if (plan == kRex) arm(c, s);
    if (s.goldTrim) necklace(c, plan);
    head(c, s, plan);
}

void DinosaurArt::top(Canvas& c, const PieceStyle& s) {
    const double cy = CreatureArt::kTopHeight / 2;
    int plan = s.variant;
    double bodyRy = plan == kArmoured ? 15 : 12;
    c.newPath();
    c.moveTo(32, cy - 6);
    c.curveTo(22, cy - 5, 12, cy - 2, 4, cy + 1);
    c.curveTo(12, cy + 4, 22, cy + 6, 32, cy + 6);
    c.closePath();
    c.blob(s.body.darker(0.06), kOutline);
    if (plan == kArmoured) {
        c.newPath();
        c.circle(5, cy + 1, 5);
        c.blob(s.accent, kOutline);
    }
    bool biped = plan == kRex;
    const double legXs[] = {36, 58, 42};
    // A biped uses only the last entry, one pair at x = 42. The other plans use the first two, at
    // 36 and 58.
    for (int leg = biped ? 2 : 0; leg < (biped ? 3 : 2); ++leg) {
        double x = legXs[leg];
        for (double m : {-1.0, 1.0}) {
            c.newPath();
            // Feet are centred 1 unit inside the body's edge, so the body painted next hides their
            // inner halves.
            c.ellipse(x, cy + m * (bodyRy - 1), 4.5, 3.5);
            c.blob(s.body.darker(0.14), kOutline);
        }
    }
    c.newPath();
    c.ellipse(47, cy, 21, bodyRy);
    c.blob(s.body, kOutline);
    c.sheen(42, cy - bodyRy * 0.45, 8, 3, 0.4);
    if (plan == kPlated) {
        for (int i = 0; i < 5; ++i) {
            c.newPath();
            // Seen from above, a plate is a thin diamond on the spine; h is its full width across
            // the body, with odd ones 1.5 wider.
            double x = 30 + 8 * i, h = 4 + 1.5 * (i % 2) + 2 * s.progress;
            c.moveTo(x - 3.5, cy);
            c.lineTo(x, cy - h * 0.5);
            c.lineTo(x + 3.5, cy);
            c.lineTo(x, cy + h * 0.5);
            c.closePath();
            c.blob(i % 2 ? s.accent : s.accent.lighter(0.2), 0.8);
        }
    } else if (plan == kArmoured) {
        for (int i = 0; i < 4; ++i) {
            for (double m : {-1.0, 1.0}) {
                c.newPath();
                c.circle(34 + 8 * i, cy + m * 5, 3.2);
                c.blob(s.accent, 0.7);
            }
        }
    } else if (s.pattern != 0) {
        for (int i = 0; i < 4; ++i) {
            c.newPath();
            c.circle(34 + 7 * i, cy + ((i % 2) ? 4 : -4), 2.2);
            c.fill(s.body.darker(0.25).alpha(0.65));
        }
    }
    // The long neck puts a smaller head further forward. Its snout ends at 86 + 7.65 + 5.525,
    // about 99.2, so there is almost no room left in the 100 wide box.
    double hx = plan == kLongNeck ? 86 : 74, hr = plan == kLongNeck ? 8.5 : 10.5;
    if (plan == kLongNeck) {
        c.newPath();
        c.moveTo(62, cy - 5);
        // The neck ends at x = 84, inside the head circle, so the head drawn later covers the
        // joint.
        c.lineTo(84, cy - 3.5);
        c.lineTo(84, cy + 3.5);
        c.lineTo(62, cy + 5);
        c.closePath();
        c.blob(s.body, kOutline);
    }
    if (plan == kHorned) {
        c.newPath();
        c.ellipse(67, cy, 7, 15 + 2 * s.progress);
        c.blob(s.accent, kOutline);
    }
    c.newPath();
    c.circle(hx, cy, hr);
    c.ellipse(hx + hr * 0.9, cy, hr * 0.65, hr * 0.6);
    c.blob(s.body, kOutline);
    c.sheen(hx - 2, cy - hr * 0.45, hr * 0.35, hr * 0.18, 0.45);
    if (plan == kHorned) {
        Decor::horn(c, hx + 2, cy - 5, 7 + 4 * s.hornLength, -0.25, 3.5, s.horn, kOutline * 0.8);
        Decor::horn(c, hx + 2, cy + 5, 7 + 4 * s.hornLength, 0.25, 3.5, s.horn, kOutline * 0.8);
    }
    // A lookX of 0.7 moves the irises towards the snout, making the creature look where it is
    // heading.
    Decor::eye(c, hx + hr * 0.35, cy - hr * 0.55, hr * 0.34, s.iris, 0.7);
    Decor::eye(c, hx + hr * 0.35, cy + hr * 0.55, hr * 0.34, s.iris, 0.7);
    if (s.goldTrim) {
        c.newPath();
        c.moveTo(hx - hr - 2, cy - 8);
        c.curveTo(hx - hr, cy - 3, hx - hr, cy + 3, hx - hr - 2, cy + 8);
        c.strokeKeep(palette::kGoldDark, 3.2);
        c.stroke(palette::kGold, 2);
    }
    if (s.crown > 0) Decor::crownTop(c, hx - 2, cy, 4.5 + s.crown, s.crown);
}

}  // namespace artgen
