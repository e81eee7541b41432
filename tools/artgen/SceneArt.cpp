/*
 * Paints the board spots, track parts, lights, signs and the three full-size backgrounds, each by
 * a function that returns its own canvas. addAll() calls these functions and appends the results
 * under fixed sprite names. The backgrounds are built from back to front, so moving a step changes
 * what hides what. Their scattered details come from generators with fixed seeds, where adding or
 * removing a draw changes the values that later steps receive.
 */
#include "SceneArt.h"

#include <cmath>

#include "Glyphs.h"
#include "Rng.h"

namespace artgen {

namespace {

const Color kAsphalt = Color::hex(0x596273);

Canvas spot(bool highlight) {
    Canvas c(260, 260);
    // The glow has to come first: the tile painted over it spans 22 to 238, so the light shows
    // only around its edge.
    if (highlight) c.glow(130, 130, 130, Color::hex(0xfff27a, 0.95));
    c.newPath();
    c.roundRect(22, 22, 216, 216, 40);
    c.strokeKeep(Color::hex(0x3a4150), 6);
    c.fillVertical(kAsphalt.lighter(0.12), kAsphalt.darker(0.12));
    c.newPath();
    c.roundRect(34, 34, 192, 192, 30);
    c.stroke(Color{1, 1, 1, 0.18}, 3);
    // Painted parking corners.
    Color paint = highlight ? Color::hex(0xfff27a) : Color{1, 1, 1, 0.75};
    // One corner is drawn at the upper left and turned about the centre in quarter turns. save()
    // and restore() undo each turn; without them the translations would add up and carry the
    // corners off the tile.
    for (int i = 0; i < 4; ++i) {
        c.save();
        c.translate(130, 130);
        c.rotate(i * M_PI / 2);
        c.newPath();
        c.moveTo(-78, -50);
        c.lineTo(-78, -78);
        c.lineTo(-50, -78);
        c.stroke(paint, 8);
        c.restore();
    }
    c.sheen(100, 60, 60, 16, 0.12);
    if (highlight) {
        c.newPath();
        c.roundRect(18, 18, 224, 224, 44);
        c.stroke(Color::hex(0xfffbd0), 7);
    }
    return c;
}

Canvas spotHover() {
    Canvas c(260, 260);
    c.newPath();
    c.roundRect(16, 16, 228, 228, 46);
    c.strokeKeep(Color{1, 1, 1, 0.9}, 9);
    c.fill(Color{1, 1, 1, 0.18});
    return c;
}

Canvas recall() {
    Canvas c(80, 80);
    c.newPath();
    c.circle(40, 40, 34);
    c.strokeKeep(Color::hex(0x1c4e8a), 5);
    c.fillVertical(Color::hex(0x6cc7ff), Color::hex(0x2677d9));
    c.newPath();
    // The arc runs from -171 to 108 degrees, clockwise on screen, leaving a gap at the lower left.
    // It starts near (25, 40), where the arrowhead below is placed.
    cairo_arc(c.cr(), 40, 42, 15, -M_PI * 0.95, M_PI * 0.6);
    c.stroke(palette::kWhite, 6);
    c.newPath();
    c.moveTo(17, 26);
    c.lineTo(26, 44);
    c.lineTo(35, 30);
    c.closePath();
    c.fill(palette::kWhite);
    c.newPath();
    c.sheen(32, 22, 14, 6, 0.4);
    return c;
}

Canvas lock() {
    Canvas c(120, 120);
    c.newPath();
    // cairo adds a full turn to an end angle below the start, so pi to 0 gives the upper half
    // circle from (38, 52) to (82, 52). Both legs end at y 60, under the body painted later from y
    // 54.
    cairo_arc(c.cr(), 60, 52, 22, M_PI, 0);
    c.lineTo(82, 60);
    c.moveTo(38, 60);
    c.lineTo(38, 52);
    c.strokeKeep(palette::kInk, 16);
    c.stroke(Color::hex(0xc9d3dc), 9);
    c.newPath();
    c.roundRect(26, 54, 68, 52, 12);
    c.blob(palette::kGold, 3);
    c.newPath();
    c.circle(60, 74, 7);
    c.lineTo(60, 92);
    c.stroke(palette::kGoldDark.darker(0.4), 7);
    c.sheen(46, 62, 14, 5, 0.5);
    return c;
}

Canvas road() {
    // Stamped along the track path; the soft rim blends neighbouring stamps into one road.
    Canvas c(120, 120);
    c.newPath();
    c.circle(60, 60, 60);
    // The colour is solid up to radius 44 and fades to nothing at 60. Both stops share the colour
    // and differ only in alpha, so the rim does not darken.
    cairo_pattern_t* p = cairo_pattern_create_radial(60, 60, 44, 60, 60, 60);
    cairo_pattern_add_color_stop_rgba(p, 0, kAsphalt.r, kAsphalt.g, kAsphalt.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, kAsphalt.r, kAsphalt.g, kAsphalt.b, 0);
    cairo_set_source(c.cr(), p);
    cairo_fill(c.cr());
    // The context holds its own reference to the pattern, so this releases only the one created
    // here.
    cairo_pattern_destroy(p);
    return c;
}

Canvas laneDash() {
    Canvas c(52, 16);
    c.newPath();
    c.roundRect(2, 2, 48, 12, 6);
    c.fill(Color::hex(0xfff7e0));
    return c;
}

Canvas startMarker() {
    Canvas c(128, 40);
    c.newPath();
    c.roundRect(2, 2, 124, 36, 10);
    c.strokeKeep(palette::kInk, 3);
    c.fill(palette::kWhite);
    c.newPath();
    for (int i = 0; i < 5; ++i) {
        c.moveTo(14 + i * 24, 8);
        c.lineTo(26 + i * 24, 20);
        c.lineTo(14 + i * 24, 32);
    }
    c.stroke(Color::hex(0x2fbf4a), 6);
    return c;
}

Canvas finishLine() {
    Canvas c(160, 40);
    const int cell = 10;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 16; ++x) {
            c.newPath();
            cairo_rectangle(c.cr(), x * cell, y * cell, cell, cell);
            // Cells of 10 fill the 160 x 40 picture exactly. Even sums are white, so (0, 0) is
            // white and its neighbours (1, 0) and (0, 1) are ink.
            c.fill((x + y) % 2 ? palette::kInk : palette::kWhite);
        }
    }
    c.newPath();
    return c;
}

