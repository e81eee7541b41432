/*
 * Draws the interface icons, each with a small function that paints layered vector shapes into the
 * Canvas it is given. addAll walks a table pairing a sprite name with its painter, and icon runs
 * each painter on a fresh, scaled canvas, so no drawing state passes from one icon to the next.
 * giftBox, bolt and speaker are helpers that several painters build on or call for a path. Many
 * painters rely on strokeKeep leaving the path in place for the fill or stroke that follows.
 */
#include "IconArt.h"

#include <cmath>
#include <functional>

namespace artgen {

namespace {

constexpr double kLine = 3.2;
const Color kRim = palette::kInk;

using Painter = std::function<void(Canvas&)>;

// Icons are drawn in a 100 x 100 box and stored at 120 px (0.6 units).
Canvas icon(const Painter& paint) {
    // The scale lets painters work in 0 to 100 while the image is 120 pixels wide. Line widths
    // scale as well, so kLine's 3.2 comes out as 3.84 pixels. 120 pixels over 0.6 units is 200 per
    // unit, the figure addAll passes with each icon.
    Canvas c(120, 120);
    c.scale(1.2);
    paint(c);
    return c;
}

void coin(Canvas& c) {
    c.newPath();
    c.circle(50, 52, 40);
    c.blob(palette::kGoldDark, kLine);
    c.newPath();
    // The face sits 4 higher than the dark disc and is 2 smaller, so its lower edge is at 86
    // against 92. The dark crescent left below reads as the coin's thickness.
    c.circle(50, 48, 38);
    c.fillVertical(Color::hex(0xfff08a), palette::kGold);
    c.newPath();
    c.circle(50, 48, 28);
    c.stroke(palette::kGoldDark, 3);
    c.star(50, 49, 5, 17, 7.5, 0);
    c.fill(Color::hex(0xffb300));
    c.strokeKeep(palette::kGoldDark, 1.5);
    c.newPath();
    c.sheen(38, 32, 12, 6, 0.6);
}

// Leaves the outline as the current path without painting it; the caller strokes and fills it. `s`
// multiplies every coordinate, so the shape grows from the origin and not from its centre.
void bolt(Canvas& c, double s) {
    c.newPath();
    c.moveTo(58 * s, 8 * s);
    c.lineTo(22 * s, 56 * s);
    c.lineTo(46 * s, 56 * s);
    c.lineTo(38 * s, 92 * s);
    c.lineTo(78 * s, 40 * s);
    c.lineTo(54 * s, 40 * s);
    c.closePath();
}

void energy(Canvas& c) {
    c.glow(50, 50, 50, Color::hex(0x9ff0ff, 0.6));
    bolt(c, 1);
    // A stroke is centred on the path, so half of the doubled width falls inside and is covered by
    // the fill that follows. What remains visible is a rim of kLine outside the shape. hyper and
    // star use the same order, and filling first would leave the rim eating into the shape.
    c.strokeKeep(kRim, kLine * 2);
    c.fillVertical(Color::hex(0xfff59a), Color::hex(0xffa51f));
    c.newPath();
}

void clock(Canvas& c) {
    c.newPath();
    c.circle(50, 52, 40);
    c.blob(Color::hex(0x3f8fff), kLine);
    c.newPath();
    c.circle(50, 52, 31);
    c.fillVertical(palette::kWhite, Color::hex(0xe4ecf6));
    c.newPath();
    // One tick every 30 degrees, from radius 26 to 29, which keeps them inside the white face of
    // radius 31. Tick 0 runs from (76, 52) to (79, 52), at three o'clock. Each moveTo starts a
    // separate segment, so one stroke paints all twelve.
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        c.moveTo(50 + 26 * std::cos(a), 52 + 26 * std::sin(a));
        c.lineTo(50 + 29 * std::cos(a), 52 + 29 * std::sin(a));
    }
    c.stroke(kRim, 2);
    c.moveTo(50, 52);
    c.lineTo(50, 32);
    c.moveTo(50, 52);
    c.lineTo(64, 58);
    c.stroke(kRim, 4.5);
    c.circle(50, 52, 3.5);
    c.fill(Color::hex(0xff4a5a));
    c.newPath();
}

// Shared by the three gifts and the wrapped icon, which differ in their two colours and in what
// they paint around it. The lid is wider than the box and overlaps its top by 6, so it has to be
// painted after it; the ribbon then crosses both.
void giftBox(Canvas& c, const Color& box, const Color& ribbon) {
    c.newPath();
    c.roundRect(16, 42, 68, 48, 6);
    c.blob(box, kLine);
    c.newPath();
    c.roundRect(10, 30, 80, 18, 5);
    c.blob(box.lighter(0.1), kLine);
    c.newPath();
    cairo_rectangle(c.cr(), 43, 30, 14, 60);
    c.fill(ribbon);
    c.strokeKeep(ribbon.darker(0.4), 1.5);
    c.newPath();
    // `m` mirrors the loop about x = 50: the control points lie at 20 and 16 for -1, and at 80 and
    // 84 for 1. Both loops start and end at (50, 30), where the knot painted afterwards hides the
    // join.
    for (double m : {-1.0, 1.0}) {
        c.moveTo(50, 30);
        c.curveTo(50 + m * 30, 6, 50 + m * 34, 30, 50, 30);
        c.closePath();
    }
    c.blob(ribbon, kLine);
    c.newPath();
    c.circle(50, 29, 5);
    c.blob(ribbon.lighter(0.2), 1.5);
    c.sheen(28, 52, 8, 4, 0.4);
}

void giftGolden(Canvas& c) {
    giftBox(c, palette::kGold, Color::hex(0xe8283c));
}

void giftSilver(Canvas& c) {
    giftBox(c, Color::hex(0xc9d3e0), Color::hex(0x3f7fe8));
}

void giftDiamond(Canvas& c) {
    // The glow comes first so that it stays behind the box, and the gem last so that it lies over
    // the ribbon.
    c.glow(50, 50, 50, Color::hex(0xb8f4ff, 0.6));
    giftBox(c, Color::hex(0x46d4ff), Color::hex(0x8a4bff));
    c.newPath();
    c.moveTo(38, 58);
    c.lineTo(62, 58);
    c.lineTo(68, 66);
    c.lineTo(50, 84);
    c.lineTo(32, 66);
    c.closePath();
    c.strokeKeep(Color::hex(0x1d5a8a), 2.5);
    c.fillVertical(palette::kWhite, Color::hex(0x9ae8ff));
    c.newPath();
}

void egg(Canvas& c) {
    c.newPath();
    c.moveTo(50, 8);
    c.curveTo(76, 8, 88, 52, 84, 66);
    c.curveTo(80, 86, 66, 94, 50, 94);
    c.curveTo(34, 94, 20, 86, 16, 66);
    c.curveTo(12, 52, 24, 8, 50, 8);
    c.closePath();
    c.blob(Color::hex(0xfff1d6), kLine);
    // These spots all lie well within the shell, so no clip is set here; a spot moved near the
    // edge would paint over the rim.
    const double spots[][3] = {{38, 40, 5}, {60, 30, 4}, {64, 60, 6}, {36, 70, 4.5}, {52, 82, 3.5}};
    for (auto& p : spots) {
        c.newPath();
        c.circle(p[0], p[1], p[2]);
        c.fill(Color::hex(0x7ed07a));
    }
    c.newPath();
    c.sheen(36, 28, 8, 12, 0.55);
}

void crate(Canvas& c) {
    c.newPath();
    c.roundRect(12, 16, 76, 72, 6);
    c.blob(Color::hex(0xc8843e), kLine);
    c.newPath();
    c.moveTo(20, 24);
    c.lineTo(80, 80);
    c.moveTo(80, 24);
    c.lineTo(20, 80);
    // Two strokes on one path: the dark one is 11 wide and the light one 7, leaving a dark edge of
    // 2 along each side of the braces.
    c.strokeKeep(Color::hex(0x6a3f1a), 11);
    c.stroke(Color::hex(0xe0a060), 7);
    c.newPath();
    c.roundRect(12, 16, 76, 72, 6);
    c.stroke(Color::hex(0x6a3f1a), 7);
    c.newPath();
    for (double x : {18.0, 82.0})
        for (double y : {22.0, 82.0}) c.circle(x, y, 2.2);
    c.fill(Color::hex(0x3a2a1a));
    c.newPath();
}

void wrapped(Canvas& c) {
    giftBox(c, Color::hex(0xff6fb0), Color::hex(0xfff06a));
}

void settings(Canvas& c) {
    c.newPath();
    int teeth = 8;
    // Sixteen arcs of 22.5 degrees alternate between radius 42 for a tooth and 33 for a gap. Each
    // arc starts at the angle where the last one ended, so the line cairo_arc adds between them is
    // the straight flank of a tooth. closePath draws the final flank.
    for (int i = 0; i < teeth * 2; ++i) {
        double a0 = i * M_PI / teeth, a1 = (i + 1) * M_PI / teeth;
        double r = (i % 2 == 0) ? 42 : 33;
        cairo_arc(c.cr(), 50, 50, r, a0, a1);
    }
    c.closePath();
    c.circle(50, 50, 14);
    // Under the even-odd rule the inner circle lies inside two outlines and so stays empty, giving
    // the gear its hole. The rule is a lasting setting of the context, hence the return to winding
    // after painting.
    cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_EVEN_ODD);
    c.blob(Color::hex(0xaab4c4), kLine);
    cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_WINDING);
}

