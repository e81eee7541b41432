#pragma once

#include <vector>

#include "AtlasPacker.h"

namespace artgen {

// The piece shop: a row plate per theme, the not-yet-buyable overlay, the lock, the discount tag
// and the two faces of the video offer's badge.
class ShopArt {
  public:
    static void addAll(std::vector<SpriteImage>& out);
};

}  // namespace artgen
