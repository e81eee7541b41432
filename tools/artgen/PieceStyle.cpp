#include "PieceStyle.h"

#include <algorithm>

namespace artgen {

std::string themeName(Theme theme) {
    switch (theme) {
        case Theme::Dragons:
            return "dragons";
        case Theme::Dinosaurs:
            return "dinosaurs";
        case Theme::Fish:
            return "fish";
    }
    return "unknown";
}

namespace {

double startHue(Theme theme) {
    switch (theme) {
        case Theme::Dragons:
            return 115;  // the first dragon is a leafy green
        case Theme::Dinosaurs:
            return 35;  // a sandy orange
        case Theme::Fish:
            return 200;  // a sky blue
    }
    return 0;
}

// Adjacent levels must never look alike, so the hue walks by the golden angle.
double levelHue(Theme theme, int level) {
    return startHue(theme) + level * 137.508;
}

void applyLegendaryColours(PieceStyle& s) {
    // The last three levels of every theme get hand-picked regal colours.
    if (s.level == kPieceLevels - 3) {
        s.body = Color::hex(0x7a3cff);
        s.belly = Color::hex(0xe6d4ff);
        s.accent = Color::hex(0xff5fd2);
    } else if (s.level == kPieceLevels - 2) {
        s.body = Color::hex(0x23326e);
        s.belly = Color::hex(0x8fe3ff);
        s.accent = Color::hex(0x38e1ff);
    } else if (s.level == kPieceLevels - 1) {
        s.body = Color::hex(0xffc22e);
        s.belly = Color::hex(0xfff3c2);
        s.accent = Color::hex(0xff7a1a);
    }
}

}  // namespace

PieceStyle makePieceStyle(Theme theme, int level) {
    PieceStyle s;
    s.theme = theme;
    s.level = level;
    s.progress = level / double(kPieceLevels - 1);
    s.variant = level % 5;
    // The top dinosaur is the king of them all: it stands tall rather than crouching in armour.
    if (theme == Theme::Dinosaurs && level == kPieceLevels - 1) s.variant = 0;
    s.pattern = (level / 5 + level) % 3;
    s.size = 0.70 + 0.24 * s.progress;
    s.seed = static_cast<uint64_t>(theme) * 1000 + level + 17;

    double hue = levelHue(theme, level);
    double sat = 0.50 + 0.35 * s.progress;
    double val = 0.95 - 0.10 * s.progress;
    s.body = Color::hsv(hue, sat, val);
    s.belly = Color::hsv(hue + 35, 0.22, 1.0);
    s.accent = Color::hsv(hue - 40, std::min(0.95, sat + 0.1), 0.92);
    s.iris = Color::hsv(hue + 180, 0.55, 0.55);
    applyLegendaryColours(s);

    s.hornPairs = level < 1 ? 0 : (level < 12 ? 1 : 2);
    s.hornLength = 0.4 + 0.6 * s.progress;
    s.wingSpan = level < 3 ? 0 : 0.45 + 0.55 * s.progress;
    s.spikes = level < 5 ? 0 : 3 + level / 4;
    s.goldTrim = level >= 14;
    s.horn = s.goldTrim ? palette::kGold : Color::hex(0xfff1d0);
    s.aura = level >= 18;
    s.sparkles = level < 21 ? 0 : 3 + (level - 21);
    s.crown = level < 24 ? 0 : (level < 27 ? 1 : (level < 29 ? 2 : 3));
    return s;
}

}  // namespace artgen
