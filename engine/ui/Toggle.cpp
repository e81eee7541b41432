/*
 * Flips a flag on click and shows or hides the check mark to match; listeners run after both are
 * updated, and setting the value it already has does nothing.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"

namespace engine {

void Toggle::graphic(GameObject* checkMark) {
    graphic_ = checkMark;
    ShowGraphic();
}

void Toggle::isOn(bool value) {
    if (value == isOn_) return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (GameObject* g = graphic_.get()) g->SetActive(isOn_);
}

void Toggle::OnUiPointerClick(const UiPointerEvent&) {
    if (IsInteractable() && isActiveAndEnabled()) isOn(!isOn_);
}

}  // namespace engine
