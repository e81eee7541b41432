#pragma once
#include "engine/core/Component.h"

namespace engine {

// What a layout group should make of one child: the size it asks for when the
// group controls its size (negative: none, read as 0), or no place at all.
class LayoutElement : public Component {
  public:
    float preferredWidth = -1;
    float preferredHeight = -1;
    bool ignoreLayout = false;
};

}  // namespace engine
