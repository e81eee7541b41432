/*
 * Breaks UTF-8 text into lines, measures them and draws them into one white surface whose alpha
 * holds the glyph shapes. The lines from BreakLines go to Measure and to the render calls, which
 * lay them out with the same measurements, so text and outline line up. The caller owns a rendered
 * surface until TakePixels copies it into an image and frees it. The only state kept between calls
 * is a count of the blocks composed.
 */
#include "engine/render/sdl/TextRasterizer.h"

#include <algorithm>
#include <cstring>

#include "engine/render/sdl/FontLibrary.h"
#include "engine/render/sdl/TtfLibrary.h"

namespace engine {
namespace {

// Raised at the start of ComposeBlock, so blocks that come out empty are counted too.
int g_rasterizations = 0;

// Gives 0 for empty text and also when measuring fails, so such text counts as fitting any width.
int WidthOf(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TtfLibrary::Loaded().SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Reads the length from the first byte: 0xE4 gives 3. A stray continuation byte gives 1, so loops
// over malformed text still move forward.
size_t CodePointLength(unsigned char c) {
    return c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
}

// Break units: a space, one CJK character, or a run of anything else (a word).
std::vector<std::string> Units(std::string_view text) {
    std::vector<std::string> units;
    std::string word;
    auto flush = [&] {
        // A moved-from string has no defined content, hence the clear that follows.
        if (!word.empty()) units.push_back(std::move(word));
        word.clear();
    };
    for (size_t i = 0; i < text.size();) {
        // A sequence cut off by the end of the text is shortened, so the index cannot run past it.
        size_t n = std::min(CodePointLength(static_cast<unsigned char>(text[i])), text.size() - i);
        std::string_view cp = text.substr(i, n);
        i += n;
        // A space is a unit of its own, so "go to" gives "go", " " and "to", and the wrapping can
        // drop the space at a break.
        if (cp == " " || FontLibrary::ContainsCjk(cp)) {
            flush();
            units.emplace_back(cp);
        } else {
            word += cp;
        }
    }
    flush();
    return units;
}

void TrimTrailingSpaces(std::string& s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
}

// Fills each line greedily, adding units while the line stays within `wrap` pixels. Lines are
// appended to `out`, after those of earlier paragraphs.
void WrapParagraph(TTF_Font* font, std::string_view paragraph, int wrap, bool breakWords,
                   std::vector<std::string>& out) {
    std::string line;
    auto pushLine = [&] {
        TrimTrailingSpaces(line);
        out.push_back(std::move(line));
        line.clear();
    };
    for (std::string& unit : Units(paragraph)) {
        if (line.empty() && unit == " ") continue;
        // The first unit is taken whatever its width; otherwise a word that is too wide would
        // leave an empty line before it.
        if (line.empty() || WidthOf(font, line + unit) <= wrap) {
            line += unit;
        } else {
            pushLine();
            // A space that no longer fits is swallowed by the break.
            if (unit != " ") line = unit;
        }
        // A word wider than the whole line is cut between characters.
        while (breakWords && WidthOf(font, line) > wrap &&
               line.size() > CodePointLength(static_cast<unsigned char>(line[0]))) {
            // Finds the longest start of the line that fits, in whole characters and with at least
            // one, so every pass makes progress. With characters 20 wide and a wrap of 50, "abcde"
            // gives "ab" and "cd", and "e" stays in the line for the next unit to join.
            size_t cut = 0;
            for (size_t i = 0; i < line.size();) {
                size_t n = CodePointLength(static_cast<unsigned char>(line[i]));
                if (i > 0 && WidthOf(font, line.substr(0, i + n)) > wrap) break;
                i += n;
                cut = i;
            }
            if (cut == 0 || cut >= line.size()) break;
            out.push_back(line.substr(0, cut));
            line = line.substr(cut);
        }
    }
    // Pushed even when empty, so a blank paragraph still takes up a line.
    pushLine();
}

}  // namespace

std::vector<std::string> TextRasterizer::BreakLines(TTF_Font* font, std::string_view text, int wrapWidthPx,
                                                    bool breakWords) {
    std::vector<std::string> lines;
    size_t start = 0;
    // Each '\n' ends a paragraph: "a\n\nb" gives three lines with an empty one in the middle, and
    // empty text gives one empty line.
    while (true) {
        size_t end = text.find('\n', start);
        std::string_view paragraph =
            text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        if (wrapWidthPx > 0 && font)
            WrapParagraph(font, paragraph, wrapWidthPx, breakWords, lines);
        else
            lines.emplace_back(paragraph);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

SDL_Point TextRasterizer::Measure(TTF_Font* font, const std::vector<std::string>& lines, float lineSpacing) {
    int width = 0;
    for (const std::string& line : lines) width = std::max(width, WidthOf(font, line));
    // At least one pixel, so lines move down even with a tiny or negative spacing.
    int step = std::max(1, static_cast<int>(TtfLibrary::Loaded().FontLineSkip(font) * lineSpacing + 0.5f));
    // The last line counts with its full font height, not the step. Three lines with a step of 24
    // and a height of 22 take 2 * 24 + 22 = 70.
    int height =
        lines.empty() ? 0 : step * static_cast<int>(lines.size() - 1) + TtfLibrary::Loaded().FontHeight(font);
    return {width, height};
}

namespace {

// A transparent white block with each line's glyphs copied in, `font` measuring where they go
// and `glyphs` drawing them `margin` pixels larger on every side.
SDL_Surface* ComposeBlock(TTF_Font* font, TTF_Font* glyphs, int margin, const std::vector<std::string>& lines,
                          TextRasterizer::Align align, float lineSpacing) {
    ++g_rasterizations;
    SDL_Point size = TextRasterizer::Measure(font, lines, lineSpacing);
    // Lines that are all empty have no width and end here.
    if (size.x <= 0 || size.y <= 0) return nullptr;
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, size.x + 2 * margin, size.y + 2 * margin, 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!block) return nullptr;
    // White even where transparent, so scaling the picture does not pull dark colour into the
    // glyph edges.
    SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
    // Must stay the same formula as in Measure, which sized the block; a larger step would push
    // the last lines out of it.
    int step = std::max(1, static_cast<int>(TtfLibrary::Loaded().FontLineSkip(font) * lineSpacing + 0.5f));
    int y = 0;
    for (const std::string& line : lines) {
        if (!line.empty()) {
            if (SDL_Surface* drawn = TtfLibrary::Loaded().RenderUTF8_Blended(glyphs, line.c_str(),
                                                                             SDL_Color{255, 255, 255, 255})) {
                const int width = WidthOf(font, line);
                int x = align == TextRasterizer::Align::Left     ? 0
                        : align == TextRasterizer::Align::Center ? (size.x - width) / 2
                                                                 : size.x - width;
                SDL_Rect dst{x, y, drawn->w, drawn->h};
                // Copy, not blend: the block is transparent white, so the glyph alpha is what counts.
                SDL_SetSurfaceBlendMode(drawn, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(drawn, nullptr, block, &dst);
                SDL_FreeSurface(drawn);
            }
        }
        // Advances for empty or failed lines too, so the lines below keep their places.
        y += step;
    }
    return block;
}

}  // namespace

SDL_Surface* TextRasterizer::Render(TTF_Font* font, const std::vector<std::string>& lines, Align align,
                                    float lineSpacing) {
    return ComposeBlock(font, font, 0, lines, align, lineSpacing);
}

SDL_Surface* TextRasterizer::RenderOutline(TTF_Font* font, TTF_Font* outlined, int outlinePx,
                                           const std::vector<std::string>& lines, Align align,
                                           float lineSpacing) {
    if (!outlined) return nullptr;
    return ComposeBlock(font, outlined, outlinePx, lines, align, lineSpacing);
}

// Takes over the surface and frees it in every case. A null surface or a format other than
// ARGB8888 gives an empty image.
PixelImage TextRasterizer::TakePixels(SDL_Surface* surface) {
    PixelImage image;
    if (!surface) return image;
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
        image.width = surface->w;
        image.height = surface->h;
        image.argb.resize(static_cast<size_t>(image.width) * image.height);
        const auto* bytes = static_cast<const uint8_t*>(surface->pixels);
        // Copied row by row, since a surface's pitch may be larger than width * 4 while the image
        // has no gaps between rows.
        for (int y = 0; y < image.height; ++y)
            std::memcpy(&image.argb[static_cast<size_t>(y) * image.width], bytes + y * surface->pitch,
                        static_cast<size_t>(image.width) * 4);
    }
    SDL_FreeSurface(surface);
    return image;
}

int TextRasterizer::rasterizations() {
    return g_rasterizations;
}

}  // namespace engine
