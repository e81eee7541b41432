#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderContext.h"

namespace engine {

// The visible part of a radially filled image: a fan around the rectangle's
// centre that starts at the middle of the origin edge and sweeps `amount` of a
// full turn, following the rectangle's border (corners included, so edges stay straight).
class RadialFill {
  public:
    // Edge the sweep starts from (y up, as the layout data).
    enum Origin { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    // First point is the centre, then the border points in sweep order. Empty for amount <= 0.
    static std::vector<Vec2> Outline(const RectF& localRectYUp, float amount, int origin, bool clockwise);
};

}  // namespace engine
