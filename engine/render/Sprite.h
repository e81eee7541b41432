#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {

// A picture cut from a texture atlas. Sizes are in atlas pixels; `ppu` says
// how many of them make one world unit, `pivot` is the anchor (0..1, y up).
struct Sprite {
    std::string name;
    int atlas = -1;  // index into Resources' atlases
    int x = 0, y = 0, w = 0, h = 0;
    Vec2 pivot{0.5f, 0.5f};
    float ppu = 100;
    // Nine-slice borders in atlas pixels (left, bottom, right, top); zero for none.
    float border[4] = {0, 0, 0, 0};

    bool valid() const { return atlas >= 0 && w > 0 && h > 0; }
    Vec2 worldSize() const { return {w / ppu, h / ppu}; }
};

}  // namespace engine
