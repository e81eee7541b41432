/*
 * Holds a value clamped to 0..1 and shows it through the anchors of the fill and the handle. A
 * press or drag is mapped into the slider's own rect and goes through the notifying setter, as a
 * change from code does.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::fillRect(RectTransform* fill) {
    fill_ = fill;
    UpdateVisuals();
}

void Slider::handleRect(RectTransform* handle) {
    handle_ = handle;
    UpdateVisuals();
}

void Slider::value(float v) {
    v = Clamp01(v);
    // Compared after clamping: a drag at 1.3 and then 1.5 gives 1 both times and notifies once.
    if (v == value_) return;
    SetValueWithoutNotify(v);
    onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp01(v);
    UpdateVisuals();
}

// Drives the anchors, so the fill and handle follow the slider's size at every layout.
void Slider::UpdateVisuals() {
    if (RectTransform* fill = fill_.get()) {
        fill->SetAnchors({0, 0}, {value_, 1});
    }
    if (RectTransform* handle = handle_.get()) {
        handle->SetAnchors({value_, 0}, {value_, 1});
    }
}

void Slider::DragTo(Vec2 screen) {
    if (!draggable || !IsInteractable()) return;
    RectTransform* rt = GetComponent<RectTransform>();
    Vec2 local;
    if (!rt || !rt->ScreenToLocal(screen, local) || rt->size().x <= 0) return;
    RectF r = rt->localRect();
    // With r.x = -100 and r.w = 200, a local x of 50 gives 0.75.
    value((local.x - r.x) / r.w);
}

void Slider::OnUiPointerDown(const UiPointerEvent& e) {
    Selectable::OnUiPointerDown(e);
    DragTo(e.position);
}

void Slider::OnUiPointerDrag(const UiPointerEvent& e) {
    Selectable::OnUiPointerDrag(e);
    DragTo(e.position);
}

}  // namespace engine
