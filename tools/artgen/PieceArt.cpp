/*
 * Renders one piece style as four pictures, each laid out in 100-unit coordinates and scaled to
 * its pixel size. board() and buy() share drawBoard(). badge() and buy() work on altered copies of
 * the style, so the caller's stays untouched.
 */
#include "PieceArt.h"

#include "CreatureArt.h"
#include "Decor.h"
#include "Glyphs.h"

namespace artgen {

void PieceArt::drawBoard(Canvas& c, const PieceStyle& s, double size, bool withEffects) {
    c.save();
    c.scale(size / 100.0);
    if (withEffects && s.aura) Decor::aura(c, s, 50, 54, 46);
    c.save();
    // Scales about (50, 62) instead of the origin: at size 0.7 a point at y 92 moves to 83. Aura
    // and sparkles lie outside this block and keep their size.
    c.translate(50, 62);
    c.scale(s.size);
    c.translate(-50, -62);
    CreatureArt::side(c, s);
    c.restore();
    if (withEffects) Decor::sparkles(c, s, 5, 5, 95, 95, 5.5);
    c.restore();
}

Canvas PieceArt::board(const PieceStyle& s) {
    Canvas c(kBoardSize, kBoardSize);
    drawBoard(c, s, kBoardSize, true);
    return c;
}

Canvas PieceArt::top(const PieceStyle& s) {
    Canvas c(kTopWidth, kTopHeight);
    c.scale(kTopWidth / 100.0);
    const double cy = CreatureArt::kTopHeight / 2;
    if (s.aura) c.glow(50, cy, 45, s.accent.lighter(0.3).alpha(0.5));
    c.translate(50, cy);
    c.scale(0.86 + 0.14 * s.progress);
    c.translate(-50, -cy);
    CreatureArt::top(c, s);
    return c;
}

Canvas PieceArt::badge(const PieceStyle& s) {
    Canvas c(kBadgeSize, kBadgeSize);
    const double k = kBadgeSize / 100.0;
    c.scale(k);
    Color ring = s.level >= 20 ? palette::kGold : (s.level >= 10 ? palette::kSilver : palette::kBronze);
    c.newPath();
    c.circle(50, 50, 47);
    c.strokeKeep(ring.darker(0.55), 3);
    c.fillVertical(ring.lighter(0.45), ring.darker(0.2));
    c.newPath();
    c.circle(50, 50, 39);
    c.fillRadial(45, 38, 46, s.body.lighter(0.55), s.body.darker(0.15));
    c.save();
    // Clips to the circle of radius 39, still the current path, so the enlarged side view cannot
    // cover the ring.
    c.clip();
    c.newPath();
    Point head = CreatureArt::headCenter(s);
    double zoom = 1.5;
    // Brings the head to (50, 50): a head at x 60 gives 50 - 90 = -40, and 60 * 1.5 - 40 = 50.
    c.translate(50 - head.x * zoom, 50 - head.y * zoom);
    c.scale(zoom);
    PieceStyle face = s;
    face.sparkles = 0;
    face.aura = false;
    CreatureArt::side(c, face);
    c.restore();
    c.newPath();
    c.circle(50, 50, 39);
    c.stroke(ring.darker(0.4), 2);
    c.sheen(36, 24, 16, 7, 0.35);
    // Level number on a small pill at the bottom.
    c.newPath();
    int shown = s.level + 1;
    // Levels count from 0, so level 9 is the first to show two digits and needs the wide pill.
    double pillW = shown >= 10 ? 40 : 28;
    c.roundRect(50 - pillW / 2, 74, pillW, 22, 11);
    c.strokeKeep(palette::kInk, 3);
    c.fillVertical(Color::hex(0x6a4cff), Color::hex(0x3a1f9a));
    c.newPath();
    Glyphs::number(c, shown, 50, 85, 24, palette::kWhite, Color::hex(0xfff0a0), palette::kInk);
    return c;
}

Canvas PieceArt::buy(const PieceStyle& s) {
    Canvas c(kBuySize, kBuySize);
    PieceStyle plain = s;
    plain.size = 0.9 + 0.1 * s.progress;
    plain.sparkles = std::min(plain.sparkles, 3);
    drawBoard(c, plain, kBuySize, true);
    return c;
}

}  // namespace artgen