void shop(Canvas& c) {
    c.newPath();
    c.roundRect(16, 44, 68, 46, 4);
    c.blob(Color::hex(0xfff1dc), kLine);
    c.newPath();
    c.roundRect(40, 60, 20, 30, 3);
    c.blob(Color::hex(0x3f8fff), 2);
    c.newPath();
    c.moveTo(8, 44);
    c.lineTo(18, 14);
    c.lineTo(82, 14);
    c.lineTo(92, 44);
    c.closePath();
    c.blob(Color::hex(0xff4a5a), kLine);
    for (int i = 0; i < 4; ++i) {
        c.newPath();
        // Each stripe is 8 wide at the top and at the hem. Stripe 0 runs from 20..28 down to
        // 14..22, and stripe 3 from 68..76 down to 65..73.
        double x0 = 18 + i * 16;
        c.moveTo(x0 + 2, 14);
        c.lineTo(x0 + 10, 14);
        c.lineTo(x0 + 10 - 6 + i * 1, 44);
        c.lineTo(x0 - 4 + i * 1, 44);
        c.closePath();
        c.fill(palette::kWhite.alpha(0.9));
    }
    c.newPath();
    // The scallops are 17 apart, exactly twice the radius, so they touch and span 7.5 to 92.5
    // across the hem. The lines cairo_arc adds between them run along y = 44 and stay on the hem.
    for (int i = 0; i < 5; ++i) cairo_arc(c.cr(), 16 + i * 17, 44, 8.5, 0, M_PI);
    c.blob(Color::hex(0xff4a5a), 2);
}

