/*
 * Keeps one scroll offset and writes it into the content's anchoredPosition.y. Pointer and wheel
 * events choose the mode: dragging sets the offset directly, while a glide or an eased wheel step
 * is advanced by Update through Settle. A press cancels both motions, and wheel input is ignored
 * during a drag. Culling compares the children's edges with the window that starts at the offset
 * and is as tall as the viewport.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr float kStopSpeed = 8;       // pixels a second: slower than this the glide ends
constexpr float kCloseEnough = 0.5f;  // pixels from a target that count as there

}  // namespace

float ScrollRect::maxOffset() const {
    auto* viewport = gameObject()->GetComponent<RectTransform>();
    if (!content || !viewport) return 0;
    // Never below 0, which also keeps the bounds in Clamped in the order std::clamp requires.
    return std::max(0.0f, content->size().y - viewport->size().y);
}

float ScrollRect::Clamped(float value) const {
    return std::clamp(value, 0.0f, maxOffset());
}

void ScrollRect::SetOffset(float value) {
    offset_ = Clamped(value);
    target_ = offset_;
    velocity_ = 0;
    gliding_ = easing_ = false;
    Apply();
    Cull();
}

void ScrollRect::Apply() {
    if (content) content->anchoredPosition({content->anchoredPosition().x, offset_});
}

void ScrollRect::LateUpdate() {
    Cull();
}

// Distances are from the content's top edge downwards, where the offset is measured too.
bool ScrollRect::Span(const RectTransform& child, float& top, float& bottom) const {
    // With stretched vertical anchors the height would not be sizeDelta.y alone, so such children
    // are left out of culling and ScrollIntoView.
    if (!content || child.anchorMin().y != child.anchorMax().y) return false;
    const float height = content->sizeDelta().y, h = child.sizeDelta().y;
    // Flips y-up layout values into distances from the top. In content 1000 high, a child 100 high
    // anchored at the top with a centred pivot and position -150 has its centre at 150, so it
    // spans 100 to 200.
    const float centre =
        height - (child.anchorMin().y * height + child.anchoredPosition().y + (0.5f - child.pivot().y) * h);
    top = centre - h / 2;
    bottom = centre + h / 2;
    return true;
}

void ScrollRect::Cull() {
    auto* viewport = gameObject()->GetComponent<RectTransform>();
    if (!cullContent || !content || !viewport) return;
    const float from = offset_, to = offset_ + viewport->size().y;
    for (Transform* child : content->transform()->children()) {
        auto* rect = child->gameObject()->GetComponent<RectTransform>();
        float top = 0, bottom = 0;
        if (!rect || !Span(*rect, top, bottom)) continue;
        // Touching an edge does not count as showing: at offset 100, a row from 60 to 100 is
        // hidden and one from 90 to 130 shows.
        const bool shows = bottom > from && top < to;
        // While culling is on, this decides activeSelf for the rows it covers: one switched off
        // elsewhere comes back if it lies in view.
        if (child->gameObject()->activeSelf() != shows) child->gameObject()->SetActive(shows);
    }
}

void ScrollRect::ScrollIntoView(const RectTransform& child) {
    auto* viewport = gameObject()->GetComponent<RectTransform>();
    float top = 0, bottom = 0;
    if (!viewport || !Span(child, top, bottom)) return;
    // This test comes first, so a child taller than the viewport that reaches past its lower edge
    // is aligned by its bottom.
    if (bottom > offset_ + viewport->size().y)
        SetOffset(bottom - viewport->size().y);
    else if (top < offset_)
        SetOffset(top);
}

void ScrollRect::OnUiPointerDown(const UiPointerEvent&) {
    dragging_ = true;
    gliding_ = easing_ = false;
    pressOffset_ = lastDragOffset_ = offset_;
    velocity_ = 0;
}

void ScrollRect::OnUiPointerDrag(const UiPointerEvent& e) {
    if (!dragging_) return;
    // Screen y grows downwards: a finger moving up pushes the list up.
    float wanted = pressOffset_ + (e.pressPosition.y - e.position.y);
    const float inside = Clamped(wanted);
    // Only the part beyond an end is halved: with a maximum of 500, a wanted 560 gives 530, and a
    // wanted -40 gives -20.
    offset_ = inside + (wanted - inside) * 0.5f;
    Apply();
}

void ScrollRect::OnUiPointerUp(const UiPointerEvent& e) {
    OnUiPointerDrag(e);
    dragging_ = false;
    // Set even without any speed, so that a list released past an end still springs back;
    // otherwise Settle clears it on its next step.
    gliding_ = true;
}

void ScrollRect::OnUiScroll(Vec2, float notches) {
    if (dragging_) return;
    // Notches that arrive during the easing add up from the target: two notches of -1 from offset
    // 0 aim at 240, not at 120 plus the distance covered so far.
    const float from = easing_ ? target_ : offset_;
    target_ = Clamped(from - notches * wheelStep);
    gliding_ = false;
    velocity_ = 0;
    easing_ = true;
}

void ScrollRect::Update() {
    const float dt = Time::unscaledDeltaTime();
    // A zero step would divide by zero in the drag speed.
    if (dt <= 0) return;
    if (dragging_) {
        // The glide after the release keeps the finger's last speed, smoothed over a few frames.
        const float speed = (offset_ - lastDragOffset_) / dt;
        velocity_ = velocity_ * 0.5f + speed * 0.5f;
        lastDragOffset_ = offset_;
        return;
    }
    Settle(dt);
}

void ScrollRect::Settle(float dt) {
    // Makes the easing independent of frame rate: with a half-life of 0.05, a step of 0.05 covers
    // half the distance and one of 0.1 covers three quarters.
    const float ease = 1 - std::pow(0.5f, dt / settleHalfLife);
    if (easing_) {
        offset_ += (target_ - offset_) * ease;
        if (std::fabs(target_ - offset_) < kCloseEnough) {
            offset_ = target_;
            easing_ = false;
        }
        Apply();
        return;
    }
    if (!gliding_) return;
    const float inside = Clamped(offset_);
    if (inside != offset_) {
        // Past an end: spring back and forget the glide.
        velocity_ = 0;
        offset_ += (inside - offset_) * ease;
        if (std::fabs(inside - offset_) < kCloseEnough) offset_ = inside;
    } else {
        // This step may carry the offset past an end; the next call then takes the spring-back
        // branch.
        offset_ += velocity_ * dt;
        velocity_ *= std::pow(decelerationRate, dt);
        if (std::fabs(velocity_) < kStopSpeed) velocity_ = 0;
    }
    // Keeps the motion going while there is speed left or the offset is still outside the ends.
    gliding_ = velocity_ != 0 || Clamped(offset_) != offset_;
    Apply();
}

}  // namespace engine
