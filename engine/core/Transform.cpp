/*
 * Holds the tree of transforms and turns local placement into world placement by walking the
 * parent chain. A world position is kept once worked out and reused until a placement version
 * moves, which happens only for transforms that are being watched. Changes also raise marks on a
 * node and its ancestors, so the UI layout can find changed parts by going down from the top.
 * Re-parenting ties these together: it unlinks, links again, converts the old world placement to
 * the new parent and marks the whole path.
 */
#include "engine/core/Transform.h"

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

// Undoes ApplyLocal in the opposite order: translation, rotation, then scale. With scale 2,
// rotation 90 and translation (10, 0, 0), the point (10, 4, 0) becomes (0, 4), then (4, 0), then
// (2, 0, 0). An axis with zero scale cannot be inverted and yields 0.
Vec3 InverseLocal(Vec3 p, Vec3 scale, float rotZDeg, Vec3 translate) {
    float rad = -rotZDeg * kDeg2Rad;
    float c = std::cos(rad), s = std::sin(rad);
    float x = p.x - translate.x, y = p.y - translate.y;
    float rx = x * c - y * s, ry = x * s + y * c;
    auto safeDiv = [](float v, float d) { return d == 0.0f ? 0.0f : v / d; };
    return {safeDiv(rx, scale.x), safeDiv(ry, scale.y), safeDiv(p.z - translate.z, scale.z)};
}

}  // namespace

