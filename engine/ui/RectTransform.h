#pragma once
#include "engine/core/Component.h"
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

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    // Shorthands for the two common set-ups.
    void SetPointAnchor(Vec2 anchor, Vec2 position, Vec2 size);
    void SetStretch(float left = 0, float right = 0, float top = 0, float bottom = 0);
    // Changes sizeDelta so that the computed size on `axis` becomes `size`.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // From the last layout pass (UiSystem runs it every frame; LayoutNow forces it).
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

    // Layout step for UiSystem and layout groups: fits this element into a
    // parent of `parentSize` whose pivot is `parentPivot`.
    void Place(Vec2 parentSize, Vec2 parentPivot, const UiMatrix& parentToScreen);
    // The root of a canvas covers the whole logical screen.
    void PlaceAsScreenRoot();

  private:
    void AdoptExternalMove();
    void StoreMatrix(const UiMatrix& parentToScreen, Vec2 localPosition);

    Vec2 size_{};
    UiMatrix localToScreen_{};
    Vec2 lastWrittenPosition_{};
};

}  // namespace engine
