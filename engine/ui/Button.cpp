/*
 * Passes a pointer click on to onClick unless the button is disabled or not interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnUiPointerClick(const UiPointerEvent&) {
    if (IsInteractable() && isActiveAndEnabled()) onClick.Invoke();
}

}  // namespace engine
