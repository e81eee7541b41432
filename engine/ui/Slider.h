#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A bar from 0 to 1: the fill rect stretches from the left edge to the value,
// the handle (if any) sits at the value. Dragging sets the value when
// `draggable` and interactable; progress bars leave dragging off.
class Slider : public Selectable {
  public:
    UiEvent<float> onValueChanged;
    bool draggable = false;

    Slider() { transition = Transition::None; }

    void fillRect(RectTransform* fill);
    void handleRect(RectTransform* handle);
    float value() const { return value_; }
    void value(float v);
    void SetValueWithoutNotify(float v);

    void OnUiPointerDown(const UiPointerEvent& e) override;
    void OnUiPointerDrag(const UiPointerEvent& e) override;

  private:
    void UpdateVisuals();
    void DragTo(Vec2 screen);
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
    float value_ = 0;
};

}  // namespace engine
