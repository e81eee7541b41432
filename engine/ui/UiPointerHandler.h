#pragma once
#include "engine/core/Math.h"

namespace engine {

struct UiPointerEvent {
    Vec2 position;       // logical screen pixels, y down
    Vec2 pressPosition;  // where the press began
};

// Implemented by components that take the pointer on the UI (buttons, sliders,
// toggles, or a game screen's own component). A press on a raycast target goes
// to the nearest handler on its object or above it, which then receives the
// drags and the release of that press; the click follows the release only when
// the pointer is still over the handler.
class UiPointerHandler {
  public:
    virtual ~UiPointerHandler() = default;
    virtual void OnUiPointerDown(const UiPointerEvent&) {}
    virtual void OnUiPointerDrag(const UiPointerEvent&) {}
    virtual void OnUiPointerUp(const UiPointerEvent&) {}
    virtual void OnUiPointerClick(const UiPointerEvent&) {}
};

}  // namespace engine
