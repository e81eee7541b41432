/*
 * Paints the launcher icon afresh at each theme size and writes the results as PNG files.
 */
#include "AppIcon.h"

#include <filesystem>

#include "PieceArt.h"
#include "PieceStyle.h"

namespace artgen {

Canvas AppIcon::draw(int size) {
    Canvas icon(size, size);
    icon.save();
    icon.scale(size / 100.0);
    icon.newPath();
    icon.roundRect(3, 3, 94, 94, 22);
    // The path is kept for the fill, which then covers the inner half of this stroke and leaves
    // 1.25 units as the rim.
    icon.strokeKeep(Color::hex(0x1d4f7a), 2.5);
    icon.fillVertical(Color::hex(0x8fd3ff), Color::hex(0x2f7fc4));
    icon.restore();

    // The board picture, drawn straight at this size so small icons stay sharp.
    double inset = size * 0.06;
    icon.save();
    icon.translate(inset, inset);
    // Measured in pixels again after the restore: size 256 gives an inset of 15.36 and a board
    // 225.28 wide.
    PieceArt::drawBoard(icon, makePieceStyle(Theme::Dragons, 12), size - 2 * inset, false);
    icon.restore();
    return icon;
}

// Stops at the first PNG that fails, leaving the earlier ones in place; a folder that cannot be
// created throws instead.
bool AppIcon::writeTheme(const std::string& dir) {
    for (int size : {16, 24, 32, 48, 64, 72, 96, 128, 144, 192, 256, 512}) {
        std::string edge = std::to_string(size);
        std::filesystem::path folder = std::filesystem::path(dir) / "hicolor" / (edge + "x" + edge) / "apps";
        std::filesystem::create_directories(folder);
        if (!draw(size).writePng((folder / "mergederby.png").string())) return false;
    }
    return true;
}

}  // namespace artgen
