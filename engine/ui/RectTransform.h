#pragma once
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/UiMatrix.h"

namespace engine {

// Where a UI element sits inside its parent's rectangle.
//
// Convention (the same as the game's layout data): anchors and pivot are
// fractions 0..1 of the parent rectangle with (0, 0) at its BOTTOM-left and y
// growing UP; anchoredPosition and sizeDelta are logical pixels, y up. Only the
// computed screen rectangles are in screen coordinates (top-left origin, y down).
//
// - Point anchors (anchorMin == anchorMax): the size is sizeDelta and the pivot
//   sits at the anchor point plus anchoredPosition.
// - Stretch anchors: the size is the anchored span of the parent plus sizeDelta
//   (so sizeDelta (-20, -20) with anchors (0,0)-(1,1) leaves a 10 px margin).
//
// The Transform stays meaningful: its local position mirrors the pivot's place
// relative to the parent's pivot (pixels, y up), and moving it (a tween, or a
// SetParent that keeps the world position) moves anchoredPosition by the same
// amount at the next layout. Local scale and z rotation apply when drawing and
// hit testing, around the pivot, and compose into children.
class RectTransform : public Component {
  public:
    enum class Axis { Horizontal, Vertical };

    // Setting any of these marks the element for the next layout pass (nothing else lays it out
    // again); setting the value it already has changes nothing.
    Vec2 anchorMin() const { return anchorMin_; }
    void anchorMin(Vec2 v) { Set(anchorMin_, v); }
    Vec2 anchorMax() const { return anchorMax_; }
    void anchorMax(Vec2 v) { Set(anchorMax_, v); }
    // Both anchors at once, the same point for point anchors.
    void SetAnchors(Vec2 min, Vec2 max) {
        Set(anchorMin_, min);
        Set(anchorMax_, max);
    }
    Vec2 pivot() const { return pivot_; }
    void pivot(Vec2 v) { Set(pivot_, v); }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void anchoredPosition(Vec2 v) { Set(anchoredPosition_, v); }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void sizeDelta(Vec2 v) { Set(sizeDelta_, v); }

    // Shorthands for the two common set-ups.
    void SetPointAnchor(Vec2 anchor, Vec2 position, Vec2 size);
    void SetStretch(float left = 0, float right = 0, float top = 0, float bottom = 0);
    // Changes sizeDelta so that the computed size on `axis` becomes `size`.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // From the last layout pass (UiSystem runs it every frame for what changed; LayoutNow forces it).
    Vec2 size() const { return size_; }
    // The element's own rectangle in its local space: origin at the pivot, y up.
    RectF localRect() const;
    const UiMatrix& localToScreen() const { return localToScreen_; }
    // Axis-aligned screen bounds (y down) of the element after scale and rotation.
    RectF screenRect() const;
    bool ContainsScreenPoint(Vec2 screen) const;
    // Screen point in local space (pivot origin, y up); false for a collapsed element.
    bool ScreenToLocal(Vec2 screen, Vec2& local) const;

    // Runs the layout of this element and everything under it against its parent.
    void LayoutNow();

    // Layout step for UiLayout: fits this element into a parent of `parentSize` whose pivot is
    // `parentPivot`. True when it took in a move of its transform made since it was last placed.
    bool Place(Vec2 parentSize, Vec2 parentPivot, const UiMatrix& parentToScreen);
    // The root of a canvas covers the whole logical screen.
    void PlaceAsScreenRoot();

  private:
    friend class UiSystem;  // saves and restores the layout's state to check a pass (UiSystem::VerifyPasses)

    void Set(Vec2& field, Vec2 value) {
        if (field == value) return;
        field = value;
        if (Transform* t = transform()) t->MarkLayoutChanged();
    }
    bool AdoptExternalMove();
    void StoreMatrix(const UiMatrix& parentToScreen, Vec2 localPosition);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
    Vec2 size_{};
    UiMatrix localToScreen_{};
    Vec2 lastWrittenPosition_{};
};

}  // namespace engine
