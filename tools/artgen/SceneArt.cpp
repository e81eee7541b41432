#include "SceneArt.h"

namespace artgen {

void SceneArt::addAll(std::vector<SpriteImage>&) {}

}  // namespace artgen
