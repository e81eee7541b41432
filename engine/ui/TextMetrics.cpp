/*
 * Measures a label's shown text as a single unwrapped line, using the label's own font or the
 * default chosen for that text.
 */
#include "engine/ui/TextMetrics.h"

#include "engine/render/sdl/FontLibrary.h"
#include "engine/render/sdl/TtfLibrary.h"
#include "engine/ui/Text.h"

namespace engine {

float TextMetrics::LineWidth(const Text& label) {
    const std::string shown = label.shownText();
    // Empty text is 0 wide without opening a font, so it cannot report -1.
    if (shown.empty()) return 0;
    const std::string font =
        label.fontPath.empty() ? FontLibrary::DefaultFontFor(shown, label.bold) : label.fontPath;
    TTF_Font* ttf = FontLibrary::Get(font, label.fontSize);
    int w = 0, h = 0;
    if (!ttf || TtfLibrary::Loaded().SizeUTF8(ttf, shown.c_str(), &w, &h) != 0) return -1;
    return static_cast<float>(w);
}

}  // namespace engine
