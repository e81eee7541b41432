#pragma once
#include "engine/core/Math.h"

namespace engine {

class ColorTweenable {
public:
    virtual ~ColorTweenable() = default;
    virtual Color tweenColor() const = 0;
    virtual void tweenColor(Color) = 0;
};

}  // namespace engine
