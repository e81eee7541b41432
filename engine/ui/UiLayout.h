#pragma once
#include "engine/core/Math.h"
#include "engine/ui/UiMatrix.h"

namespace engine {

class RectTransform;
class Transform;

// The layout pass: rects from the top of a canvas down, layout groups
// arranging their children before those children are placed.
//
// A pass places only what changed since the last one. Every input of a placement raises a mark on
// the element's Transform (see Transform::LayoutMark): its RectTransform's anchors, size, pivot or
// position, its transform's position, rotation or scale, its parent, its place among its siblings,
// its object's active state and components; a layout group is marked when one of the children it
// arranges is. A marked element is placed again with everything under it; the rest keep the rects
// of their last pass, which are what a full pass would compute again. A canvas with nothing marked
// costs one test.
class UiLayout {
  public:
    // Lays out a canvas root and its whole tree.
    static void LayoutCanvas(Transform* canvasRoot);
    // Lays out what was marked under a canvas root since its last pass.
    static void Refresh(Transform* canvasRoot);
    // Lays out `rect` against its parent's last computed rect, then its subtree.
    static void LayoutSubtree(RectTransform* rect);

  private:
    static void PlaceCanvas(Transform* canvasRoot);
    static void LayoutNode(Transform* node, Vec2 parentSize, Vec2 parentPivot,
                           const UiMatrix& parentToScreen);
    static void LayoutChildren(Transform* node, Vec2 size, Vec2 pivot, const UiMatrix& toScreen);
    static void RefreshChildren(Transform* node, Vec2 size, Vec2 pivot, const UiMatrix& toScreen);
    // Marks again what this pass left unsettled (see LayoutNode).
    static void FinishPass();
};

}  // namespace engine
