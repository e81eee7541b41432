#pragma once
#include "engine/core/Component.h"
#include "engine/tween/ColorTweenable.h"

namespace engine {

// Fades and gates a whole subtree. `alpha` multiplies the drawing of every
// graphic below; `interactable` off greys out buttons below; `blocksRaycasts`
// off, or an effective alpha of 0, lets the pointer through to whatever is
// behind (a faded-out popup never swallows a tap). Colour tweens drive alpha.
class CanvasGroup : public Component, public ColorTweenable {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Start afresh instead of inheriting the groups above.
    bool ignoreParentGroups = false;

    Color tweenColor() const override { return {1, 1, 1, alpha}; }
    void tweenColor(Color c) override { alpha = Clamp01(c.a); }
};

}  // namespace engine
