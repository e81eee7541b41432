#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Sorting.h"
#include "engine/core/Subsystem.h"
#include "engine/physics/Shape2D.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// Trigger contacts and point queries for the 2D colliders of one world
// (World::Get<Physics2D>()).
//
// Each frame, before Update, it compares this frame's overlaps with the last
// frame's and tells every component of both objects (enabled or not):
//   - OnTriggerExit2D for pairs that separated (sent first, so a piece moving
//     from one spot to the next is "off" the old one before it is "on" the new one);
//   - OnTriggerEnter2D for pairs that began to overlap;
//   - OnTriggerStay2D for every overlapping pair, the first frame included.
// A collider that is disabled, deactivated or destroyed while touching ends
// its contacts at once with OnTriggerExit2D to both sides, while it can still
// be read. Colliders of a scene being unloaded end their contacts silently;
// only objects that survive the unload hear the exit.
// Positions are read as they stand when the frame begins: what was moved in
// the last frame's Update, drags and tweens.
class Physics2D : public Subsystem {
  public:
    // Before pointer input, so a release sees the contacts of where the piece is now.
    static constexpr int kOrder = -200;
    int Order() const override { return kOrder; }

    void PreUpdate(World& world) override;
    void OnSceneUnloading(World& world, int sceneHandle) override;

    // Every enabled collider whose shape contains the point, in the order they were enabled.
    std::vector<Collider2D*> OverlapPoint(Vec2 world) const;
    // The collider under the point that is drawn in front: the highest sort key
    // among the enabled Sortables of its object; failing that of the object's
    // active children; failing that of the nearest parent that has one. Objects
    // with none sort behind everything; ties go to the most recently created
    // object. Null if nothing is under the point.
    Collider2D* PickTopmost(Vec2 world) const;
    // Whether the two are in contact as of the last contact pass.
    bool IsTouching(const Collider2D* a, const Collider2D* b) const;
    size_t contactCount() const { return contacts_.size(); }
    size_t colliderCount() const;

    // Called by Collider2D as it is enabled and disabled.
    void Register(Collider2D* collider);
    void Unregister(Collider2D* collider);

  private:
    using PairKey = std::pair<uint64_t, uint64_t>;  // instance ids, lower first
    enum class Phase { Enter, Stay, Exit };
    struct Contact {
        Ref<Collider2D> a, b;  // a has the lower instance id
    };
    struct Candidate {
        Collider2D* collider;
        Rigidbody2D* body;
    };

    struct Span {
        float lo, hi;  // the bounds on x, widened
        size_t index;  // into the candidates
    };

    static std::vector<Span> SortedSpans(const std::vector<Shape2D>& shapes);
    static PairKey KeyOf(const Collider2D* a, const Collider2D* b);
    static Contact MakeContact(Collider2D* a, Collider2D* b);
    std::vector<Candidate> LiveCandidates() const;
    std::map<PairKey, Contact> FindOverlaps(const std::vector<Candidate>& candidates) const;
    // Enter or stay for a contact that may have ended in an earlier callback of this pass.
    void DeliverWhileTouching(World& world, const PairKey& key, Phase phase);
    void SendExitToBoth(World& world, const Contact& contact);
    // Calls every component of `self`'s object; with `key`, stops once that contact has ended.
    void Send(World& world, const Ref<Collider2D>& self, const Ref<Collider2D>& other, Phase phase,
              const PairKey* key);

    std::vector<Ref<Collider2D>> colliders_;
    std::map<PairKey, Contact> contacts_;
};

}  // namespace engine
