#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Calls onClick when a press that began on it is released over it while it is interactable.
class Button : public Selectable {
  public:
    UiEvent<> onClick;

    void OnUiPointerClick(const UiPointerEvent& e) override;
};

}  // namespace engine
