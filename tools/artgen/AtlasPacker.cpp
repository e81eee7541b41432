/*
 * Packs sprites into as few pages as its greedy order manages and writes each page as a PNG, plus
 * one JSON index. The work runs in two passes: layout() assigns every sprite a page and position
 * using one Skyline per page, then write() creates canvases of the resulting sizes and blits the
 * sprites into them. Placements refer to sprites by index, so the sprite list must not change
 * between the passes. Padding is added during layout and filled with pixels during blit, and both
 * must use the same amount.
 */
#include "AtlasPacker.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <numeric>
#include <sstream>
#include <stdexcept>

namespace artgen {

namespace {
// Rounds a non-negative value up to a multiple of step: with step 16, 33 becomes 48 and 32 stays
// 32.
int roundUp(int v, int step) {
    return (v + step - 1) / step * step;
}
}  // namespace

namespace {

// Bottom-left skyline: the page's filled area is a run of horizontal segments; each sprite goes
// where its top edge ends lowest.
class Skyline {
  public:
    explicit Skyline(int size) : size_(size), segments_{{0, 0, size}} {}

    // Tries the left end of each segment and keeps the lowest resting height; the strict
    // comparison lets the leftmost win a tie. On a page 10 wide, a 4x5 sprite goes to (0,0) and
    // leaves segments at height 5 (x 0 to 4) and 0 (x 4 to 10), so a 3x2 sprite then goes to
    // (4,0). Returns false, with the skyline and outputs untouched, when nothing fits.
    bool place(int w, int h, int& outX, int& outY) {
        int bestY = size_ + 1, bestX = 0;
        size_t bestIndex = segments_.size();
        for (size_t i = 0; i < segments_.size(); ++i) {
            int x = segments_[i].x;
            // Segments run left to right, so once one start is too far right, all later ones are
            // too.
            if (x + w > size_) break;
            int y = 0, covered = 0;
            // A sprite may span several segments and rests on the highest of them; space under it
            // above the lower ones is lost.
            for (size_t j = i; j < segments_.size() && covered < w; ++j) {
                y = std::max(y, segments_[j].y);
                covered = segments_[j].x + segments_[j].w - x;
            }
            if (y + h <= size_ && y < bestY) {
                bestY = y;
                bestX = x;
                bestIndex = i;
            }
        }
        if (bestIndex == segments_.size()) return false;
        insert(bestIndex, bestX, bestY + h, w);
        outX = bestX;
        outY = bestY;
        usedW_ = std::max(usedW_, bestX + w);
        usedH_ = std::max(usedH_, bestY + h);
        return true;
    }
    int usedWidth() const { return usedW_; }
    int usedHeight() const { return usedH_; }

  private:
    // A stretch of the skyline: everything below y is taken from x to x + w. The list stays sorted
    // by x and covers the full page width without gaps or overlaps, which place() relies on.
    struct Segment {
        int x, y, w;
    };

    // Adds the new top edge, then removes what it covers. Inserting x 0, y 5, w 4 over a single
    // floor segment of width 10 trims the floor to x 4, w 6.
    void insert(size_t index, int x, int y, int w) {
        segments_.insert(segments_.begin() + index, Segment{x, y, w});
        int end = x + w;
        for (size_t j = index + 1; j < segments_.size();) {
            Segment& s = segments_[j];
            if (s.x >= end) break;
            int shrink = end - s.x;
            if (shrink >= s.w) {
                // Fully covered. The next segment moves into slot j, so j must not advance.
                segments_.erase(segments_.begin() + j);
                continue;
            }
            s.x += shrink;
            s.w -= shrink;
            break;
        }
        // Joins neighbours of equal height. The index stays put after a join, so a run of three or
        // more collapses into one.
        for (size_t j = 0; j + 1 < segments_.size();) {
            if (segments_[j].y == segments_[j + 1].y) {
                segments_[j].w += segments_[j + 1].w;
                segments_.erase(segments_.begin() + j + 1);
            } else {
                ++j;
            }
        }
    }

    int size_;
    std::vector<Segment> segments_;
    int usedW_ = 0, usedH_ = 0;
};

}  // namespace

// Sorts indices rather than the sprites themselves. Ties in height and width are settled by name,
// so the result does not depend on the order in which distinctly named sprites were added.
std::vector<AtlasPacker::Placement> AtlasPacker::layout(std::vector<std::pair<int, int>>& pageSizes) const {
    std::vector<size_t> order(sprites_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const Canvas& ia = sprites_[a].image;
        const Canvas& ib = sprites_[b].image;
        if (ia.height() != ib.height()) return ia.height() > ib.height();
        if (ia.width() != ib.width()) return ia.width() > ib.width();
        return sprites_[a].name < sprites_[b].name;
    });