Vec3 Transform::ApplyLocal(Vec3 p) const {
    const uint32_t bits = std::bit_cast<uint32_t>(localEuler_.z);
    // A new transform's zero angle already matches the stored cosine 1 and sine 0, so unrotated
    // nodes never compute either.
    if (bits != turn_.angleBits) {
        float rad = localEuler_.z * kDeg2Rad;
        turn_ = {bits, std::cos(rad), std::sin(rad)};
    }
    const float c = turn_.cos, s = turn_.sin;
    const Vec3 scale = localScale_, translate = localPosition_;
    float x = p.x * scale.x, y = p.y * scale.y;
    return {x * c - y * s + translate.x, x * s + y * c + translate.y, p.z * scale.z + translate.z};
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 p = ApplyLocal(local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    return InverseLocal(inParent, localScale_, localEuler_.z, localPosition_);
}

Vec3 Transform::position() const {
    if (positionKept_ && keptPositionVersion_ == placementVersion_) {
        // Checking builds work it out again every time and hold the two to be the same.
        if constexpr (kCheckMode == CheckMode::Abort)
            MD_CHECK(SameBits(keptPosition_, FreshPosition()), "a kept world position matches a fresh one");
        return keptPosition_;
    }
    keptPosition_ = FreshPosition();
    keptPositionVersion_ = placementVersion_;
    positionKept_ = true;
    // PlacementChanged clears the watch and ignores unwatched transforms, so each fresh result
    // must watch again. Otherwise the next move would leave the version as it was and a stale
    // position would be returned.
    WatchPlacement();
    return keptPosition_;
}

Vec3 Transform::FreshPosition() const {
    // A transform's own rotation and scale do not move its origin, so only the parents' placements
    // are applied.
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::position(Vec3 world) {
    localPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Vec3 Transform::eulerAngles() const {
    Vec3 e = localEuler_;
    // Angles add per axis without wrapping: 20 under a parent at 350 gives 370.
    if (parent_) e = e + parent_->eulerAngles();
    return e;
}

void Transform::eulerAngles(Vec3 world) {
    localEulerAngles(parent_ ? world - parent_->eulerAngles() : world);
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    if (parent_) {
        Vec3 p = parent_->lossyScale();
        s = {s.x * p.x, s.y * p.y, s.z * p.z};
    }
    return s;
}

namespace {
// Shared by all transforms, so a version handed out here is never repeated on another one.
uint64_t g_placementVersions = 0;
}  // namespace

void Transform::WatchPlacement() const {
    // Stopping at the first watched ancestor is enough, because everything above it is watched
    // too.
    for (const Transform* t = this; t && !t->watched_; t = t->parent_) t->watched_ = true;
}

void Transform::PlacementChanged() {
    if (!watched_) return;
    watched_ = false;
    placementVersion_ = ++g_placementVersions;
    // An unwatched child has no watched descendants, so its whole branch can be skipped.
    for (Transform* child : children_)
        if (child->watched_) child->PlacementChanged();
}

void Transform::RaiseLayout(Transform* changed, bool wholePath) {
    changed->marks_ |= kLayoutSelf;
    Transform* p = changed->parent_;
    if (p && (p->marks_ & kArrangesChildren)) p->marks_ |= kLayoutArrange;
    for (; p; p = p->parent_) {
        // A raised mark normally means the path above is marked as well, so the climb can end.
        // Callers that cannot rely on this pass wholePath.
        if ((p->marks_ & kLayoutBelow) && !wholePath) return;
        p->marks_ |= kLayoutBelow;
    }
}

void Transform::RaiseCollect(Transform* from, bool wholePath) {
    for (Transform* t = from; t; t = t->parent_) {
        if ((t->marks_ & kCollectBelow) && !wholePath) return;
        t->marks_ |= kCollectBelow;
    }
}

void Transform::MarkLayoutChanged() {
    if (!(marks_ & kLayoutSelf)) RaiseLayout(this, false);
}

namespace {
uint64_t g_componentsVersion = 1;
}  // namespace

uint64_t Transform::ComponentsVersion() {
    return g_componentsVersion;
}

void Transform::MarkComponentsChanged() {
    // Counted before the mark tests, so the number moves even when this node's marks are still
    // raised.
    ++g_componentsVersion;
    if (!(marks_ & kLayoutSelf)) RaiseLayout(this, false);
    if (!(marks_ & kCollectBelow)) RaiseCollect(this, false);
}

void Transform::MarkHierarchyChanged() {
    RaiseLayout(this, true);
    RaiseCollect(this, true);
}

void Transform::Unlink() {
    if (!parent_) return;
    GameObject::HierarchyChanged();
    GameObject::StructureChanged();
    Transform* left = parent_;
    auto& siblings = left->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    PlacementChanged();
    // What the old parent draws changed, and so does its arrangement when it arranges its children.
    if (left->marks_ & kArrangesChildren) {
        left->marks_ |= kLayoutArrange;
        for (Transform* p = left->parent_; p; p = p->parent_) p->marks_ |= kLayoutBelow;
    }
    // Starts from the old parent, which can no longer be reached from this node.
    RaiseCollect(left, true);
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    Unlink();
    owner_->RefreshActiveInHierarchy();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // IsChildOf also counts the node itself, so parenting a transform to itself is refused here
    // too.
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // All three walk the parent chain, so they must be read before Unlink cuts it.
    Vec3 worldPos = position();
    Vec3 worldEuler = eulerAngles();
    Vec3 worldScale = lossyScale();
    Unlink();
    GameObject::HierarchyChanged();
    GameObject::StructureChanged();
    parent_ = newParent;
    PlacementChanged();
    if (newParent) newParent->children_.push_back(this);
    owner_->RefreshActiveInHierarchy();
    if (worldPositionStays) {
        position(worldPos);
        eulerAngles(worldEuler);
        if (parent_) {
            Vec3 ps = parent_->lossyScale();
            auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
            // Dividing by the new parent's scale keeps the world size: 6 under a parent of 2
            // becomes 3. Where the parent's scale is zero, the old world value is stored
            // undivided.
            localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        } else {
            localScale_ = worldScale;
        }
        // The scale was written directly, past the setter that would have reported the change.
        PlacementChanged();
    }
    MarkHierarchyChanged();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal, so the size no longer counts this node: with four children, index
    // 9 becomes 3, the last place.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
    MarkHierarchyChanged();
}

void Transform::SetAsLastSibling() {
    // Relies on the clamp in SetSiblingIndex to bring this down to the last place.
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

}  // namespace engine