// When on is false, lit has no effect: the lamp is grey and there is no glow. The glow's radius of
// 28 stays within the housing of 29.
Canvas light(const Color& lit, bool on) {
    Canvas c(64, 64);
    c.newPath();
    c.circle(32, 32, 29);
    c.fill(Color::hex(0x262a33));
    c.newPath();
    if (on) c.glow(32, 32, 28, lit.lighter(0.3).alpha(0.9));
    c.newPath();
    c.circle(32, 32, 20);
    c.fillShaded(on ? lit : Color::hex(0x4a505c), on ? 0.6 : 0.2, 0.3);
    c.newPath();
    c.sheen(26, 24, 8, 4, on ? 0.7 : 0.3);
    return c;
}

Canvas arrow(bool full) {
    Canvas c(80, 80);
    c.newPath();
    c.moveTo(18, 14);
    c.lineTo(46, 40);
    c.lineTo(18, 66);
    c.moveTo(40, 14);
    c.lineTo(66, 40);
    c.lineTo(40, 66);
    // Both states share one outline and the same widths, so either picture can replace the other
    // without a shift.
    if (full) {
        c.strokeKeep(Color::hex(0x1b6b2a), 16);
        c.stroke(Color::hex(0x7dff6a), 9);
    } else {
        c.strokeKeep(Color{0, 0, 0, 0.35}, 16);
        c.stroke(Color{1, 1, 1, 0.35}, 9);
    }
    return c;
}

Canvas fullSign() {
    Canvas c(180, 90);
    c.newPath();
    c.roundRect(4, 4, 172, 82, 22);
    c.strokeKeep(Color::hex(0x7a0f1a), 6);
    c.fillVertical(Color::hex(0xff5a5a), Color::hex(0xc81e2e));
    c.newPath();
    c.roundRect(12, 12, 156, 66, 16);
    c.stroke(Color{1, 1, 1, 0.8}, 3);
    Glyphs::word(c, "FULL", 90, 45, 40, palette::kWhite, Color::hex(0x7a0f1a));
    return c;
}

Canvas energyPickup() {
    Canvas c(100, 100);
    c.glow(50, 50, 50, Color::hex(0x8fe8ff, 0.9));
    c.newPath();
    c.circle(50, 50, 30);
    c.blob(Color::hex(0x2fa8ff), 3);
    c.newPath();
    c.moveTo(56, 28);
    c.lineTo(38, 54);
    c.lineTo(50, 54);
    c.lineTo(44, 74);
    c.lineTo(64, 46);
    c.lineTo(52, 46);
    c.closePath();
    c.blob(palette::kGold, 2.2);
    c.sheen(42, 36, 10, 5, 0.5);
    return c;
}

struct BackgroundPalette {
    Color skyTop, skyBottom, far, near, ground;
};