void sell(Canvas& c) {
    c.newPath();
    c.moveTo(14, 30);
    c.lineTo(50, 12);
    c.lineTo(88, 48);
    c.lineTo(52, 88);
    c.lineTo(14, 58);
    c.closePath();
    c.blob(Color::hex(0x4fd05a), kLine);
    c.newPath();
    c.circle(34, 36, 6);
    c.strokeKeep(kRim, 3);
    c.fill(palette::kWhite);
    c.newPath();
    c.moveTo(56, 38);
    c.curveTo(46, 34, 40, 46, 52, 50);
    c.curveTo(64, 54, 58, 66, 46, 62);
    c.moveTo(53, 32);
    c.lineTo(50, 68);
    // The curve and the bar share one path, so the whole green edge is down before any white.
    // Stroking them one at a time would draw a green edge across the crossing.
    c.strokeKeep(Color::hex(0x1f6a2a), 7);
    c.stroke(palette::kWhite, 4);
}

void hyper(Canvas& c) {
    c.glow(50, 50, 50, Color::hex(0xffb04a, 0.55));
    c.newPath();
    c.moveTo(14, 20);
    c.lineTo(50, 50);
    c.lineTo(14, 80);
    c.closePath();
    // The second triangle starts at 46, before the first one's tip at 50. Because both are in one
    // path, the fill covers the rim where they overlap and they read as a single mark.
    c.moveTo(46, 20);
    c.lineTo(84, 50);
    c.lineTo(46, 80);
    c.closePath();
    c.strokeKeep(kRim, kLine * 2);
    c.fillVertical(Color::hex(0xfff06a), Color::hex(0xff5a1f));
    c.newPath();
}

