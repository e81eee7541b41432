#pragma once
#include "engine/core/Math.h"

namespace engine {

// Anything whose colour a tween may animate: sprite renderers, UI images, text
// labels and canvas groups (which expose their alpha as the colour's alpha).
class ColorTweenable {
  public:
    virtual ~ColorTweenable() = default;
    virtual Color tweenColor() const = 0;
    virtual void tweenColor(Color color) = 0;
};

}  // namespace engine