// Fills a wavy silhouette from its crest down to y 960, so nearer layers have to be painted
// afterwards. The crest moves between baseY - amp and baseY, for example 240 to 300 in the first
// meadow call. bumps is the number of full waves across the width, sampled 8 times each; it is
// also a divisor, so it must be above zero.
void hills(Canvas& c, double baseY, double amp, double phase, const Color& col, int bumps) {
    c.newPath();
    c.moveTo(0, 960);
    c.lineTo(0, baseY);
    for (int i = 0; i <= bumps * 8; ++i) {
        double x = 540.0 * i / (bumps * 8);
        c.lineTo(x, baseY - amp * (0.5 + 0.5 * std::sin(phase + x / 540.0 * bumps * 2 * M_PI)));
    }
    c.lineTo(540, 960);
    c.closePath();
    c.fillVertical(col.lighter(0.12), col.darker(0.08));
    c.newPath();
}

Canvas meadow() {
    Canvas c(540, 960);
    c.newPath();
    cairo_rectangle(c.cr(), 0, 0, 540, 960);
    c.fillVertical(Color::hex(0x8fd6ff), Color::hex(0xe8f8ff));
    c.newPath();
    // The clouds draw from this generator before the flowers do, so a change in the number of
    // clouds also moves the flowers.
    Rng rng(101);
    for (int i = 0; i < 4; ++i) {
        double x = rng.range(40, 500), y = rng.range(40, 200);
        c.newPath();
        // One path for the four puffs means one translucent fill, so overlaps do not turn denser.
        // The second and fourth puffs sit higher and are larger, radius 32 against 24.
        for (int k = 0; k < 4; ++k) c.circle(x + k * 26 - 40, y + (k % 2 ? -10 : 4), 24 + (k % 2) * 8);
        c.fill(Color{1, 1, 1, 0.8});
    }
    c.newPath();
    hills(c, 300, 60, 0.5, Color::hex(0x9be37e), 2);
    hills(c, 380, 40, 2.0, Color::hex(0x78cf5e), 3);
    c.newPath();
    cairo_rectangle(c.cr(), 0, 420, 540, 540);
    c.fillVertical(Color::hex(0x6cc454), Color::hex(0x4fa843));
    c.newPath();
    for (int i = 0; i < 60; ++i) {
        double x = rng.range(0, 540), y = rng.range(430, 950);
        c.newPath();
        c.circle(x, y, rng.range(2, 4));
        const Color flowers[] = {Color::hex(0xfff7a8), Color::hex(0xffc0e0), Color::hex(0xffffff)};
        c.fill(flowers[i % 3].alpha(0.6));
    }
    c.newPath();
    return c;
}

Canvas volcanoJungle() {
    Canvas c(540, 960);
    c.newPath();
    cairo_rectangle(c.cr(), 0, 0, 540, 960);
    c.fillVertical(Color::hex(0xffb27a), Color::hex(0xffe6c2));
    c.newPath();
    c.glow(380, 150, 200, Color::hex(0xffe48a, 0.6));
    c.newPath();
    // The foot of the volcano at y 330 is hidden by the hills painted later, whose crest lies
    // between 270 and 320.
    c.moveTo(240, 330);
    c.lineTo(340, 130);
    c.lineTo(400, 130);
    c.lineTo(520, 330);
    c.closePath();
    c.fillVertical(Color::hex(0x9a6a7a), Color::hex(0x7a5a6a));
    c.newPath();
    c.moveTo(340, 130);
    c.curveTo(355, 150, 385, 150, 400, 130);
    c.lineTo(390, 140);
    c.curveTo(380, 175, 360, 175, 350, 140);
    c.closePath();
    c.fill(Color::hex(0xff7a3a));
    c.newPath();
    // Five puffs rise to the right and grow, from (372, 104) with radius 18 to (428, 16) with
    // radius 42.
    for (int k = 0; k < 5; ++k) c.circle(372 + k * 14, 104 - k * 22, 18 + k * 6);
    c.fill(Color{0.55, 0.5, 0.55, 0.35});
    c.newPath();
    hills(c, 320, 50, 1.0, Color::hex(0x5fb46a), 3);
    Rng rng(202);
    for (int i = 0; i < 9; ++i) {
        // Steps of 60 with at most 10 of jitter either way keep neighbouring trees at least 40
        // apart. The trunks end between y 390 and 420, and the ground painted from 400 covers what
        // reaches below.
        double x = 30 + i * 60 + rng.range(-10, 10), y = 330 + rng.range(0, 30);
        c.newPath();
        c.moveTo(x, y + 60);
        c.lineTo(x + 4, y);
        c.stroke(Color::hex(0x7a5a3a), 6);
        for (int l = 0; l < 5; ++l) {
            // The middle leaf, l = 2, points straight up and the others fan out in steps of 0.6
            // radians. Only the centres follow the fan; the ellipses themselves stay level.
            double a = -M_PI / 2 + (l - 2) * 0.6;
            c.newPath();
            c.ellipse(x + 4 + 22 * std::cos(a), y + 22 * std::sin(a) + 6, 20, 7);
            c.fill(Color::hex(0x3f9a50).alpha(0.9));
        }
    }
    c.newPath();
    cairo_rectangle(c.cr(), 0, 400, 540, 560);
    c.fillVertical(Color::hex(0x8fc46a), Color::hex(0x6fa552));
    c.newPath();
    for (int i = 0; i < 40; ++i) {
        c.newPath();
        c.ellipse(rng.range(0, 540), rng.range(420, 950), rng.range(6, 12), rng.range(3, 5));
        c.fill(Color::hex(0x5f8f45, 0.45));
    }
    c.newPath();
    return c;
}