void video(Canvas& c) {
    c.newPath();
    c.roundRect(8, 20, 84, 62, 14);
    c.blob(Color::hex(0x8a4bff), kLine);
    c.newPath();
    c.moveTo(40, 36);
    c.lineTo(64, 51);
    c.lineTo(40, 66);
    c.closePath();
    c.blobFlat(palette::kWhite, Color::hex(0x4a1fa0), 1.5);
    c.sheen(30, 30, 16, 5, 0.4);
}

void closeIcon(Canvas& c) {
    c.newPath();
    c.circle(50, 50, 40);
    c.blob(Color::hex(0xf0404a), kLine);
    c.newPath();
    c.moveTo(34, 34);
    c.lineTo(66, 66);
    c.moveTo(66, 34);
    c.lineTo(34, 66);
    c.stroke(palette::kWhite, 10);
    c.sheen(38, 26, 14, 6, 0.4);
}

void star(Canvas& c) {
    c.newPath();
    c.star(50, 54, 5, 44, 20, 0);
    c.strokeKeep(palette::kGoldDark.darker(0.3), kLine * 2);
    c.fillVertical(Color::hex(0xfff59a), Color::hex(0xffb300));
    c.newPath();
    c.sheen(40, 40, 8, 5, 0.6);
}

void levelup(Canvas& c) {
    c.newPath();
    c.circle(50, 50, 42);
    c.blob(Color::hex(0x3fcf4a), kLine);
    c.newPath();
    c.moveTo(50, 18);
    c.lineTo(78, 48);
    c.lineTo(62, 48);
    c.lineTo(62, 78);
    c.lineTo(38, 78);
    c.lineTo(38, 48);
    c.lineTo(22, 48);
    c.closePath();
    c.blobFlat(palette::kWhite, Color::hex(0x1f6a2a), 2.5);
}

// A fat arrow pointing right, from a piece to the piece it becomes.
void upgradeArrow(Canvas& c) {
    c.newPath();
    c.moveTo(10, 36);
    c.lineTo(52, 36);
    c.lineTo(52, 16);
    c.lineTo(90, 50);
    c.lineTo(52, 84);
    c.lineTo(52, 64);
    c.lineTo(10, 64);
    c.closePath();
    c.blob(Color::hex(0xffb23d), kLine);
    c.newPath();
    c.sheen(30, 44, 12, 4, 0.5);
}

// Keeps to the left, ending at x = 50, so that soundOn and soundOff have the right half for the
// waves or the cross.
void speaker(Canvas& c) {
    c.newPath();
    c.moveTo(12, 38);
    c.lineTo(28, 38);
    c.lineTo(50, 18);
    c.lineTo(50, 82);
    c.lineTo(28, 62);
    c.lineTo(12, 62);
    c.closePath();
    c.blob(palette::kWhite, kLine);
}

void soundOn(Canvas& c) {
    speaker(c);
    c.newPath();
    cairo_arc(c.cr(), 52, 50, 16, -0.9, 0.9);
    c.strokeKeep(kRim, 9);
    c.stroke(palette::kWhite, 5);
    // This arc has no newPath before it and depends on the stroke above having emptied the path.
    // With a leftover current point, cairo_arc would join the two waves with a line.
    cairo_arc(c.cr(), 52, 50, 30, -0.9, 0.9);
    c.strokeKeep(kRim, 9);
    c.stroke(palette::kWhite, 5);
}

