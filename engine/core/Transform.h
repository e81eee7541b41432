#pragma once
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
class Transform {
  public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void localPosition(Vec3 p) { localPosition_ = p; }
    Vec3 position() const;
    void position(Vec3 world);

    Vec3 localEulerAngles() const { return localEuler_; }
    void localEulerAngles(Vec3 e) { localEuler_ = e; }
    Vec3 eulerAngles() const;
    void eulerAngles(Vec3 world);

    Vec3 localScale() const { return localScale_; }
    void localScale(Vec3 s) { localScale_ = s; }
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

  private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();
    // Out of the parent's children, without refreshing whether the subtree is active.
    void Unlink();
    // This transform's own placement of a point of its space in the parent's.
    Vec3 ApplyLocal(Vec3 p) const;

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
};

}  // namespace engine
