/*
 * Declares the entry point that appends the icon sprites to a list.
 */
#pragma once

#include <vector>

#include "AtlasPacker.h"

namespace artgen {

class IconArt {
  public:
    static void addAll(std::vector<SpriteImage>& out);
};

}  // namespace artgen
