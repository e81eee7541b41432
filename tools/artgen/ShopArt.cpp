#include "ShopArt.h"

#include <cmath>

namespace artgen {

namespace {

// A rounded plate with a darker lip, a gradient face and a soft gloss along its top, in the
// theme's colour: the same candy look as the buttons, flatter so the row's contents stand out.
Canvas rowPlate(const Color& base) {
    Canvas c(464, 126);
    c.newPath();
    c.roundRect(4, 8, 456, 114, 26);
    c.fill(base.darker(0.55));
    c.newPath();
    c.roundRect(4, 4, 456, 112, 26);
    c.strokeKeep(base.darker(0.4), 4);
    c.fillVertical(base.lighter(0.45), base.lighter(0.15));
    c.newPath();
    c.roundRect(16, 10, 432, 34, 17);
    c.fillVertical(Color{1, 1, 1, 0.45}, Color{1, 1, 1, 0.05});
    c.newPath();
    // Dots along the bottom edge, like stitching on a game card.
    for (int i = 0; i < 18; ++i) {
        c.circle(32 + i * 23.5, 104, 2.5);
        c.fill(Color{1, 1, 1, 0.35});
        c.newPath();
    }
    return c;
}

// Laid over the unlock hint of a row that is unlocked but not yet buyable: diagonal stripes, the
// look of a shop shutter half down.
Canvas overlay() {
    Canvas c(368, 176);
    c.newPath();
    c.roundRect(4, 4, 360, 168, 40);
    c.save();
    c.clip();
    for (int i = -4; i < 14; ++i) {
        c.newPath();
        c.moveTo(i * 40, 176);
        c.lineTo(i * 40 + 16, 176);
        c.lineTo(i * 40 + 16 + 176, 0);
        c.lineTo(i * 40 + 176, 0);
        c.closePath();
        c.fill(Color::hex(0x5a3a8a, 0.28));
    }
    c.restore();
    c.newPath();
    c.roundRect(6, 6, 356, 164, 38);
    c.stroke(Color::hex(0x5a3a8a, 0.6), 5);
    return c;
}

// Where the buy button would be on a row that cannot be bought: frosted light glass, so the dark
// silhouette of the piece that unlocks the row reads on it.
Canvas hint() {
    Canvas c(368, 176);
    c.newPath();
    c.roundRect(4, 10, 360, 162, 40);
    c.fill(Color::hex(0x3b2b5e, 0.45));
    c.newPath();
    c.roundRect(4, 4, 360, 162, 40);
    c.strokeKeep(Color::hex(0x8d7ab8), 5);
    c.fillVertical(Color::hex(0xf4efff), Color::hex(0xd9cff0));
    c.newPath();
    c.roundRect(24, 14, 320, 40, 20);
    c.fill(Color{1, 1, 1, 0.5});
    c.newPath();
    return c;
}

Canvas lock() {
    Canvas c(80, 92);
    const Color gold = Color::hex(0xffc93c);
    c.newPath();
    c.moveTo(20, 44);
    c.lineTo(20, 30);
    c.curveTo(20, 4, 60, 4, 60, 30);
    c.lineTo(60, 44);
    c.stroke(gold.darker(0.5), 14);
    c.newPath();
    c.moveTo(20, 44);
    c.lineTo(20, 30);
    c.curveTo(20, 4, 60, 4, 60, 30);
    c.lineTo(60, 44);
    c.stroke(Color::hex(0xd8dde8), 8);
    c.newPath();
    c.roundRect(6, 40, 68, 48, 12);
    c.blobFlat(gold, gold.darker(0.55), 4);
    c.newPath();
    c.circle(40, 58, 7);
    c.fill(gold.darker(0.6));
    c.newPath();
    c.roundRect(37, 60, 6, 16, 3);
    c.fill(gold.darker(0.6));
    c.newPath();
    c.sheen(26, 50, 10, 4, 0.5);
    return c;
}

// A price tag: a pointed left end with a hole, in sale red.
Canvas tag() {
    Canvas c(148, 76);
    const Color red = Color::hex(0xff3b4a);
    c.newPath();
    c.moveTo(4, 38);
    c.lineTo(32, 6);
    c.lineTo(140, 6);
    c.lineTo(144, 10);
    c.lineTo(144, 66);
    c.lineTo(140, 70);
    c.lineTo(32, 70);
    c.closePath();
    c.blobFlat(red, red.darker(0.55), 4);
    c.newPath();
    c.circle(28, 38, 6);
    c.fill(Color::hex(0xfff3e0));
    c.newPath();
    c.roundRect(40, 12, 96, 14, 7);
    c.fill(Color{1, 1, 1, 0.3});
    c.newPath();
    return c;
}

Canvas ribbon(const Color& base) {
    Canvas c(184, 68);
    c.newPath();
    c.roundRect(4, 6, 176, 56, 28);
    c.blobFlat(base, base.darker(0.55), 4);
    c.newPath();
    c.roundRect(16, 10, 152, 18, 9);
    c.fill(Color{1, 1, 1, 0.35});
    c.newPath();
    return c;
}

// Free: a green ribbon with a star.
Canvas badgeFree() {
    Canvas c = ribbon(Color::hex(0x3fcf4a));
    c.star(92, 35, 5, 22, 10, -M_PI / 2);
    c.blobFlat(Color::hex(0xffe14a), Color::hex(0x9a6a00), 3);
    c.newPath();
    return c;
}

// Discount: a red ribbon with a per-cent sign.
Canvas badgeDiscount() {
    Canvas c = ribbon(Color::hex(0xff5a3a));
    const Color white = Color::hex(0xfffaf0);
    c.newPath();
    c.moveTo(106, 14);
    c.lineTo(78, 56);
    c.stroke(white, 7);
    for (auto [x, y] : {std::pair{78.0, 22.0}, std::pair{106.0, 48.0}}) {
        c.newPath();
        c.circle(x, y, 7);
        c.stroke(white, 5);
    }
    return c;
}

}  // namespace

void ShopArt::addAll(std::vector<SpriteImage>& out) {
    out.push_back({"shop/row_dragons", rowPlate(Color::hex(0xb04adf)), 100});
    out.push_back({"shop/row_dinosaurs", rowPlate(Color::hex(0x4aa83a)), 100});
    out.push_back({"shop/row_fish", rowPlate(Color::hex(0x2f8fe0)), 100});
    out.push_back({"shop/overlay", overlay(), 200});
    out.push_back({"shop/hint", hint(), 200});
    out.push_back({"shop/lock", lock(), 200});
    out.push_back({"shop/tag", tag(), 200});
    out.push_back({"shop/badge_free", badgeFree(), 200});
    out.push_back({"shop/badge_discount", badgeDiscount(), 200});
}

}  // namespace artgen
