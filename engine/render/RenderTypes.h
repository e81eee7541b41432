#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;  // logical pixels, origin top-left, y down
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
};

// A texture made by one render context; only that context can draw or free it.
using TextureId = uint32_t;
constexpr TextureId kNoTexture = 0;

struct Rgba8 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

inline uint8_t ToByte(float v) {
    return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f);
}
inline Rgba8 ToRgba8(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// A corner of a coloured triangle. `uv` is in atlas pixels (the index's), so callers never need
// to know how large a context uploaded the atlas.
struct Vertex {
    Vec2 position;  // logical pixels
    Rgba8 color;
    Vec2 uv;
};

// Straight (not premultiplied) 0xAARRGGBB pixels, rows packed without padding.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;
    bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace engine
