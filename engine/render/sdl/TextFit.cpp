/*
 * Searches downward through pixel sizes for a label's text, laying it out afresh at each candidate
 * because line breaks and block size depend on the font size. Fit runs one pass at full glyph
 * width, a second that allows narrowing, and finally breaks words at the minimum size. A result
 * whose font is null stops the search and goes back to the caller without lines.
 */
#include "engine/render/sdl/TextFit.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sdl/FontLibrary.h"
#include "engine/render/sdl/TextRasterizer.h"

namespace engine {
namespace {

SDL_Point BlockSize(const TextFit::Result& r, float lineSpacing) {
    return r.font ? TextRasterizer::Measure(r.font, r.lines, lineSpacing) : SDL_Point{0, 0};
}

// Fits when the block is no taller than the box and, narrowed to `narrowest`, no wider.
bool Fits(const TextFit::Result& r, const TextFit::Request& request, float narrowest) {
    SDL_Point size = BlockSize(r, request.lineSpacing);
    return size.y <= request.boxHeightPx && size.x * narrowest <= request.boxWidthPx;
}

// The largest size in [lowest, highest] at which `fits` holds, or lowest when none does.
template <class Test>
TextFit::Result Largest(const std::string& text, const TextFit::Request& request, int highest, int lowest,
                        Test fits) {
    TextFit::Result r;
    for (int px = highest; px >= lowest; --px) {
        r = TextFit::AtSize(text, request, px, false);
        // A missing font also ends the loop, so callers test r.font before they trust the size.
        if (!r.font || fits(r)) break;
    }
    return r;
}

// Sets the exact scale that makes the block as wide as the box: 200 px of text in a 160 px box
// gives 0.8. Text that already fits keeps 1 and is never stretched.
void Narrow(TextFit::Result& r, const TextFit::Request& request) {
    SDL_Point size = BlockSize(r, request.lineSpacing);
    if (size.x > request.boxWidthPx && size.x > 0)
        r.squeeze = static_cast<float>(request.boxWidthPx) / static_cast<float>(size.x);
}

}  // namespace

TextFit::Result TextFit::AtSize(const std::string& text, const Request& request, int pixelSize,
                                bool breakWords) {
    Result r;
    r.pixelSize = pixelSize;
    r.font = FontLibrary::Get(request.font, pixelSize, request.syntheticBold);
    if (r.font) r.lines = TextRasterizer::BreakLines(r.font, text, request.wrapPx, breakWords);
    return r;
}

TextFit::Result TextFit::Fit(const std::string& text, const Request& request) {
    const int minPx = std::max(1, std::min(request.minPixelSize, request.pixelSize));
    // With a size of 40 and a minimum of 10 the first pass tries 40 down to 32 and the second 32
    // down to 10.
    const int floorPx = std::max(
        minPx, static_cast<int>(std::lround(static_cast<float>(request.pixelSize) * kSmallestShare)));
    Result r = Largest(text, request, request.pixelSize, floorPx,
                       [&](const Result& at) { return Fits(at, request, 1); });
    if (!r.font || Fits(r, request, 1)) return r;
    // Starts at floorPx again, since a size that failed at full width may pass once narrowed.
    r = Largest(text, request, floorPx, minPx,
                [&](const Result& at) { return Fits(at, request, kNarrowest); });
    if (r.font && !Fits(r, request, kNarrowest)) {
        r = AtSize(text, request, minPx, true);
        r.wordsBroken = true;
    }
    if (r.font) Narrow(r, request);
    return r;
}

}  // namespace engine