    std::vector<Placement> placements;
    std::vector<Skyline> pages;
    for (size_t i : order) {
        int cw = sprites_[i].image.width() + 2 * padding_;
        int ch = sprites_[i].image.height() + 2 * padding_;
        // Checked before placing, because a sprite that fits the page limit is certain to fit an
        // empty page; the placement on a new page below therefore needs no result check.
        if (cw > maxSize_ || ch > maxSize_) throw std::runtime_error("sprite too large: " + sprites_[i].name);
        int x = 0, y = 0;
        size_t page = 0;
        // Earlier pages are tried first so small sprites fill the gaps the big ones left.
        while (page < pages.size() && !pages[page].place(cw, ch, x, y)) ++page;
        if (page == pages.size()) {
            pages.emplace_back(maxSize_);
            pages.back().place(cw, ch, x, y);
        }
        // The stored position is the image's own corner, inside the padding, which is also what
        // the index reports.
        placements.push_back({i, int(page), x + padding_, y + padding_});
    }
    pageSizes.clear();
    for (const Skyline& page : pages) {
        pageSizes.emplace_back(roundUp(page.usedWidth(), 16), roundUp(page.usedHeight(), 16));
    }
    return placements;
}

// Copies raw 32-bit pixels instead of drawing through cairo, so values arrive unblended. Cairo
// needs the flush before its memory is touched directly and the dirty mark afterwards.
void AtlasPacker::blit(Canvas& page, const Canvas& image, int x, int y) const {
    cairo_surface_flush(image.surface());
    cairo_surface_flush(page.surface());
    const int srcStride = cairo_image_surface_get_stride(image.surface());
    const int dstStride = cairo_image_surface_get_stride(page.surface());
    const unsigned char* src = cairo_image_surface_get_data(image.surface());
    unsigned char* dst = cairo_image_surface_get_data(page.surface());
    const int w = image.width(), h = image.height(), p = padding_;
    auto pixel = [&](int px, int py) -> uint32_t* {
        return reinterpret_cast<uint32_t*>(dst + py * dstStride) + px;
    };
    for (int row = -p; row < h + p; ++row) {
        // Clamping repeats the border pixels: with height 10 and padding 2, rows -2 and -1 read
        // row 0, and rows 10 and 11 read row 9.
        int sy = std::clamp(row, 0, h - 1);
        const uint32_t* srcRow = reinterpret_cast<const uint32_t*>(src + sy * srcStride);
        for (int col = -p; col < w + p; ++col) {
            *pixel(x + col, y + row) = srcRow[std::clamp(col, 0, w - 1)];
        }
    }
    cairo_surface_mark_dirty(page.surface());
}

// The index is built in memory and written last, so a page that fails to write throws before
// atlas.json is touched. The directory must already exist. With no sprites, an index with an empty
// atlas list is still written.
std::vector<AtlasSummary> AtlasPacker::write(const std::string& dir) {
    std::vector<std::pair<int, int>> pageSizes;
    std::vector<Placement> placements = layout(pageSizes);
    std::vector<AtlasSummary> summaries;
    std::ostringstream json;
    json << "{\"atlases\":[";
    for (size_t pageIndex = 0; pageIndex < pageSizes.size(); ++pageIndex) {
        auto [pw, ph] = pageSizes[pageIndex];
        Canvas page(pw, ph);
        AtlasSummary summary{"atlas" + std::to_string(pageIndex) + ".png", pw, ph, 0};
        json << (pageIndex ? "," : "") << "\n{\"image\":\"" << summary.image << "\",\"width\":" << pw
             << ",\"height\":" << ph << ",\"sprites\":[";
        // Sprites are listed by name so the index reads and diffs well.
        std::vector<const Placement*> onPage;
        for (const Placement& pl : placements)
            if (pl.page == int(pageIndex)) onPage.push_back(&pl);
        std::sort(onPage.begin(), onPage.end(),
                  [&](auto* a, auto* b) { return sprites_[a->sprite].name < sprites_[b->sprite].name; });
        for (const Placement* pl : onPage) {
            const SpriteImage& s = sprites_[pl->sprite];
            blit(page, s.image, pl->x, pl->y);
            // The running sprite count also tells whether a separating comma is needed.
            json << (summary.sprites ? "," : "") << "\n {\"name\":\"" << s.name << "\",\"x\":" << pl->x
                 << ",\"y\":" << pl->y << ",\"w\":" << s.image.width() << ",\"h\":" << s.image.height()
                 << ",\"pivotX\":0.5,\"pivotY\":0.5,\"ppu\":" << s.ppu << "}";
            ++summary.sprites;
        }
        json << "]}";
        if (!page.writePng(dir + "/" + summary.image))
            throw std::runtime_error("cannot write " + summary.image);
        summaries.push_back(summary);
    }
    json << "\n]}\n";
    std::ofstream out(dir + "/atlas.json", std::ios::binary);
    out << json.str();
    if (!out) throw std::runtime_error("cannot write atlas.json");
    return summaries;
}

}  // namespace artgen
