/*
 * Paints the interface widgets as Cairo vector drawings and hands them over as named sprites. Each
 * helper makes its own canvas and stacks shapes from back to front, so later fills hide parts of
 * earlier ones and the drawing order is what produces rims, lips and shadows. The bar, slider and
 * toggle pairs each come from one function with a flag, so both states share an outline. addAll
 * runs the helpers and appends their canvases; the drawings share no state.
 */
#include "UiArt.h"

#include <cmath>

namespace artgen {

namespace {

// A glossy candy button: dark rim, a lip in a deeper shade, a gradient face and a gloss band.
Canvas button(const Color& base) {
    // The three bodies end at y 154, 146 and 132, so 8 px of rim and 14 px of lip stay visible
    // below the face and make the button look raised.
    Canvas c(400, 160);
    c.newPath();
    c.roundRect(6, 10, 388, 144, 52);
    c.fill(base.darker(0.55));
    c.newPath();
    c.roundRect(10, 6, 380, 140, 48);
    c.fill(base.darker(0.3));
    c.newPath();
    c.roundRect(14, 8, 372, 124, 44);
    c.fillVertical(base.lighter(0.3), base);
    c.newPath();
    c.roundRect(30, 16, 340, 50, 25);
    c.fillVertical(Color{1, 1, 1, 0.55}, Color{1, 1, 1, 0.08});
    c.newPath();
    return c;
}

// The dark disc is centred 6 px lower and is 4 px larger than the face, so it reaches y 178
// against 168 and shows as a thick lower edge.
Canvas roundButton() {
    Canvas c(180, 180);
    Color base = Color::hex(0x3fa9ff);
    c.newPath();
    c.circle(90, 94, 84);
    c.fill(base.darker(0.55));
    c.newPath();
    c.circle(90, 88, 80);
    c.fillVertical(base.lighter(0.3), base.darker(0.1));
    c.newPath();
    c.sheen(80, 50, 52, 24, 0.45);
    return c;
}

// The cream sheet sits 16 px inside the violet body on all four sides, for example 486 - 470 at
// the bottom, which leaves an even frame. Changing one rectangle means changing the other.
Canvas panel() {
    Canvas c(460, 500);
    c.newPath();
    c.roundRect(6, 10, 448, 484, 40);
    c.fill(Color{0, 0, 0, 0.25});
    c.newPath();
    c.roundRect(4, 4, 452, 482, 40);
    // The stroke goes first and the fill reuses its path, covering the inner half of the line, so
    // about 3 of the 6 px remain, outside the edge. Swapping the calls would show the full width.
    c.strokeKeep(Color::hex(0x5a3a8a), 6);
    c.fillVertical(Color::hex(0x8d6bff), Color::hex(0x6a48d8));
    c.newPath();
    c.roundRect(20, 20, 420, 450, 28);
    c.fillVertical(Color::hex(0xfffaf0), Color::hex(0xf2e6d4));
    c.newPath();
    return c;
}

Canvas panelHeader() {
    Canvas c(440, 100);
    Color ribbon = Color::hex(0xff5a7a);
    // The ribbon's two tails are mirrored by m. For -1 the outer edge is at x 4, the notch at 32
    // and the inner end at 50; for 1 they are at 436, 408 and 390. The body, drawn afterwards from
    // x 40 to 400, hides both inner ends.
    for (double m : {-1.0, 1.0}) {
        double x = m < 0 ? 4 : 436;
        c.newPath();
        c.moveTo(220 + m * 170, 30);
        c.lineTo(x, 30);
        c.lineTo(x - m * 28, 60);
        c.lineTo(x, 90);
        c.lineTo(220 + m * 170, 90);
        c.closePath();
        c.blobFlat(ribbon.darker(0.25), ribbon.darker(0.6), 3);
    }
    c.newPath();
    c.roundRect(40, 8, 360, 76, 18);
    c.strokeKeep(ribbon.darker(0.6), 6);
    c.fillVertical(ribbon.lighter(0.2), ribbon.darker(0.05));
    c.newPath();
    c.roundRect(54, 14, 332, 24, 12);
    c.fill(Color{1, 1, 1, 0.3});
    c.newPath();
    return c;
}

// Background and fill use the same capsule, whose radius of 27 is half its height of 54, so the
// fill lies exactly over the background. Only the background has an outline; the fill gets a gloss
// band instead.
Canvas bar(bool fill) {
    Canvas c(400, 60);
    c.newPath();
    c.roundRect(3, 3, 394, 54, 27);
    if (fill) {
        c.fillVertical(Color::hex(0x9dff6a), Color::hex(0x2fb83a));
        c.newPath();
        c.roundRect(16, 8, 368, 16, 8);
        c.fill(Color{1, 1, 1, 0.45});
    } else {
        c.strokeKeep(Color::hex(0x2b1d3a, 0.9), 5);
        c.fillVertical(Color::hex(0x3a3050), Color::hex(0x5a5070));
    }
    c.newPath();
    return c;
}

// A card of the challenge panel: a violet slab with the house outline and a soft top light;
// `gold` rims the main reward's card.
Canvas challengeCard(int width, int height, bool gold) {
    Canvas c(width, height);
    c.newPath();
    // The 3 px inset leaves room for the outer half of the outline, which is 2.5 px at the widest
    // stroke of 5, so it isn't cut off at the canvas edge.
    c.roundRect(3, 3, width - 6, height - 6, 20);
    c.strokeKeep(gold ? Color::hex(0xffd84a) : Color::hex(0x2b1d3a, 0.9), gold ? 4 : 5);
    if (gold)
        c.fillVertical(Color::hex(0x6a43a0), Color::hex(0x3a2560));
    else
        c.fillVertical(Color::hex(0x54437c), Color::hex(0x362a55));
    c.newPath();
    c.roundRect(14, 8, width - 28, 10, 5);
    c.fill(Color{1, 1, 1, 0.12});
    c.newPath();
    return c;
}

Canvas toast() {
    Canvas c(460, 80);
    c.newPath();
    c.roundRect(2, 2, 456, 76, 38);
    c.fill(Color::hex(0x1b1528, 0.85));
    c.newPath();
    c.roundRect(4, 4, 452, 72, 36);
    c.stroke(Color{1, 1, 1, 0.15}, 2);
    return c;
}

Canvas hudStrip() {
    Canvas c(540, 100);
    c.newPath();
    cairo_rectangle(c.cr(), 0, 0, 540, 92);
    c.fillVertical(Color::hex(0x5a3fc0, 0.95), Color::hex(0x3b2890, 0.9));
    c.newPath();
    // The shadow starts at 88, 4 px above the strip's lower edge at 92, so no gap opens between
    // them, and fades to nothing at the canvas bottom.
    cairo_rectangle(c.cr(), 0, 88, 540, 12);
    c.fillVertical(Color{0, 0, 0, 0.35}, Color{0, 0, 0, 0});
    c.newPath();
    cairo_rectangle(c.cr(), 0, 0, 540, 30);
    c.fill(Color{1, 1, 1, 0.1});
    c.newPath();
    return c;
}

Canvas slider(bool fill) {
    Canvas c(400, 40);
    c.newPath();
    c.roundRect(2, 2, 396, 36, 18);
    if (fill)
        c.fillVertical(Color::hex(0x7ad8ff), Color::hex(0x2f8fe0));
    else
        c.fillVertical(Color::hex(0x2b2440), Color::hex(0x4a4466));
    c.newPath();
    return c;
}

Canvas knob() {
    Canvas c(80, 80);
    c.newPath();
    c.circle(40, 42, 34);
    c.fill(Color{0, 0, 0, 0.3});
    c.newPath();
    c.circle(40, 38, 32);
    c.strokeKeep(Color::hex(0x9aa6b8), 3);
    c.fillVertical(palette::kWhite, Color::hex(0xdde4ee));
    c.newPath();
    return c;
}

Canvas toggle(bool on) {
    Canvas c(200, 100);
    Color base = on ? Color::hex(0x3fd05a) : Color::hex(0x8a8fa0);
    c.newPath();
    c.roundRect(4, 8, 192, 84, 42);
    c.strokeKeep(base.darker(0.5), 4);
    c.fillVertical(base.darker(0.15), base.lighter(0.1));
    c.newPath();
    // The knob sits 50 px either side of the canvas centre at 100: right for on, left for off.
    double x = on ? 150 : 50;
    c.circle(x, 48, 34);
    c.strokeKeep(Color::hex(0x9aa6b8), 3);
    c.fillVertical(palette::kWhite, Color::hex(0xdde4ee));
    c.newPath();
    return c;
}

Canvas white() {
    Canvas c(8, 8);
    c.newPath();
    cairo_rectangle(c.cr(), 0, 0, 8, 8);
    c.fill(palette::kWhite);
    c.newPath();
    return c;
}

Canvas disc() {
    Canvas c(128, 128);
    c.newPath();
    // Radius 63 in a half-width of 64 leaves 1 px all round for the smoothed edge.
    c.circle(64, 64, 63);
    c.fill(palette::kWhite);
    c.newPath();
    return c;
}

Canvas shadow() {
    Canvas c(200, 80);
    c.newPath();
    c.save();
    c.translate(100, 40);
    // The squash turns the circle into an ellipse 98 wide and 39.2 high from its centre, just
    // inside the 200 x 80 canvas. The gradient must be set as the source before restore, because
    // Cairo fixes a pattern to the transform in force at that moment; set later, it would stay
    // round.
    c.scale(1, 0.4);
    c.circle(0, 0, 98);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 98);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 0, 0, 0, 0.3);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_set_source(c.cr(), p);
    cairo_fill(c.cr());
    // The context holds its own reference to the source, so this drops only the one taken at
    // creation; without it the pattern would leak.
    cairo_pattern_destroy(p);
    c.restore();
    return c;
}

}  // namespace

