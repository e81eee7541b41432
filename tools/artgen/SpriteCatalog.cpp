/*
 * Collects the sprites of all the art classes into one list for packing. Each theme and level
 * yields one style, from which four views are drawn under matching names. The other art classes
 * then append to the same vector, which is returned by value.
 */
#include "SpriteCatalog.h"

#include <cstdio>

#include "DropArt.h"
#include "EffectArt.h"
#include "IconArt.h"
#include "PieceArt.h"
#include "SceneArt.h"
#include "ShopArt.h"
#include "UiArt.h"
#include "WheelArt.h"

namespace artgen {

namespace {
// Levels count from 0 in code but from 1 in names, padded to two digits, so level 0 of the board
// view ends in /board_01.
std::string levelName(Theme theme, const char* view, int level) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s/%s_%02d", themeName(theme).c_str(), view, level + 1);
    return buf;
}
}  // namespace

std::vector<SpriteImage> SpriteCatalog::build() {
    std::vector<SpriteImage> sprites;
    for (Theme theme : {Theme::Dragons, Theme::Dinosaurs, Theme::Fish}) {
        for (int level = 0; level < kPieceLevels; ++level) {
            PieceStyle style = makePieceStyle(theme, level);
            sprites.push_back({levelName(theme, "board", level), PieceArt::board(style), 200});
            sprites.push_back({levelName(theme, "top", level), PieceArt::top(style), 200});
            sprites.push_back({levelName(theme, "badge", level), PieceArt::badge(style), 200});
            sprites.push_back({levelName(theme, "buy", level), PieceArt::buy(style), 200});
        }
    }
    SceneArt::addAll(sprites);
    UiArt::addAll(sprites);
    IconArt::addAll(sprites);
    EffectArt::addAll(sprites);
    WheelArt::addAll(sprites);
    DropArt::addAll(sprites);
    ShopArt::addAll(sprites);
    return sprites;
}

}  // namespace artgen
