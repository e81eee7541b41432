/*
 * Builds the digit and particle sprites and appends them to a caller's list. Each helper paints
 * one image on a new Canvas of its own and returns it, so the helpers share no drawing state and
 * can run in any order. addAll pairs each result with the name it is stored under.
 */
#include "EffectArt.h"

#include <string>
#include <tuple>

#include "Glyphs.h"

namespace artgen {

namespace {

Canvas digit(int d) {
    Canvas c(76, 100);
    // At height 100 a digit box is 70 wide, so starting at x = 3 leaves 3 units free on both sides
    // of the 76-wide canvas.
    Glyphs::digit(c, d, 3, 0, 100, palette::kWhite, Color::hex(0xfff0a0), palette::kInk);
    return c;
}

Canvas spark() {
    Canvas c(48, 48);
    c.glow(24, 24, 24, Color::hex(0xfff2a0, 0.9));
    c.newPath();
    c.twinkle(24, 24, 20);
    c.fill(palette::kWhite);
    c.newPath();
    return c;
}

Canvas starParticle() {
    Canvas c(64, 64);
    c.newPath();
    c.star(32, 34, 5, 29, 13, 0);
    c.strokeKeep(Color::hex(0xffb300), 3);
    c.fillVertical(palette::kWhite, Color::hex(0xfff08a));
    c.newPath();
    return c;
}

Canvas smoke() {
    Canvas c(96, 96);
    c.newPath();
    for (auto [x, y, r] :
         {std::tuple{48.0, 54.0, 30.0}, {30.0, 46.0, 20.0}, {64.0, 40.0, 22.0}, {48.0, 32.0, 18.0}}) {
        c.newPath();
        c.circle(x, y, r);
        // The gradient's centre is moved up and left by 0.3 of the radius, giving each puff a lit
        // side.
        c.fillRadial(x - r * 0.3, y - r * 0.3, r * 1.2, Color{1, 1, 1, 0.9}, Color{0.85, 0.87, 0.9, 0.7});
    }
    c.newPath();
    return c;
}

Canvas coinParticle() {
    Canvas c(48, 48);
    c.newPath();
    // Both discs start at y = 4, but the dark one ends at 46 and the bright one at 42, so the rim
    // is thickest at the bottom.
    c.circle(24, 25, 21);
    c.fill(palette::kGoldDark);
    c.newPath();
    c.circle(24, 23, 19);
    c.fillVertical(Color::hex(0xfff08a), palette::kGold);
    c.newPath();
    c.star(24, 24, 5, 9, 4, 0);
    c.fill(Color::hex(0xffa000));
    c.newPath();
    return c;
}

Canvas expOrb() {
    Canvas c(48, 48);
    c.glow(24, 24, 24, Color::hex(0x7ad8ff, 0.8));
    c.newPath();
    c.circle(24, 24, 12);
    c.fillRadial(20, 20, 14, Color::hex(0xe8fbff), Color::hex(0x2f8fff));
    c.newPath();
    return c;
}

Canvas glowParticle() {
    Canvas c(128, 128);
    c.glow(64, 64, 64, Color{1, 1, 1, 1});
    return c;
}

}  // namespace

// Appends without clearing, so entries already in out stay.
void EffectArt::addAll(std::vector<SpriteImage>& out) {
    for (int d = 0; d <= 9; ++d) out.push_back({"digits/" + std::to_string(d), digit(d), 200});
    out.push_back({"particles/spark", spark(), 200});
    out.push_back({"particles/star", starParticle(), 200});
    out.push_back({"particles/smoke", smoke(), 200});
    out.push_back({"particles/coin", coinParticle(), 200});
    out.push_back({"particles/exp", expOrb(), 200});
    out.push_back({"particles/glow", glowParticle(), 200});
}

}  // namespace artgen
