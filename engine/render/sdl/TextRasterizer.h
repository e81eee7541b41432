#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace engine {

// Turns text into a white, alpha-blended surface (labels tint it when drawing,
// so colour changes and shadows never need a new one). Lines break at '\n' and,
// with a wrap width, between words and between CJK characters.
class TextRasterizer {
  public:
    enum class Align { Left, Center, Right };

    // `breakWords` false keeps every word whole, even one wider than the wrap width.
    static std::vector<std::string> BreakLines(TTF_Font* font, std::string_view text, int wrapWidthPx,
                                               bool breakWords = true);
    // Width and height in pixels of the lines stacked at `lineSpacing`.
    static SDL_Point Measure(TTF_Font* font, const std::vector<std::string>& lines, float lineSpacing);
    // Null when nothing visible comes out. Every call counts as one rasterisation.
    static SDL_Surface* Render(TTF_Font* font, const std::vector<std::string>& lines, Align align,
                               float lineSpacing);

    // The outline of the block Render draws with `font`: `outlined` is the same font with an
    // outline of `outlinePx`; the picture is that much larger on every side.
    static SDL_Surface* RenderOutline(TTF_Font* font, TTF_Font* outlined, int outlinePx,
                                      const std::vector<std::string>& lines, Align align, float lineSpacing);

    // The surface's pixels for a render context to upload; frees the surface.
    static PixelImage TakePixels(SDL_Surface* surface);

    static int rasterizations();
};

}  // namespace engine
