/*
 * Draws the reward wheel's parts, the rate prompt's art and the pulse ring, and appends them as
 * named sprites. SegmentCentre turns a segment index into an angle and wedge turns that into a
 * path, which both rings then colour. Since the rings share this geometry, equal indices point the
 * same way in both until the game turns them. The small icons are separate canvases rather than
 * part of a ring. Shapes are laid from back to front, so the order of calls matters throughout.
 */
#include "WheelArt.h"

#include <cmath>

namespace artgen {

namespace {

// Base outline width; larger shapes scale it, as the outer ring does with 1.5 x 3.2 = 4.8.
constexpr double kLine = 3.2;
const Color kRim = palette::kInk;

// Cairo turns clockwise from +x; a segment centred `index` steps anticlockwise from the top.
double SegmentCentre(int index) {
    // With y growing downwards, -90 degrees is the top. Index 2 gives -90 - 2 x 45 = -180 degrees,
    // which is the left side.
    return -M_PI / 2 - index * 2 * M_PI / WheelArt::kSegments;
}

// Only builds the path, spanning 22.5 degrees either side of the segment's centre; the caller
// fills and strokes it.
void wedge(Canvas& c, double cx, double cy, double inner, double outer, int index) {
    const double half = M_PI / WheelArt::kSegments;
    const double mid = SegmentCentre(index);
    c.newPath();
    cairo_arc(c.cr(), cx, cy, outer, mid - half, mid + half);
    // The inner arc runs backwards so that Cairo joins the two arcs along the segment's sides;
    // running forwards, the outline would cross itself. With no inner radius the sides simply meet
    // at the centre.
    if (inner > 0)
        cairo_arc_negative(c.cr(), cx, cy, inner, mid + half, mid - half);
    else
        c.lineTo(cx, cy);
    c.closePath();
}

// The outer ring: bright segments in a gold band with lamps between them.
Canvas outerRing() {
    Canvas c(480, 480);
    const double cx = 240, cy = 240;
    const Color colours[] = {Color::hex(0xff4a6a), Color::hex(0xffb020), Color::hex(0x3fc85a),
                             Color::hex(0x2f9bff)};
    c.newPath();
    c.circle(cx, cy + 6, 236);
    c.fill(Color{0, 0, 0, 0.25});
    c.newPath();
    c.circle(cx, cy, 234);
    c.blob(palette::kGoldDark, kLine * 1.5);
    c.newPath();
    c.circle(cx, cy, 226);
    c.fillVertical(Color::hex(0xffe27a), palette::kGold);
    for (int i = 0; i < WheelArt::kSegments; ++i) {
        // Stopping at 208 leaves the gold disc, radius 226, visible as a band 18 px wide for the
        // lamps.
        wedge(c, cx, cy, 146, 208, i);
        // Eight segments over four colours repeat the set twice: opposite segments match, and
        // neighbours differ even where 7 meets 0. A segment count that isn't a multiple of four
        // could put equal colours side by side.
        const Color base = colours[i % 4];
        c.fillRadial(cx, cy, 208, base.lighter(0.25), base.darker(0.1));
        // The outline reuses the path left by the fill, so newPath has to wait until after it.
        c.strokeKeep(kRim.lighter(0.15), 2.5);
        c.newPath();
    }
    // A second loop, so that no later wedge paints over a lamp's glow.
    for (int i = 0; i < WheelArt::kSegments; ++i) {
        // Half a segment past the centre is the border between two segments: for i = 0 that is
        // -67.5 degrees, between segments 0 and 7. Radius 217 is the middle of the band from 208
        // to 226.
        const double a = SegmentCentre(i) + M_PI / WheelArt::kSegments;
        const double x = cx + 217 * std::cos(a), y = cy + 217 * std::sin(a);
        c.glow(x, y, 14, Color::hex(0xfff6c0, 0.9));
        c.newPath();
        c.circle(x, y, 6);
        c.blob(palette::kWhite, 1.5);
    }
    c.newPath();
    // Covers the inner ends of the wedge outlines. The area inside stays filled with gold rather
    // than cut out.
    c.circle(cx, cy, 146);
    c.stroke(palette::kGoldDark, 5);
    c.newPath();
    return c;
}

// The inner ring: a disc of pastel segments inside a wooden rim.
Canvas innerRing() {
    Canvas c(300, 300);
    const double cx = 150, cy = 150;
    const Color colours[] = {Color::hex(0x8a5bff), Color::hex(0xff7ab0), Color::hex(0x38c7c7),
                             Color::hex(0xffd24a)};
    c.newPath();
    c.circle(cx, cy, 144);
    c.blob(Color::hex(0x7a4a2a), kLine);
    c.newPath();
    c.circle(cx, cy, 136);
    c.fill(Color::hex(0xb87a4a));
    for (int i = 0; i < WheelArt::kSegments; ++i) {
        // An inner radius of 0 makes full slices that meet at the centre.
        wedge(c, cx, cy, 0, 128, i);
        const Color base = colours[i % 4];
        c.fillRadial(cx, cy, 128, base.lighter(0.35), base);
        c.strokeKeep(palette::kWhite, 3);
        c.newPath();
    }
    c.newPath();
    c.sheen(cx - 40, cy - 70, 60, 22, 0.25);
    c.newPath();
    return c;
}

Canvas pointer() {
    Canvas c(90, 110);
    c.newPath();
    c.moveTo(10, 14);
    c.curveTo(10, 0, 80, 0, 80, 14);
    // The tip is at the bottom, so the pointer points down.
    c.lineTo(45, 104);
    c.closePath();
    c.blob(Color::hex(0xff3a4a), kLine);
    c.newPath();
    c.circle(45, 22, 11);
    c.blob(palette::kGold, 2.5);
    c.newPath();
    c.sheen(34, 12, 12, 5, 0.6);
    c.newPath();
    return c;
}

Canvas hub() {
    Canvas c(120, 120);
    c.newPath();
    c.circle(60, 62, 52);
    c.blob(palette::kGoldDark, kLine);
    c.newPath();
    c.circle(60, 58, 48);
    c.fillVertical(Color::hex(0xfff08a), palette::kGold);
    c.star(60, 60, 5, 30, 13, 0);
    c.fill(Color::hex(0xff8a1f));
    c.strokeKeep(palette::kGoldDark, 2);
    c.newPath();
    c.sheen(44, 36, 16, 7, 0.6);
    c.newPath();
    return c;
}

// Segment icons are drawn in a 100 x 100 box and stored at 100 px.
void coinAt(Canvas& c, double x, double y, double r) {
    c.newPath();
    // The lower ellipse is the coin's edge: with r = 22 it lies about 4 px below the face.
    c.ellipse(x, y + r * 0.18, r, r * 0.55);
    c.blob(palette::kGoldDark, 2.2);
    c.newPath();
    c.ellipse(x, y, r, r * 0.55);
    c.fillVertical(Color::hex(0xfff08a), palette::kGold);
    c.strokeKeep(palette::kGoldDark, 1.8);
    c.newPath();
}

Canvas coins() {
    Canvas c(100, 100);
    // Piles are drawn from the bottom up, 12 px per coin, so each coin overlaps the one beneath.
    // The left pile's faces go from y 78 to 42, the right one's from 80 to 56.
    for (int i = 0; i < 4; ++i) coinAt(c, 34, 78 - i * 12, 22);
    for (int i = 0; i < 3; ++i) coinAt(c, 66, 80 - i * 12, 22);
    c.sheen(58, 50, 9, 4, 0.6);
    c.newPath();
    return c;
}

Canvas chest() {
    Canvas c(100, 100);
    const Color wood = Color::hex(0xb0642a);
    c.newPath();
    c.roundRect(12, 46, 76, 44, 6);
    c.blob(wood, kLine);
    c.newPath();
    c.moveTo(12, 50);
    c.curveTo(12, 18, 88, 18, 88, 50);
    c.closePath();
    c.blob(wood.lighter(0.15), kLine);
    c.glow(50, 38, 34, Color::hex(0xfff1a6, 0.7));
    for (double x : {22.0, 72.0}) {
        c.newPath();
        c.roundRect(x, 26, 6, 64, 2);
        c.fill(palette::kGold);
    }
    c.newPath();
    // The lock comes last because it straddles the seam at y 50, over both lid and body.
    c.roundRect(42, 48, 16, 18, 4);
    c.blob(palette::kGold, 2);
    c.newPath();
    return c;
}

Canvas boltIcon() {
    Canvas c(100, 100);
    c.glow(50, 50, 48, Color::hex(0xfff59a, 0.5));
    c.newPath();
    c.moveTo(58, 6);
    c.lineTo(20, 56);
    c.lineTo(46, 56);
    c.lineTo(36, 94);
    c.lineTo(80, 40);
    c.lineTo(54, 40);
    c.closePath();
    // Twice the usual width, since the fill that follows hides the inner half and leaves 3.2 px
    // showing.
    c.strokeKeep(kRim, kLine * 2);
    c.fillVertical(Color::hex(0xfff59a), Color::hex(0xffa51f));
    c.newPath();
    return c;
}

Canvas starIcon() {
    Canvas c(100, 100);
    c.glow(50, 52, 50, Color::hex(0xfff1a6, 0.7));
    c.newPath();
    c.star(50, 54, 5, 44, 19, 0);
    c.blob(palette::kGold, kLine);
    c.newPath();
    c.star(50, 54, 5, 26, 11, 0);
    c.fill(Color::hex(0xfff08a));
    c.newPath();
    return c;
}

// Five stars in an arc over the rate prompt's question.
Canvas rateStars() {
    Canvas c(360, 120);
    for (int i = 0; i < 5; ++i) {
        // The outer stars (0 and 4, where i % 4 is 0) sit at y 70, the next pair at 54 and the
        // larger middle one at 44, which forms the arc.
        const double x = 44 + i * 68, y = 70 - (i == 2 ? 26 : (i % 4 == 0 ? 0 : 16));
        const double r = i == 2 ? 40 : 32;
        c.glow(x, y, r * 1.4, Color::hex(0xfff1a6, 0.5));
        c.newPath();
        c.star(x, y, 5, r, r * 0.45, 0);
        c.blob(palette::kGold, kLine);
        c.newPath();
        c.sheen(x - r * 0.3, y - r * 0.35, r * 0.3, r * 0.14, 0.6);
    }
    c.newPath();
    return c;
}

// The thank-you strip that slides in over the prompt.
Canvas thanksStrip() {
    Canvas c(440, 90);
    const Color ribbon = Color::hex(0x3fbf6a);
    c.newPath();
    // The shadow has the ribbon's own outline moved down 6 px. No words are drawn into the strip.
    c.roundRect(4, 10, 432, 72, 30);
    c.fill(Color{0, 0, 0, 0.25});
    c.newPath();
    c.roundRect(4, 4, 432, 72, 30);
    c.strokeKeep(ribbon.darker(0.55), 5);
    c.fillVertical(ribbon.lighter(0.25), ribbon.darker(0.05));
    c.newPath();
    c.roundRect(24, 10, 392, 20, 10);
    c.fill(Color{1, 1, 1, 0.3});
    c.newPath();
    return c;
}

// A soft ring of light behind a video button that pulses for attention.
Canvas pulse() {
    Canvas c(160, 160);
    // The glow reaches 78 px of the 80 available, so it ends inside the canvas.
    c.glow(80, 80, 78, Color::hex(0xfff6c0, 0.55));
    c.newPath();
    c.circle(80, 80, 60);
    c.stroke(Color::hex(0xffffff, 0.8), 6);
    c.newPath();
    return c;
}

}  // namespace

void WheelArt::addAll(std::vector<SpriteImage>& out) {
    out.push_back({"wheel/ring_outer", outerRing(), 100});
    out.push_back({"wheel/ring_inner", innerRing(), 100});
    out.push_back({"wheel/pointer", pointer(), 100});
    out.push_back({"wheel/hub", hub(), 100});
    out.push_back({"wheel/coins", coins(), 100});
    out.push_back({"wheel/chest", chest(), 100});
    out.push_back({"wheel/bolt", boltIcon(), 100});
    out.push_back({"wheel/star", starIcon(), 100});
    out.push_back({"rate/stars", rateStars(), 100});
    out.push_back({"rate/thanks", thanksStrip(), 100});
    out.push_back({"particles/pulse", pulse(), 100});
}

}  // namespace artgen
