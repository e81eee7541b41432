/*
 * Declares the static function that appends effect sprites to a list.
 */
#pragma once

#include <vector>

#include "AtlasPacker.h"

namespace artgen {

class EffectArt {
  public:
    static void addAll(std::vector<SpriteImage>& out);
};

}  // namespace artgen
