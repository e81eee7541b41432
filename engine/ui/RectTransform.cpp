/*
 * Turns anchors, pivot, offset and size into a computed size and a local-to-screen matrix, and
 * answers screen queries from them. Place is the layout step: it takes in any move of the
 * Transform, then sizes and positions the element in its parent and records the position it wrote,
 * against which the next move is measured. Screen queries rest on the matrix of the last
 * placement, so a changed anchor or offset shows in them only after layout.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/UiLayout.h"

namespace engine {

void RectTransform::SetPointAnchor(Vec2 anchor, Vec2 position, Vec2 size) {
    SetAnchors(anchor, anchor);
    anchoredPosition(position);
    sizeDelta(size);
}

// Uses the pivot as it is now, so set the pivot first. Margins of 10 left and 30 right with a
// centred pivot give sizeDelta.x -40 and anchoredPosition.x -10; in a parent 200 wide that is a
// width of 160 starting at 10.
void RectTransform::SetStretch(float left, float right, float top, float bottom) {
    SetAnchors({0, 0}, {1, 1});
    sizeDelta({-(left + right), -(top + bottom)});
    // The pivot sits inside the margins at its own fraction; the anchor reference is at that fraction of the
    // parent.
    anchoredPosition({left * (1 - pivot_.x) - right * pivot_.x, bottom * (1 - pivot_.y) - top * pivot_.y});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Transform* parent = transform()->parent();
    RectTransform* parentRect = parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
    // The parent's size comes from its last layout; without a parent rectangle it counts as zero
    // and sizeDelta becomes `size` itself. With anchors 0 to 1 in a parent 200 wide, asking for
    // 150 stores -50.
    Vec2 parentSize = parentRect ? parentRect->size() : Vec2{};
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - (anchorMax_.x - anchorMin_.x) * parentSize.x;
    else
        sizeDelta_.y = size - (anchorMax_.y - anchorMin_.y) * parentSize.y;
    size_ = axis == Axis::Horizontal ? Vec2{size, size_.y} : Vec2{size_.x, size};
    // The size is set ahead of the layout, which must still run to agree with it.
    transform()->MarkLayoutChanged();
}

RectF RectTransform::localRect() const {
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

RectF RectTransform::screenRect() const {
    RectF r = localRect();
    // All four corners are needed, since under rotation any of them can be the outermost.
    Vec2 corners[4] = {localToScreen_.Apply({r.x, r.y}), localToScreen_.Apply({r.x + r.w, r.y}),
                       localToScreen_.Apply({r.x, r.y + r.h}), localToScreen_.Apply({r.x + r.w, r.y + r.h})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (Vec2 c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool RectTransform::ScreenToLocal(Vec2 screen, Vec2& local) const {
    return localToScreen_.Invert(screen, local);
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    Vec2 p;
    if (!ScreenToLocal(screen, p)) return false;
    RectF r = localRect();
    // The far edges are excluded, so two elements that share an edge do not both claim a point on
    // it, and an element of zero size contains nothing.
    return p.x >= r.x && p.x < r.x + r.w && p.y >= r.y && p.y < r.y + r.h;
}

bool RectTransform::AdoptExternalMove() {
    Vec3 lp = transform()->localPosition();
    // Whatever the position differs by from the one layout last wrote was moved from outside. This
    // must run before StoreMatrix replaces that record, or the move is lost.
    const Vec2 moved{lp.x - lastWrittenPosition_.x, lp.y - lastWrittenPosition_.y};
    anchoredPosition_ += moved;
    return moved.x != 0 || moved.y != 0;
}

void RectTransform::StoreMatrix(const UiMatrix& parentToScreen, Vec2 localPosition) {
    Vec3 lp = transform()->localPosition();
    // Layout owns x and y only; the depth set on the transform is kept.
    transform()->localPosition({localPosition.x, localPosition.y, lp.z});
    lastWrittenPosition_ = localPosition;
    Vec3 scale = transform()->localScale();
    localToScreen_ = parentToScreen *
                     UiMatrix::Local(localPosition, transform()->localEulerAngles().z, {scale.x, scale.y});
}

bool RectTransform::Place(Vec2 parentSize, Vec2 parentPivot, const UiMatrix& parentToScreen) {
    const bool moved = AdoptExternalMove();
    size_ = {(anchorMax_.x - anchorMin_.x) * parentSize.x + sizeDelta_.x,
             (anchorMax_.y - anchorMin_.y) * parentSize.y + sizeDelta_.y};
    // The anchor reference point: between the anchors, at the pivot's fraction.
    Vec2 reference{(Lerp(anchorMin_.x, anchorMax_.x, pivot_.x) - parentPivot.x) * parentSize.x,
                   (Lerp(anchorMin_.y, anchorMax_.y, pivot_.y) - parentPivot.y) * parentSize.y};
    // The local position is relative to the parent's pivot. A point anchor at x 0 in a parent 200
    // wide with a centred pivot has its reference at -100.
    StoreMatrix(parentToScreen, reference + anchoredPosition_);
    return moved;
}

void RectTransform::PlaceAsScreenRoot() {
    // The fields are written directly, because the setters would mark the layout as changed again
    // from within the pass.
    anchorMin_ = {0, 0};
    anchorMax_ = {0, 0};
    pivot_ = {0.5f, 0.5f};
    anchoredPosition_ = {};
    size_ = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    sizeDelta_ = size_;
    // A canvas fills the screen whatever its transform says; only depth is kept.
    Vec3 lp = transform()->localPosition();
    transform()->localPosition({size_.x * 0.5f, size_.y * 0.5f, lp.z});
    lastWrittenPosition_ = {size_.x * 0.5f, size_.y * 0.5f};
    localToScreen_ = UiMatrix::ScreenRoot(size_.y) * UiMatrix::Local(lastWrittenPosition_, 0, {1, 1});
}

void RectTransform::LayoutNow() {
    UiLayout::LayoutSubtree(this);
}

}  // namespace engine