void soundOff(Canvas& c) {
    speaker(c);
    c.newPath();
    c.moveTo(62, 36);
    c.lineTo(88, 64);
    c.moveTo(88, 36);
    c.lineTo(62, 64);
    c.strokeKeep(kRim, 11);
    c.stroke(Color::hex(0xff4a5a), 6);
}

void bell(Canvas& c) {
    c.newPath();
    c.moveTo(50, 12);
    c.curveTo(72, 12, 74, 36, 76, 56);
    c.curveTo(78, 70, 88, 72, 88, 78);
    c.lineTo(12, 78);
    c.curveTo(12, 72, 22, 70, 24, 56);
    c.curveTo(26, 36, 28, 12, 50, 12);
    c.closePath();
    c.blob(palette::kGold, kLine);
    c.newPath();
    // The clapper's top is at 76, just above the bell's lower edge at 78, and it is painted over
    // that edge.
    c.circle(50, 84, 8);
    c.blob(palette::kGoldDark, kLine);
    c.sheen(38, 32, 6, 12, 0.55);
}

void globe(Canvas& c) {
    c.newPath();
    c.circle(50, 50, 40);
    c.blob(Color::hex(0x3fa9ff), kLine);
    // The clip holds the land to the disc even if an ellipse is moved or enlarged. restore lifts
    // the clip but leaves the path alone, so newPath is called around it.
    c.save();
    c.circle(50, 50, 40);
    c.clip();
    c.newPath();
    c.ellipse(36, 38, 16, 12);
    c.ellipse(66, 66, 14, 16);
    c.ellipse(70, 28, 8, 6);
    c.fill(Color::hex(0x5fd05a));
    c.newPath();
    c.restore();
    c.newPath();
    c.ellipse(50, 50, 18, 40);
    c.moveTo(10, 50);
    c.lineTo(90, 50);
    c.stroke(Color{1, 1, 1, 0.6}, 2.5);
    c.sheen(36, 30, 12, 6, 0.45);
}

void wheel(Canvas& c) {
    const Color segs[] = {Color::hex(0xff4a5a), Color::hex(0xffc928), Color::hex(0x3fcf4a),
                          Color::hex(0x3fa9ff), Color::hex(0x8a4bff), Color::hex(0xff8a1f)};
    c.newPath();
    c.circle(50, 52, 42);
    c.blob(Color::hex(0x7a4a2a), kLine);
    // Six slices of 60 degrees, one for each entry of `segs`; changing the number means changing
    // the array, the bound and the angle together. Starting at the hub makes cairo_arc add the
    // slice's first straight side, and closePath adds the second. Radius 35 inside a disc of 42
    // leaves a brown rim of 7.
    for (int i = 0; i < 6; ++i) {
        c.newPath();
        c.moveTo(50, 52);
        cairo_arc(c.cr(), 50, 52, 35, i * M_PI / 3, (i + 1) * M_PI / 3);
        c.closePath();
        c.fill(segs[i]);
    }
    c.newPath();
    c.circle(50, 52, 8);
    c.blob(palette::kGold, 2);
    c.newPath();
    // Painted last, with the tip at y = 20, so it reaches 3 into the slices, whose top is at 17.
    c.moveTo(42, 4);
    c.lineTo(58, 4);
    c.lineTo(50, 20);
    c.closePath();
    c.blob(palette::kWhite, 2.5);
}

void challenge(Canvas& c) {
    c.newPath();
    for (double m : {-1.0, 1.0}) {
        // Without a new sub-path a line would run from the left handle to the right one. The
        // handles are stroked before the cup so that the cup hides their inner sides.
        cairo_new_sub_path(c.cr());
        cairo_arc(c.cr(), 50 + m * 30, 32, 10, 0, 2 * M_PI);
    }
    c.stroke(palette::kGoldDark, 5);
    c.moveTo(24, 14);
    c.lineTo(76, 14);
    c.curveTo(76, 50, 66, 62, 50, 62);
    c.curveTo(34, 62, 24, 50, 24, 14);
    c.closePath();
    c.blob(palette::kGold, kLine);
    c.newPath();
    c.roundRect(42, 60, 16, 16, 2);
    c.blob(palette::kGoldDark, 2);
    c.newPath();
    c.roundRect(28, 74, 44, 14, 4);
    c.blob(Color::hex(0x8a4bff), kLine);
    c.newPath();
    c.star(50, 34, 5, 12, 5, 0);
    c.fill(palette::kWhite);
    c.newPath();
}

