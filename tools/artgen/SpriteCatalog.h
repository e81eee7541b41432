#pragma once

#include <vector>

#include "AtlasPacker.h"

namespace artgen {

// Every sprite the game loads, under the names the game asks for.
class SpriteCatalog {
  public:
    static std::vector<SpriteImage> build();
};

}  // namespace artgen
