#include "EffectArt.h"

namespace artgen {

void EffectArt::addAll(std::vector<SpriteImage>&) {}

}  // namespace artgen
