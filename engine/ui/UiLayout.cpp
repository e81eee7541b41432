/*
 * Walks a UI tree from the top down, handing each node its parent's size, pivot and matrix.
 * LayoutNode places a node and LayoutChildren then recurses, so a parent's rect is final before
 * its children read it.
 */
#include "engine/ui/UiLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void UiLayout::LayoutCanvas(Transform* canvasRoot) {
    RectTransform* rt = canvasRoot->gameObject()->GetComponent<RectTransform>();
    if (!rt) return;
    rt->PlaceAsScreenRoot();
    LayoutChildren(canvasRoot, rt->size(), rt->pivot, rt->localToScreen());
}

void UiLayout::LayoutSubtree(RectTransform* rect) {
    Transform* node = rect->transform();
    Canvas* canvas = rect->GetComponent<Canvas>();
    if (canvas && canvas->isRootCanvas()) return LayoutCanvas(node);
    RectTransform* parent =
        node->parent() ? node->parent()->gameObject()->GetComponent<RectTransform>() : nullptr;
    // With no rect on the direct parent, the element is treated as a root and takes the screen's
    // size.
    if (!parent) return LayoutCanvas(node);
    LayoutNode(node, parent->size(), parent->pivot, parent->localToScreen());
}

void UiLayout::LayoutNode(Transform* node, Vec2 parentSize, Vec2 parentPivot,
                          const UiMatrix& parentToScreen) {
    // An inactive node stops the walk, so its whole subtree keeps the rects of its last layout.
    if (!node->gameObject()->activeSelf()) return;
    if (RectTransform* rt = node->gameObject()->GetComponent<RectTransform>()) {
        rt->Place(parentSize, parentPivot, parentToScreen);
        LayoutChildren(node, rt->size(), rt->pivot, rt->localToScreen());
        return;
    }
    // A plain object inside a canvas: a point at its transform, so what is under it still lays out.
    Vec3 p = node->localPosition(), s = node->localScale();
    UiMatrix m = parentToScreen * UiMatrix::Local({p.x, p.y}, node->localEulerAngles().z, {s.x, s.y});
    // A zero size cancels the anchors, so children sit at this point plus their anchoredPosition,
    // sized by sizeDelta alone.
    LayoutChildren(node, {}, {0.5f, 0.5f}, m);
}

void UiLayout::LayoutChildren(Transform* node, Vec2 size, Vec2 pivot, const UiMatrix& toScreen) {
    RectTransform* rt = node->gameObject()->GetComponent<RectTransform>();
    LayoutGroup* group = node->gameObject()->GetComponent<LayoutGroup>();
    // Runs before the loop, so the children are placed after the group has arranged them.
    if (rt && group && group->enabled()) group->Arrange(*rt);
    for (Transform* child : node->children()) LayoutNode(child, size, pivot, toScreen);
}

}  // namespace engine
