#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Sorting.h"
#include "engine/core/Subsystem.h"
#include "engine/physics/Shape2D.h"

namespace engine {

class Collider2D;
class GameObject;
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
    size_t contactCount() const;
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
    // A contact as of the last pass; the list of them is sorted by key.
    struct Entry {
        PairKey key;
        Contact contact;
    };
    struct Candidate {
        Collider2D* collider;
        Rigidbody2D* body;
        const GameObject* object;
        bool trigger;
        Shape2D shape;
    };
    // What the sweep reads of a candidate, kept together so that most pairs are turned down without
    // reaching the candidates themselves.
    struct Span {
        float lo, hi;       // the bounds on the axis swept, widened
        float olo, ohi;     // and on the other: only pairs whose bounds meet on both reach the exact test
        uint32_t index;     // into the candidates
        uint32_t nextBody;  // the next span in the sorted list that belongs to a body
        bool body;
        bool trigger;
    };
    struct Overlap {
        PairKey key;
        Collider2D* a;  // the lower instance id
        Collider2D* b;
    };

    static PairKey KeyOf(const Collider2D* a, const Collider2D* b);
    static Contact MakeContact(Collider2D* a, Collider2D* b);
    void LiveCandidates(std::vector<Candidate>& out) const;
    // Fills spans_ and sorts them by their low edge on the axis swept; they start in the last
    // frame's order, which mostly holds.
    void SortSpans(const std::vector<Candidate>& candidates);
    // This frame's overlapping pairs, sorted by key.
    void FindOverlaps(std::vector<Candidate>& candidates, std::vector<Overlap>& found);
    // Brings the contacts to this frame's overlaps; lists those that separated and the keys that began.
    void Merge(const std::vector<Overlap>& now, std::vector<Contact>& separated,
               std::vector<PairKey>& entered);
    // The entry of `key`, or null.
    const Entry* Find(const PairKey& key) const;
    // Enter or stay for a contact that may have ended in an earlier callback of this pass.
    void DeliverWhileTouching(World& world, const PairKey& key, Phase phase);
    void SendExitToBoth(World& world, const Contact& contact);
    // Calls every component of `self`'s object; with `key`, stops once that contact has ended.
    void Send(World& world, const Ref<Collider2D>& self, const Ref<Collider2D>& other, Phase phase,
              const PairKey* key);

    std::vector<Ref<Collider2D>> colliders_;
    std::vector<Entry> contacts_;
    // Kept between frames so that a pass allocates nothing.
    std::vector<Candidate> candidates_;
    std::vector<Span> spans_;
    bool sweepY_ = false;
    std::vector<Overlap> found_;
    std::vector<Entry> merged_;
    std::vector<Contact> separated_;
    std::vector<PairKey> entered_;
};

}  // namespace engine