void truck(Canvas& c) {
    c.newPath();
    c.roundRect(6, 26, 58, 46, 6);
    c.blob(palette::kGold, kLine);
    c.newPath();
    c.moveTo(64, 40);
    c.lineTo(82, 40);
    c.lineTo(94, 56);
    c.lineTo(94, 72);
    c.lineTo(64, 72);
    c.closePath();
    c.blob(Color::hex(0xff4a5a), kLine);
    c.newPath();
    c.moveTo(70, 45);
    c.lineTo(80, 45);
    c.lineTo(88, 56);
    c.lineTo(70, 56);
    c.closePath();
    c.blobFlat(Color::hex(0xbfeaff), kRim, 1.5);
    // The wheels follow both bodies, since they reach up to y = 66 and overlap the lower edge at
    // 72.
    for (double x : {24.0, 78.0}) {
        c.newPath();
        c.circle(x, 76, 10);
        c.blob(Color::hex(0x3a3f4a), kLine);
        c.newPath();
        c.circle(x, 76, 4);
        c.fill(Color::hex(0xc9d3dc));
    }
    c.newPath();
    c.star(35, 48, 5, 11, 5, 0);
    c.fill(palette::kWhite);
    c.newPath();
}

// A pointing hand, fingertip at (40, 6): the guidance taps and drags with it.
void hand(Canvas& c) {
    const Color skin = Color::hex(0xffd7b0);
    c.newPath();
    // Finger, palm, two folded fingers and thumb are collected in one path and painted by a single
    // blob. Scaled by 1.2, the fingertip lies at about (48, 7) in the stored image, so moving this
    // rectangle shifts the point that taps.
    c.roundRect(31, 6, 19, 54, 9.5);
    c.roundRect(24, 44, 50, 42, 15);
    for (double x : {50.0, 61.0}) c.roundRect(x, 38, 13, 26, 6.5);
    c.ellipse(22, 60, 9, 14);
    c.blob(skin, kLine);
    c.newPath();
    c.roundRect(29, 82, 40, 14, 4);
    c.blob(Color::hex(0x4fa3ff), kLine);
    c.newPath();
    c.sheen(38, 18, 4, 8, 0.55);
}

}  // namespace

// Appends to `out` in table order and keeps what is already there. A new icon needs only a painter
// and a row here.
void IconArt::addAll(std::vector<SpriteImage>& out) {
    const std::pair<const char*, Painter> icons[] = {
        {"coin", coin},
        {"energy", energy},
        {"clock", clock},
        {"gift_silver", giftSilver},
        {"gift_golden", giftGolden},
        {"gift_diamond", giftDiamond},
        {"egg", egg},
        {"crate", crate},
        {"wrapped", wrapped},
        {"settings", settings},
        {"shop", shop},
        {"sell", sell},
        {"hyper", hyper},
        {"video", video},
        {"close", closeIcon},
        {"star", star},
        {"levelup", levelup},
        {"upgrade", upgradeArrow},
        {"sound_on", soundOn},
        {"sound_off", soundOff},
        {"bell", bell},
        {"globe", globe},
        {"wheel", wheel},
        {"challenge", challenge},
        {"truck", truck},
        {"hand", hand},
    };
    // The table name, not the function name, makes the sprite name: closeIcon is stored as
    // "icons/close" and upgradeArrow as "icons/upgrade".
    for (const auto& [name, paint] : icons) out.push_back({std::string("icons/") + name, icon(paint), 200});
}

}  // namespace artgen
