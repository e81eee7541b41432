/*
 * Paints the egg, crate, shell, confetti, gold truck and glow from vector paths, each helper
 * returning a finished Canvas of its own size. styleOf turns a theme into a DropStyle, which egg
 * and crate read for their colours, while the other helpers use fixed ones. addAll appends the ten
 * pictures under their sprite names, and sheet calls addAll and lays the result out on a grid.
 * Within a helper the order of calls is the layering: later shapes cover earlier ones.
 */
#include "DropArt.h"

#include <cmath>
#include <string>

#include "PieceStyle.h"

namespace artgen {

namespace {

constexpr double kLine = 3.2;
const Color kRim = palette::kInk;

// Each theme's wrapped look: the egg's shell and markings, the crate's wood and its band.
struct DropStyle {
    // styleOf fills these by position, so reordering the fields would silently swap colours there.
    Color shell, marking, wood, band, emblem;
    int markingKind;  // 0 scales, 1 speckles, 2 bubbles
};

DropStyle styleOf(Theme theme) {
    switch (theme) {
        case Theme::Dragons:
            return {Color::hex(0xffd9a0), Color::hex(0xe8553a), Color::hex(0xc8843e),
                    Color::hex(0xe8283c), palette::kGold,       0};
        case Theme::Dinosaurs:
            return {Color::hex(0xf4f0d8), Color::hex(0x6fb84a), Color::hex(0xb07a3c),
                    Color::hex(0x4f9a3a), Color::hex(0xfff06a), 1};
        case Theme::Fish:
            return {Color::hex(0xd8f2ff), Color::hex(0x3fa8e8), Color::hex(0xa8794a),
                    Color::hex(0x2f7fd0), Color::hex(0xfff1f6), 2};
    }
    // Reached only by a value outside the three enumerators; gives a DropStyle with markingKind 0.
    return {};
}

// Builds the path and paints nothing, so egg can use the same curve first for the shell and then
// as a clip.
void eggOutline(Canvas& c) {
    c.newPath();
    c.moveTo(60, 10);
    c.curveTo(92, 10, 106, 62, 101, 80);
    c.curveTo(96, 104, 80, 112, 60, 112);
    c.curveTo(40, 112, 24, 104, 19, 80);
    c.curveTo(14, 62, 28, 10, 60, 10);
    c.closePath();
}

Canvas egg(const DropStyle& s) {
    Canvas c(120, 120);
    c.newPath();
    c.ellipse(60, 110, 34, 7);
    c.fill(Color::hex(0x000000, 0.18));
    eggOutline(c);
    c.blob(s.shell, kLine);
    c.save();
    eggOutline(c);
    c.clip();
    c.newPath();
    if (s.markingKind == 0) {
        // Odd rows shift by half the 20-pixel spacing so the scales interlock: row 0 sits at x 30,
        // 50, 70, 90 and row 1 at 40, 60, 80, 100. The last scale of an odd row reaches x 109,
        // past the shell, and the clip trims it.
        for (int row = 0; row < 4; ++row)
            for (int i = 0; i < 4; ++i) {
                double x = 30 + i * 20 + (row % 2) * 10, y = 44 + row * 16;
                c.newPath();
                // With y pointing down, 0 to pi is the lower half of the circle. cairo_arc draws a
                // line from any current point, so each scale needs a fresh path.
                cairo_arc(c.cr(), x, y, 9, 0, M_PI);
                c.stroke(s.marking, 3);
            }
    } else if (s.markingKind == 1) {
        const double spots[][3] = {{40, 40, 7}, {70, 30, 5}, {78, 64, 8},
                                   {44, 76, 6}, {62, 94, 5}, {86, 88, 4}};
        for (auto& p : spots) {
            c.newPath();
            c.circle(p[0], p[1], p[2]);
            c.fill(s.marking);
        }
    } else {
        const double bubbles[][3] = {{42, 46, 8}, {70, 36, 6}, {76, 70, 9}, {46, 84, 6}, {62, 60, 4}};
        for (auto& p : bubbles) {
            c.newPath();
            c.circle(p[0], p[1], p[2]);
            c.stroke(s.marking, 3);
        }
    }
    // Cairo's save and restore cover the clip but not the path, so the path is emptied separately.
    c.newPath();
    c.restore();
    c.newPath();
    c.sheen(44, 32, 10, 15, 0.55);
    return c;
}

Canvas crate(const DropStyle& s) {
    Canvas c(140, 140);
    c.newPath();
    c.ellipse(70, 126, 52, 9);
    c.fill(Color::hex(0x000000, 0.2));
    c.newPath();
    c.roundRect(16, 22, 108, 100, 8);
    c.blob(s.wood, kLine);
    for (double y : {52.0, 82.0}) {
        c.newPath();
        c.moveTo(22, y);
        c.lineTo(118, y);
        c.stroke(s.wood.darker(0.3), 2);
    }
    c.newPath();
    c.roundRect(16, 22, 108, 100, 8);
    c.stroke(s.wood.darker(0.45), 8);
    c.newPath();
    cairo_rectangle(c.cr(), 60, 22, 20, 100);
    c.fill(s.band);
    c.strokeKeep(s.band.darker(0.4), 1.5);
    c.newPath();
    // (70, 72) is the middle of the box: 16 + 108 / 2 and 22 + 100 / 2. The curve and dot painted
    // next form a question mark on this disc.
    c.circle(70, 72, 17);
    c.blob(s.emblem, kLine);
    c.newPath();
    c.moveTo(64, 66);
    c.curveTo(64, 58, 78, 58, 77, 67);
    c.curveTo(76, 72, 70, 73, 70, 78);
    c.stroke(kRim, 4);
    c.newPath();
    c.circle(70, 85, 2.6);
    c.fill(kRim);
    c.newPath();
    for (double x : {24.0, 116.0})
        for (double y : {30.0, 114.0}) c.circle(x, y, 3);
    c.fill(Color::hex(0x3a2a1a));
    c.newPath();
    c.sheen(36, 34, 12, 5, 0.35);
    return c;
}

Canvas shell() {
    Canvas c(48, 48);
    c.newPath();
    c.moveTo(6, 30);
    c.lineTo(14, 12);
    c.lineTo(22, 22);
    c.lineTo(30, 8);
    c.lineTo(42, 26);
    c.curveTo(40, 40, 12, 42, 6, 30);
    c.closePath();
    c.blob(Color::hex(0xfff6e6), 2.4);
    return c;
}

Canvas confetti() {
    Canvas c(40, 40);
    // Moving the origin to the canvas centre first makes the rotation turn the paper about its own
    // middle.
    c.translate(20, 20);
    c.rotate(0.5);
    c.newPath();
    c.roundRect(-12, -6, 24, 12, 3);
    c.fillVertical(Color::hex(0xff6fb0), Color::hex(0xffd24a));
    c.newPath();
    return c;
}

// Seen from above, nose up: the track's path turns it to face where it drives.
Canvas goldTruck() {
    Canvas c(120, 180);
    c.newPath();
    c.roundRect(20, 14, 80, 158, 18);
    c.fill(Color::hex(0x000000, 0.22));
    // The wheels go down before the bed and cab, which then hide their inner edges.
    for (double y : {40.0, 130.0})
        for (double x : {14.0, 94.0}) {
            c.newPath();
            c.roundRect(x, y, 14, 30, 5);
            c.blob(Color::hex(0x3a3f4a), 2.4);
        }
    c.newPath();
    c.roundRect(20, 62, 80, 104, 10);
    c.blob(palette::kGoldDark, kLine);
    c.newPath();
    c.roundRect(26, 68, 68, 92, 8);
    c.fillVertical(Color::hex(0xfff08a), palette::kGold);
    for (int i = 0; i < 3; ++i) {
        c.newPath();
        // The offset alternates, putting the coins at (44, 96), (60, 118) and (76, 96).
        c.circle(44 + i * 16, 96 + (i % 2) * 22, 9);
        c.blob(Color::hex(0xffe066), 2);
        c.newPath();
        c.circle(44 + i * 16, 96 + (i % 2) * 22, 4);
        c.stroke(palette::kGoldDark, 2);
    }
    c.newPath();
    c.roundRect(24, 10, 72, 56, 16);
    c.blob(Color::hex(0xff4a5a), kLine);
    c.newPath();
    c.roundRect(32, 16, 56, 18, 6);
    c.blobFlat(Color::hex(0xbfeaff), kRim, 1.6);
    for (double x : {34.0, 86.0}) {
        c.newPath();
        c.circle(x, 12, 4.5);
        c.fill(Color::hex(0xfff7b0));
    }
    c.newPath();
    c.star(60, 48, 5, 10, 4.5, 0);
    c.fill(palette::kWhite);
    c.newPath();
    c.sheen(40, 78, 8, 16, 0.5);
    return c;
}

Canvas goldGlow() {
    Canvas c(160, 160);
    c.glow(80, 80, 80, Color::hex(0xffe27a, 0.85));
    return c;
}

}  // namespace

void DropArt::addAll(std::vector<SpriteImage>& out) {
    for (Theme theme : {Theme::Dragons, Theme::Dinosaurs, Theme::Fish}) {
        DropStyle style = styleOf(theme);
        out.push_back({themeName(theme) + "/egg", egg(style), 200});
        out.push_back({themeName(theme) + "/crate", crate(style), 200});
    }
    out.push_back({"particles/shell", shell(), 200});
    out.push_back({"particles/confetti", confetti(), 200});
    out.push_back({"track/gold_truck", goldTruck(), 200});
    out.push_back({"track/gold_glow", goldGlow(), 200});
}

Canvas DropArt::sheet() {
    std::vector<SpriteImage> sprites;
    addAll(sprites);
    // Four columns by three rows give twelve cells for ten sprites; a thirteenth would land below
    // the sheet.
    Canvas sheet(4 * 180, 3 * 200);
    sheet.newPath();
    sheet.roundRect(0, 0, sheet.width(), sheet.height(), 0);
    sheet.fillVertical(Color::hex(0xeef6ff), Color::hex(0xc8d8e8));
    sheet.newPath();
    int i = 0;
    for (const SpriteImage& sprite : sprites) {
        // Column is i % 4 and row is i / 4, so sprite 9 goes to (190, 410). The 10-pixel margin
        // still leaves room for the tallest picture, the 180-pixel truck, in a 200-pixel row.
        cairo_set_source_surface(sheet.cr(), sprite.image.surface(), (i % 4) * 180 + 10, (i / 4) * 200 + 10);
        cairo_paint(sheet.cr());
        ++i;
    }
    return sheet;
}

}  // namespace artgen
