/*
 * Derives a control's look from its own flag, the canvas groups above it and the pointer. The
 * pointer handlers record whether a press is held and whether the pointer is inside, state()
 * combines these, and ApplyState pushes the result to the target graphic. The state is computed
 * afresh on each call, and LateUpdate repeats the call, so a change in a group above shows without
 * any notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Selectable::targetGraphic(Graphic* graphic) {
    target_ = graphic;
    ApplyState();
}

Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = target_.get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::interactable(bool value) {
    interactable_ = value;
    // Ends the press, so enabling the control again does not bring back the pressed look.
    if (!value) held_ = false;
    ApplyState();
}

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    for (const Transform* t = transform(); t; t = t->parent()) {
        CanvasGroup* group = t->gameObject()->GetComponent<CanvasGroup>();
        if (!group) continue;
        if (!group->interactable) return false;
        // This group's own flag has already counted; only the groups further up are skipped.
        if (group->ignoreParentGroups) break;
    }
    return true;
}

Selectable::State Selectable::state() const {
    if (!IsInteractable()) return State::Disabled;
    // Dragging off a held control shows it as normal, and dragging back shows it as pressed again.
    return held_ && pointerInside_ ? State::Pressed : State::Normal;
}

void Selectable::ApplyState() {
    Graphic* g = targetGraphic();
    if (!g) return;
    State s = state();
    if (transition == Transition::ColorTint) {
        g->stateTint = s == State::Pressed    ? pressedColor
                       : s == State::Disabled ? disabledColor
                                              : normalColor;
    } else if (transition == Transition::SpriteSwap) {
        // Graphics that are not images have no sprite to swap and stay as they are.
        if (auto* image = dynamic_cast<Image*>(g))
            image->overrideSprite(s == State::Pressed    ? pressedSprite
                                  : s == State::Disabled ? disabledSprite
                                                         : Sprite{});
    }
}

bool Selectable::ContainsPoint(Vec2 screen) const {
    RectTransform* rt = GetComponent<RectTransform>();
    return rt && rt->ContainsScreenPoint(screen);
}

void Selectable::OnUiPointerDown(const UiPointerEvent& e) {
    // A press that starts while the control is disabled is not held, even if it becomes enabled
    // before release.
    held_ = IsInteractable();
    pointerInside_ = ContainsPoint(e.position);
    ApplyState();
}

void Selectable::OnUiPointerDrag(const UiPointerEvent& e) {
    pointerInside_ = ContainsPoint(e.position);
    ApplyState();
}

void Selectable::OnUiPointerUp(const UiPointerEvent&) {
    held_ = false;
    ApplyState();
}

}  // namespace engine
