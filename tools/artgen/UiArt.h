/*
 * Declares the single entry point that appends the interface sprites to a list.
 */
#pragma once

#include <vector>

#include "AtlasPacker.h"

namespace artgen {

class UiArt {
  public:
    static void addAll(std::vector<SpriteImage>& out);
};

}  // namespace artgen
