#include "IconArt.h"

namespace artgen {

void IconArt::addAll(std::vector<SpriteImage>&) {}

}  // namespace artgen
