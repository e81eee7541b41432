#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children one under another, top to bottom.
class VerticalLayoutGroup : public LayoutGroup {
  public:
    VerticalLayoutGroup() : LayoutGroup(false) {}
};

}  // namespace engine
