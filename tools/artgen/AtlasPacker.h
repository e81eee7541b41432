#pragma once

#include <string>
#include <vector>

#include "Canvas.h"

namespace artgen {

struct SpriteImage {
    std::string name;
    Canvas image;
    int ppu = 200;
};

struct AtlasSummary {
    std::string image;
    int width = 0;
    int height = 0;
    int sprites = 0;
};

// Skyline packer: tallest sprites first, each at the lowest free spot, a new atlas when a page is full.
// Each sprite's edge pixels are extruded into its padding so stretched and filtered edges stay clean.
class AtlasPacker {
  public:
    explicit AtlasPacker(int maxSize = 2048, int padding = 2) : maxSize_(maxSize), padding_(padding) {}

    void add(SpriteImage sprite) { sprites_.push_back(std::move(sprite)); }
    // Writes atlasN.png and atlas.json into `dir`; throws std::runtime_error on failure.
    std::vector<AtlasSummary> write(const std::string& dir);

  private:
    struct Placement {
        size_t sprite;
        int page, x, y;
    };
    std::vector<Placement> layout(std::vector<std::pair<int, int>>& pageSizes) const;
    void blit(Canvas& page, const Canvas& image, int x, int y) const;

    int maxSize_;
    int padding_;
    std::vector<SpriteImage> sprites_;
};

}  // namespace artgen
