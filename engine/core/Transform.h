#pragma once
#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Position, rotation and scale of a game object within its parent.
// The game is 2D: world placement composes scale, rotation about z and
// translation in the x/y plane; z is carried along for depth. Rotations about
// x and y are stored (and tweened) but do not bend the plane.
//
// Every change that can move a UI element (placement, parent, sibling order, the object's active
// state or its components) raises marks here, so that the UI layout (engine/ui/UiLayout) places
// only what changed since its last pass and collects what it draws only when that changed. A
// transform nobody lays out keeps its marks raised, and then a change costs one test.
class Transform {
  public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void localPosition(Vec3 p) {
        if (!(marks_ & kLayoutSelf) && !(p == localPosition_)) MarkLayoutChanged();
        if (watched_ && !SameBits(p, localPosition_)) PlacementChanged();
        localPosition_ = p;
    }
    Vec3 position() const;
    void position(Vec3 world);

    Vec3 localEulerAngles() const { return localEuler_; }
    void localEulerAngles(Vec3 e) {
        if (!(marks_ & kLayoutSelf) && !(e == localEuler_)) MarkLayoutChanged();
        if (watched_ && !SameBits(e, localEuler_)) PlacementChanged();
        localEuler_ = e;
    }
    Vec3 eulerAngles() const;
    void eulerAngles(Vec3 world);

    Vec3 localScale() const { return localScale_; }
    void localScale(Vec3 s) {
        if (!(marks_ & kLayoutSelf) && !(s == localScale_)) MarkLayoutChanged();
        if (watched_ && !SameBits(s, localScale_)) PlacementChanged();
        localScale_ = s;
    }
    Vec3 lossyScale() const;

    Transform* parent() const { return parent_; }
    // Keeps the world placement unless told otherwise, as a player dragging a piece would expect.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Finds a direct child by name, or a descendant by a "a/b/c" path.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    Transform* root();

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // For those who keep what they worked out from the world placement (a collider's footprint): a
    // number that differs from every earlier one once the placement of this transform, of any
    // parent, or the parent itself may have changed. Only a watched transform follows changes, so
    // that the many nobody keeps anything of cost nothing: call WatchPlacement when keeping a
    // result, and compare the number next time.
    uint64_t placementVersion() const { return placementVersion_; }
    void WatchPlacement() const;

    // The UI layout's marks (see the class comment).
    enum LayoutMark : uint8_t {
        kLayoutSelf = 1,         // this node's own placement changed: place it and everything under it
        kLayoutArrange = 2,      // a child of this arranging node changed: place it and everything under it
        kLayoutBelow = 4,        // something under this node is marked kLayoutSelf or kLayoutArrange
        kCollectBelow = 8,       // what is drawn at or under this node changed (objects, components, order)
        kArrangesChildren = 16,  // a layout group places the children, so their changes are its own
        kAllLayoutMarks = kLayoutSelf | kLayoutArrange | kLayoutBelow | kCollectBelow,
    };
    uint8_t layoutMarks() const { return marks_; }
    // For the layout only: sets or clears marks on this node alone.
    void SetLayoutMarks(uint8_t marks) { marks_ = marks; }
    // This node's own placement changed (a RectTransform's anchors, size, pivot or position): it is
    // placed again at the next pass, and so is its parent when the parent arranges its children.
    void MarkLayoutChanged();
    // Its object's components or their enabled state changed: placed and collected again.
    void MarkComponentsChanged();
    // Grows with every such change anywhere (which canvases are roots depends on them).
    static uint64_t ComponentsVersion();
    // Activated, deactivated, re-parented or moved among its siblings: placed again, and every canvas
    // above collects again, however much of the path was marked before (marks under an inactive
    // object stay raised while the layout passes them by).
    void MarkHierarchyChanged();

  private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();
    // Out of the parent's children, without refreshing whether the subtree is active.
    void Unlink();
    Vec3 FreshPosition() const;
    // This transform's own placement of a point of its space in the parent's.
    Vec3 ApplyLocal(Vec3 p) const;
    // Marks `changed` (a node whose own inputs changed) and the path above it.
    static void RaiseLayout(Transform* changed, bool wholePath);
    static void RaiseCollect(Transform* from, bool wholePath);
    // A new placementVersion here and below, for the watched; the rest kept nothing to go stale.
    void PlacementChanged();
    // Bit for bit, so that a change of sign of a zero is a change.
    static bool SameBits(Vec3 a, Vec3 b) {
        return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
               std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
               std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
    }

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    // The cosine and sine of the rotation about z, kept for the angle (by its bits) they were
    // taken of: placements are asked for far more often than rotations change.
    struct Turn {
        uint32_t angleBits = 0;  // 0.0f
        float cos = 1, sin = 0;
    };
    mutable Turn turn_;
    // A new transform has never been laid out.
    uint8_t marks_ = kAllLayoutMarks;
    // Watched transforms have watched parents: a change stops where nothing below was watched.
    mutable bool watched_ = false;
    uint64_t placementVersion_ = 0;
    // The world position as of keptPositionVersion_: most objects asked where they are stand still.
    mutable bool positionKept_ = false;
    mutable uint64_t keptPositionVersion_ = 0;
    mutable Vec3 keptPosition_{};
};

}  // namespace engine
