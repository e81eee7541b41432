#include "UiArt.h"

namespace artgen {

void UiArt::addAll(std::vector<SpriteImage>&) {}

}  // namespace artgen
