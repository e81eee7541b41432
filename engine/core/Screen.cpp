/*
 * Maps points between the window and the fixed logical screen, which is scaled evenly and centred
 * in the window last given to SetWindowPixels.
 */
#include "engine/core/Screen.h"

#include <algorithm>

namespace engine {
namespace {
int g_windowW = Screen::kLogicalWidth;
int g_windowH = Screen::kLogicalHeight;
}  // namespace

void Screen::SetWindowPixels(int w, int h) {
    // At least one pixel, which keeps the scale above zero for the division in WindowToLogical.
    g_windowW = std::max(1, w);
    g_windowH = std::max(1, h);
}

int Screen::windowPixelWidth() {
    return g_windowW;
}
int Screen::windowPixelHeight() {
    return g_windowH;
}

Screen::Letterbox Screen::letterbox() {
    Letterbox lb;
    // A 1080x2400 window gives min(2, 2.5) = 2, so x is 0 and y is (2400 - 1920) * 0.5 = 240.
    lb.scale = std::min(static_cast<float>(g_windowW) / kLogicalWidth,
                        static_cast<float>(g_windowH) / kLogicalHeight);
    lb.x = (g_windowW - kLogicalWidth * lb.scale) * 0.5f;
    lb.y = (g_windowH - kLogicalHeight * lb.scale) * 0.5f;
    return lb;
}

Vec2 Screen::WindowToLogical(Vec2 p) {
    Letterbox lb = letterbox();
    return {(p.x - lb.x) / lb.scale, (p.y - lb.y) / lb.scale};
}

Vec2 Screen::LogicalToWindow(Vec2 p) {
    Letterbox lb = letterbox();
    return {p.x * lb.scale + lb.x, p.y * lb.scale + lb.y};
}

}  // namespace engine
