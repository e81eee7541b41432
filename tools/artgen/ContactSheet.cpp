/*
 * Composes finished piece pictures into larger sheets for viewing side by side. Both sheet
 * builders paint a background, turn a theme and level into a PieceStyle, have PieceArt render it
 * to its own canvas, and paste that canvas through drawScaled. The sheet is returned by value,
 * which relies on Canvas being movable.
 */
#include "ContactSheet.h"

#include "Glyphs.h"
#include "PieceArt.h"

namespace artgen {

namespace {
constexpr int kColumns = 10;
constexpr int kCell = 96;
constexpr int kTopPerRow = 15;
constexpr int kTopCellW = 64;
constexpr int kTopCellH = 46;
// Three rows of board cells, two rows of top views and a 12 unit margin: 288 + 92 + 12 = 392.
constexpr int kBlockHeight = 3 * kCell + 2 * kTopCellH + 12;

const Color kBackdrops[] = {Color::hex(0xcdeec0), Color::hex(0xf6dcc0), Color::hex(0xc4e4f8)};

// Translating before scaling keeps x and y in sheet units; only the image shrinks. Save and
// restore stop the transform and source from leaking into the next paste.
void drawScaled(Canvas& sheet, const Canvas& img, double x, double y, double scale) {
    cairo_t* cr = sheet.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, img.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}
}  // namespace

Canvas ContactSheet::pieces() {
    Canvas sheet(kColumns * kCell, 3 * kBlockHeight);
    int t = 0;
    for (Theme theme : {Theme::Dragons, Theme::Dinosaurs, Theme::Fish}) {
        double y0 = t * kBlockHeight;
        sheet.newPath();
        sheet.roundRect(0, y0, kColumns * kCell, kBlockHeight - 6, 0);
        sheet.fillVertical(kBackdrops[t].lighter(0.4), kBackdrops[t]);
        sheet.newPath();
        for (int level = 0; level < kPieceLevels; ++level) {
            PieceStyle s = makePieceStyle(theme, level);
            Canvas board = PieceArt::board(s);
            // Level 17 lands in column 7 of row 1, so x is 672 and y is y0 + 96.
            drawScaled(sheet, board, (level % kColumns) * kCell, y0 + (level / kColumns) * kCell,
                       double(kCell) / PieceArt::kBoardSize);
            Canvas top = PieceArt::top(s);
            drawScaled(sheet, top, (level % kTopPerRow) * kTopCellW + 2,
                       y0 + 3 * kCell + (level / kTopPerRow) * kTopCellH, 0.43);
        }
        ++t;
    }
    return sheet;
}

}  // namespace artgen

namespace artgen {

Canvas ContactSheet::closeup(Theme theme) {
    const int levels[] = {0, 1, 2, 3, 4, 10, 16, 22, 28, 29};
    Canvas sheet(5 * 220, 2 * 220 + 2 * 100);
    sheet.newPath();
    sheet.roundRect(0, 0, sheet.width(), sheet.height(), 0);
    sheet.fillVertical(Color::hex(0xeef6ff), Color::hex(0xc8d8e8));
    sheet.newPath();
    for (int i = 0; i < 10; ++i) {
        PieceStyle s = makePieceStyle(theme, levels[i]);
        // The temporary canvas lives until the end of the full statement, so its surface outlasts
        // the paint.
        drawScaled(sheet, PieceArt::board(s), (i % 5) * 220, (i / 5) * 220, 1);
        drawScaled(sheet, PieceArt::top(s), (i % 5) * 220, 440 + (i / 5) * 100, 1);
        drawScaled(sheet, PieceArt::badge(s), (i % 5) * 220 + 140, 440 + (i / 5) * 100, 0.8);
    }
    return sheet;
}

}  // namespace artgen
