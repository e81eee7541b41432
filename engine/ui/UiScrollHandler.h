#pragma once
#include "engine/core/Math.h"

namespace engine {

// Implemented by UI components that scroll: the mouse wheel over them, and drags that begin on a
// button inside them. A wheel notch goes to the nearest scroll handler on the object under the
// pointer or above it. A press on a button inside one stays the button's until the pointer has
// moved kDragThreshold pixels; then the nearest scroll handler above takes the press over (the
// button sees its release without a click) and receives that press's drags and release.
class UiScrollHandler {
  public:
    static constexpr float kDragThreshold = 10;

    virtual ~UiScrollHandler() = default;
    // `notches` > 0: the wheel turned away from the user (the list moves to its start).
    virtual void OnUiScroll(Vec2 screen, float notches) = 0;
};

}  // namespace engine
