#pragma once
#include <SDL_ttf.h>

#include <string>
#include <vector>

namespace engine {

// Chooses the size a best-fit label is drawn at, in the order a reader minds least:
// 1. the largest size down to kSmallestShare of the font size at which the text fits with every
//    word whole;
// 2. below that, the largest size (not under the label's minimum) at which it fits once its
//    glyphs are narrowed to no less than kNarrowest of their width;
// 3. at the minimum size, words broken between characters, narrowed as far as needed.
// So a long word in a button ("FANTÁSTICO!") stays on one line inside it, and a tight caption
// ("Напоминания") stays readable instead of shrinking to a speck.
class TextFit {
  public:
    static constexpr float kSmallestShare = 0.8f;
    static constexpr float kNarrowest = 0.75f;

    struct Request {
        std::string font;
        bool syntheticBold = false;
        int pixelSize = 0;  // the label's font size in pixels
        int minPixelSize = 1;
        int wrapPx = 0;  // 0: no wrapping
        int boxWidthPx = 0;
        int boxHeightPx = 0;
        float lineSpacing = 1;
    };
    struct Result {
        TTF_Font* font = nullptr;  // null when the font cannot be opened
        int pixelSize = 0;
        std::vector<std::string> lines;
        float squeeze = 1;  // horizontal scale the block is drawn at
        bool wordsBroken = false;
    };

    static Result Fit(const std::string& text, const Request& request);
    // The text at `pixelSize` with wrapping only: what a label without best fit shows.
    static Result AtSize(const std::string& text, const Request& request, int pixelSize, bool breakWords);
};

}  // namespace engine
