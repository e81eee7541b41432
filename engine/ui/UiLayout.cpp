#include "engine/ui/UiLayout.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The marks that ask for a placement; a placed node drops them.
constexpr uint8_t kPlacing = Transform::kLayoutSelf | Transform::kLayoutArrange | Transform::kLayoutBelow;

// Raised while a node is placed, so that its own writes (the position its transform mirrors, the
// rects a layout group gives its children) do not mark what the pass is placing anyway.
void Hold(Transform* node) {
    node->SetLayoutMarks(node->layoutMarks() | kPlacing);
}
void Release(Transform* node) {
    node->SetLayoutMarks(node->layoutMarks() & ~kPlacing);
}

// A plain object inside a canvas: a point at its transform, so what is under it still lays out.
UiMatrix PlainNodeToScreen(Transform* node, const UiMatrix& parentToScreen) {
    Vec3 p = node->localPosition(), s = node->localScale();
    return parentToScreen * UiMatrix::Local({p.x, p.y}, node->localEulerAngles().z, {s.x, s.y});
}

// What the pass in progress left to place again at the next one.
thread_local std::vector<Transform*> g_unsettled;

}  // namespace

void UiLayout::LayoutCanvas(Transform* canvasRoot) {
    PlaceCanvas(canvasRoot);
    FinishPass();
}

void UiLayout::PlaceCanvas(Transform* canvasRoot) {
    RectTransform* rt = canvasRoot->gameObject()->GetComponent<RectTransform>();
    if (!rt) return;
    Hold(canvasRoot);
    rt->PlaceAsScreenRoot();
    LayoutChildren(canvasRoot, rt->size(), rt->pivot(), rt->localToScreen());
    Release(canvasRoot);
}

void UiLayout::Refresh(Transform* canvasRoot) {
    const uint8_t marks = canvasRoot->layoutMarks();
    if (!(marks & kPlacing)) return;
    RectTransform* rt = canvasRoot->gameObject()->GetComponent<RectTransform>();
    if ((marks & (Transform::kLayoutSelf | Transform::kLayoutArrange)) || !rt) {
        LayoutCanvas(canvasRoot);
        return;
    }
    RefreshChildren(canvasRoot, rt->size(), rt->pivot(), rt->localToScreen());
    Release(canvasRoot);
    FinishPass();
}

void UiLayout::LayoutSubtree(RectTransform* rect) {
    Transform* node = rect->transform();
    Canvas* canvas = rect->GetComponent<Canvas>();
    if (canvas && canvas->isRootCanvas()) return LayoutCanvas(node);
    RectTransform* parent =
        node->parent() ? node->parent()->gameObject()->GetComponent<RectTransform>() : nullptr;
    if (!parent) return LayoutCanvas(node);
    LayoutNode(node, parent->size(), parent->pivot(), parent->localToScreen());
    FinishPass();
}

void UiLayout::LayoutNode(Transform* node, Vec2 parentSize, Vec2 parentPivot,
                          const UiMatrix& parentToScreen) {
    if (!node->gameObject()->activeSelf()) return;
    Hold(node);
    if (RectTransform* rt = node->gameObject()->GetComponent<RectTransform>()) {
        // A move of the transform of a child that a layout group places lasts until the group
        // arranges it again, which a full pass would do at the next one: so it is marked for that.
        Transform* parent = node->parent();
        if (rt->Place(parentSize, parentPivot, parentToScreen) && parent &&
            (parent->layoutMarks() & Transform::kArrangesChildren))
            g_unsettled.push_back(node);
        LayoutChildren(node, rt->size(), rt->pivot(), rt->localToScreen());
    } else {
        LayoutChildren(node, {}, {0.5f, 0.5f}, PlainNodeToScreen(node, parentToScreen));
    }
    Release(node);
}

void UiLayout::LayoutChildren(Transform* node, Vec2 size, Vec2 pivot, const UiMatrix& toScreen) {
    RectTransform* rt = node->gameObject()->GetComponent<RectTransform>();
    LayoutGroup* group = node->gameObject()->GetComponent<LayoutGroup>();
    const bool arranges = rt && group && group->enabled();
    // Remembered, so that a change of a child marks this node too.
    node->SetLayoutMarks(arranges ? node->layoutMarks() | Transform::kArrangesChildren
                                  : node->layoutMarks() & ~Transform::kArrangesChildren);
    if (arranges) group->Arrange(*rt);
    for (Transform* child : node->children()) LayoutNode(child, size, pivot, toScreen);
}

// Only marked paths are walked; a child not marked keeps its last rects, and an inactive one is
// passed by with its marks (its activation marks it again).
void UiLayout::RefreshChildren(Transform* node, Vec2 size, Vec2 pivot, const UiMatrix& toScreen) {
    for (Transform* child : node->children()) {
        const uint8_t marks = child->layoutMarks();
        if (!(marks & kPlacing) || !child->gameObject()->activeSelf()) continue;
        if (marks & (Transform::kLayoutSelf | Transform::kLayoutArrange)) {
            LayoutNode(child, size, pivot, toScreen);
            continue;
        }
        if (RectTransform* rt = child->gameObject()->GetComponent<RectTransform>())
            RefreshChildren(child, rt->size(), rt->pivot(), rt->localToScreen());
        else
            RefreshChildren(child, {}, {0.5f, 0.5f}, PlainNodeToScreen(child, toScreen));
        Release(child);
    }
}

void UiLayout::FinishPass() {
    if (g_unsettled.empty()) return;
    std::vector<Transform*> again;
    again.swap(g_unsettled);
    for (Transform* node : again) node->MarkLayoutChanged();
}

}  // namespace engine