// Appends without clearing, so sprites already in the list stay.
void UiArt::addAll(std::vector<SpriteImage>& out) {
    out.push_back({"ui/button_green", button(Color::hex(0x3fcf4a)), 200});
    out.push_back({"ui/button_blue", button(Color::hex(0x2f9bff)), 200});
    out.push_back({"ui/button_orange", button(Color::hex(0xff9a1f)), 200});
    out.push_back({"ui/button_red", button(Color::hex(0xf0404a)), 200});
    out.push_back({"ui/button_grey", button(Color::hex(0x9aa2b0)), 200});
    out.push_back({"ui/button_round", roundButton(), 200});
    out.push_back({"ui/panel", panel(), 100});
    out.push_back({"ui/panel_header", panelHeader(), 100});
    out.push_back({"ui/bar_bg", bar(false), 200});
    out.push_back({"ui/bar_fill", bar(true), 200});
    out.push_back({"ui/toast", toast(), 100});
    out.push_back({"ui/hud_strip", hudStrip(), 100});
    out.push_back({"ui/slider_bg", slider(false), 200});
    out.push_back({"ui/slider_fill", slider(true), 200});
    out.push_back({"ui/slider_knob", knob(), 200});
    out.push_back({"ui/toggle_on", toggle(true), 200});
    out.push_back({"ui/toggle_off", toggle(false), 200});
    out.push_back({"ui/white", white(), 100});
    out.push_back({"ui/circle", disc(), 200});
    out.push_back({"ui/shadow", shadow(), 200});
    out.push_back({"ui/challenge_row", challengeCard(470, 116, false), 100});
    out.push_back({"ui/challenge_main", challengeCard(470, 150, true), 100});
}

}  // namespace artgen
