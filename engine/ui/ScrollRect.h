#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiPointerHandler.h"
#include "engine/ui/UiScrollHandler.h"

namespace engine {

class RectTransform;

// A vertical list that scrolls inside its own rectangle (the viewport; give it a RectMask2D to cut
// the rows at its edges). `content` hangs from the viewport's top edge (anchor and pivot at the
// top) and is taller than the viewport; the offset is how far it is pushed up, 0 at the top.
//
// A drag moves the list with the finger (past either end it stretches at half speed); let go, it
// glides on and slows down, and springs back inside the ends. A wheel notch moves the list by
// `wheelStep` pixels, eased over a few frames rather than jumping. Motion runs on real time, so a
// faster game clock does not speed the list up.
class ScrollRect : public Component, public UiPointerHandler, public UiScrollHandler {
  public:
    Ref<RectTransform> content;
    float wheelStep = 120;
    // Share of the glide speed kept after one second.
    float decelerationRate = 0.1f;
    // Seconds to ease halfway to a wheel target or back inside an end.
    float settleHalfLife = 0.05f;
    // Deactivates the content's children (with point anchors) that lie wholly outside the frame,
    // so a long list costs only what shows of it; they come back as they scroll in.
    bool cullContent = false;

    float offset() const { return offset_; }
    // How far the content can be pushed up: its height less the viewport's, at least 0.
    float maxOffset() const;
    // Jumps to `value` (clamped), stopping any glide.
    void SetOffset(float value);
    bool moving() const { return dragging_ || gliding_ || easing_; }
    // Jumps the least distance that shows the whole of `child` (a child of the content).
    void ScrollIntoView(const RectTransform& child);

    void Update() override;
    void LateUpdate() override;
    void OnUiPointerDown(const UiPointerEvent& e) override;
    void OnUiPointerDrag(const UiPointerEvent& e) override;
    void OnUiPointerUp(const UiPointerEvent& e) override;
    void OnUiScroll(Vec2 screen, float notches) override;

  private:
    float Clamped(float value) const;
    void Apply();
    void Settle(float dt);
    void Cull();
    // `child`'s top and bottom edge in content space; false for a child without point anchors.
    bool Span(const RectTransform& child, float& top, float& bottom) const;

    float offset_ = 0;
    float pressOffset_ = 0;
    float lastDragOffset_ = 0;
    float velocity_ = 0;
    float target_ = 0;
    bool dragging_ = false;
    bool gliding_ = false;
    bool easing_ = false;
};

}  // namespace engine
