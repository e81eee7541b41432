#pragma once
#include "engine/core/Math.h"

namespace engine {

// The portrait logical screen every layout is made for, and where it sits in
// the window (letterboxed). Screen coordinates are logical pixels with the
// origin at the top-left corner and y growing downwards.
class Screen {
  public:
    static constexpr int kLogicalWidth = 540;
    static constexpr int kLogicalHeight = 960;

    struct Letterbox {
        float x = 0, y = 0;  // window pixels of the logical screen's top-left corner
        float scale = 1;     // window pixels per logical pixel
    };

    static int width() { return kLogicalWidth; }
    static int height() { return kLogicalHeight; }

    // The window's drawable size in pixels (high-DPI aware).
    static void SetWindowPixels(int w, int h);
    static int windowPixelWidth();
    static int windowPixelHeight();
    static Letterbox letterbox();

    static Vec2 WindowToLogical(Vec2 windowPixels);
    static Vec2 LogicalToWindow(Vec2 logical);
    static bool Contains(Vec2 logical) {
        return logical.x >= 0 && logical.y >= 0 && logical.x < kLogicalWidth && logical.y < kLogicalHeight;
    }
};

}  // namespace engine
