#pragma once
#include "engine/core/Math.h"
#include "engine/ui/UiMatrix.h"

namespace engine {

class RectTransform;
class Transform;

// The layout pass: rects from the top of a canvas down, layout groups
// arranging their children before those children are placed.
class UiLayout {
  public:
    // Lays out a canvas root and its whole tree.
    static void LayoutCanvas(Transform* canvasRoot);
    // Lays out `rect` against its parent's last computed rect, then its subtree.
    static void LayoutSubtree(RectTransform* rect);

  private:
    static void LayoutNode(Transform* node, Vec2 parentSize, Vec2 parentPivot,
                           const UiMatrix& parentToScreen);
    static void LayoutChildren(Transform* node, Vec2 size, Vec2 pivot, const UiMatrix& toScreen);
};

}  // namespace engine