Canvas underwater() {
    Canvas c(540, 960);
    c.newPath();
    cairo_rectangle(c.cr(), 0, 0, 540, 960);
    c.fillVertical(Color::hex(0x5fd0f0), Color::hex(0x1f6fb0));
    c.newPath();
    for (int i = 0; i < 5; ++i) {
        double x = 60 + i * 110;
        c.newPath();
        // Each shaft widens from 50 at the top to 80 at y 700 and slants to the right; its lower
        // colour has alpha 0, so it fades out.
        c.moveTo(x - 20, 0);
        c.lineTo(x + 30, 0);
        c.lineTo(x + 140, 700);
        c.lineTo(x + 60, 700);
        c.closePath();
        c.fillVertical(Color{1, 1, 1, 0.16}, Color{1, 1, 1, 0});
    }
    c.newPath();
    c.moveTo(0, 960);
    c.lineTo(0, 820);
    c.curveTo(140, 790, 360, 850, 540, 800);
    c.lineTo(540, 960);
    c.closePath();
    c.fillVertical(Color::hex(0xf2d9a0), Color::hex(0xd9b87a));
    Rng rng(303);
    for (int i = 0; i < 6; ++i) {
        double x = rng.range(10, 530), h = rng.range(90, 170);
        c.newPath();
        c.moveTo(x, 900);
        // Weeds are rooted at y 900 in the sand and rise 90 to 170, so the tips lie between 730
        // and 810. The control points on opposite sides of x give the S shape.
        c.curveTo(x - 20, 900 - h * 0.3, x + 20, 900 - h * 0.6, x, 900 - h);
        c.stroke(Color::hex(0x2f9a6a, 0.8), 10);
    }
    for (int i = 0; i < 30; ++i) {
        double x = rng.range(0, 540), y = rng.range(0, 940), r = rng.range(3, 9);
        c.newPath();
        c.circle(x, y, r);
        c.stroke(Color{1, 1, 1, 0.35}, 1.6);
        c.newPath();
        // The highlight scales with the bubble: at r = 9 it moves 2.7 up and left and has radius
        // 2.25, inside the ring.
        c.circle(x - r * 0.3, y - r * 0.3, r * 0.25);
        c.fill(Color{1, 1, 1, 0.5});
    }
    c.newPath();
    return c;
}

}  // namespace

void SceneArt::addAll(std::vector<SpriteImage>& out) {
    out.push_back({"board/spot", spot(false), 200});
    out.push_back({"board/spot_highlight", spot(true), 200});
    out.push_back({"board/spot_hover", spotHover(), 200});
    out.push_back({"board/recall", recall(), 200});
    out.push_back({"board/lock", lock(), 200});
    out.push_back({"track/road", road(), 200});
    out.push_back({"track/lane_dash", laneDash(), 200});
    out.push_back({"track/start_marker", startMarker(), 200});
    out.push_back({"track/finish_line", finishLine(), 200});
    out.push_back({"track/light_red", light(Color::hex(0xff3a3a), true), 200});
    out.push_back({"track/light_green", light(Color::hex(0x3aff6a), true), 200});
    out.push_back({"track/light_off", light(Color::hex(0x000000), false), 200});
    out.push_back({"track/arrow_full", arrow(true), 200});
    out.push_back({"track/arrow_empty", arrow(false), 200});
    out.push_back({"track/full_sign", fullSign(), 200});
    out.push_back({"track/energy_pickup", energyPickup(), 200});
    // At 100 pixels per unit the 540 x 960 backgrounds measure 5.4 x 9.6 units. The names end in
    // the strings that themeName() returns.
    out.push_back({"bg/dragons", meadow(), 100});
    out.push_back({"bg/dinosaurs", volcanoJungle(), 100});
    out.push_back({"bg/fish", underwater(), 100});
}

}  // namespace artgen
