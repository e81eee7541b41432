#include "engine/physics/Physics2D.h"

#include <array>
#include <span>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// Where a collider stands in the pointer's front-to-back order.
struct FrontRank {
    bool sorted = false;
    SortKey key;
    uint64_t objectId = 0;

    bool operator<(const FrontRank& o) const {
        if (sorted != o.sorted) return !sorted;
        if (!(key == o.key)) return key < o.key;
        return objectId < o.objectId;
    }
};

// Hidden parts (a disabled renderer) do not bring an object forward.
bool Counts(const Sortable* s) {
    auto* c = dynamic_cast<const Component*>(s);
    return !c || c->enabled();
}

void TakeFrontmost(const std::vector<Sortable*>& sortables, FrontRank& rank) {
    for (const Sortable* s : sortables) {
        if (!Counts(s)) continue;
        SortKey k = s->sortKey();
        if (!rank.sorted || rank.key < k) rank.key = k;
        rank.sorted = true;
    }
}

// The collider's own object decides; failing that its visible children (a piece
// whose picture sits on a child object), failing that the nearest parent that
// is drawn (a hit area below a sprite).
FrontRank RankOf(const Collider2D* collider) {
    FrontRank rank;
    const GameObject* self = collider->gameObject();
    rank.objectId = self->InstanceId();
    TakeFrontmost(self->GetComponents<Sortable>(), rank);
    if (!rank.sorted) TakeFrontmost(self->GetComponentsInChildren<Sortable>(), rank);
    if (!rank.sorted) {
        for (const Transform* t = self->transform()->parent(); t && !rank.sorted; t = t->parent())
            TakeFrontmost(t->gameObject()->GetComponents<Sortable>(), rank);
    }
    return rank;
}

bool MayTouch(const Collider2D* a, Rigidbody2D* bodyA, const Collider2D* b, Rigidbody2D* bodyB) {
    if (a->gameObject() == b->gameObject()) return false;
    if (!a->isTrigger && !b->isTrigger) return false;
    return !(bodyA && bodyA == bodyB);  // parts of one body never meet each other
}

const char* NameOf(int phase) {
    static const char* names[] = {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"};
    return names[phase];
}

}  // namespace

Physics2D::PairKey Physics2D::KeyOf(const Collider2D* a, const Collider2D* b) {
    uint64_t x = a->InstanceId(), y = b->InstanceId();
    return x < y ? PairKey{x, y} : PairKey{y, x};
}

Physics2D::Contact Physics2D::MakeContact(Collider2D* a, Collider2D* b) {
    if (b->InstanceId() < a->InstanceId()) std::swap(a, b);
    return {Ref<Collider2D>(a), Ref<Collider2D>(b)};
}

void Physics2D::Register(Collider2D* collider) {
    for (const auto& r : colliders_)
        if (r.get() == collider) return;
    colliders_.emplace_back(collider);
}

void Physics2D::Unregister(Collider2D* collider) {
    std::erase_if(colliders_, [collider](const Ref<Collider2D>& r) { return !r || r.get() == collider; });
    uint64_t id = collider->InstanceId();
    std::vector<Contact> ended;
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        if (it->first.first != id && it->first.second != id) {
            ++it;
            continue;
        }
        ended.push_back(it->second);
        it = contacts_.erase(it);
    }
    if (ended.empty()) return;
    World& world = World::Current();
    for (const Contact& c : ended) SendExitToBoth(world, c);
}

size_t Physics2D::colliderCount() const {
    return static_cast<size_t>(std::count_if(colliders_.begin(), colliders_.end(),
                                             [](const Ref<Collider2D>& r) { return static_cast<bool>(r); }));
}

std::vector<Physics2D::Candidate> Physics2D::LiveCandidates() const {
    std::vector<Candidate> out;
    out.reserve(colliders_.size());
    for (const auto& r : colliders_) {
        Collider2D* c = r.get();
        if (c && c->isActiveAndEnabled()) out.push_back({c, c->attachedRigidbody()});
    }
    return out;
}

// Sweep and prune along x: candidates sorted by the left edge of their bounds, each paired only
// with those whose bounds begin before its own end. The bounds are widened a little, so that the
// exact test below still decides every pair it decided before (a pass over all pairs), to the bit.
std::vector<Physics2D::Span> Physics2D::SortedSpans(const std::vector<Shape2D>& shapes) {
    std::vector<Span> spans;
    spans.reserve(shapes.size());
    for (size_t i = 0; i < shapes.size(); ++i) {
        const Shape2D& s = shapes[i];
        float reach = s.kind == Shape2D::Kind::Circle ? s.radius : s.halfExtents.x;
        float slack = 1e-4f * (std::abs(s.center.x) + std::abs(reach) + 1.0f);
        float lo = s.center.x - std::abs(reach) - slack, hi = s.center.x + std::abs(reach) + slack;
        // An unreadable shape (NaN) meets nothing in the exact test either; it sorts last.
        if (!(lo <= hi)) lo = hi = std::numeric_limits<float>::infinity();
        spans.push_back({lo, hi, i});
    }
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) {
        return a.lo < b.lo || (a.lo == b.lo && a.index < b.index);
    });
    return spans;
}

std::map<Physics2D::PairKey, Physics2D::Contact> Physics2D::FindOverlaps(
    const std::vector<Candidate>& candidates) const {
    std::vector<Shape2D> shapes;
    shapes.reserve(candidates.size());
    for (const Candidate& c : candidates) shapes.push_back(c.collider->worldShape());

    // The contacts are keyed, so the order pairs are found in changes nothing that is sent.
    std::map<PairKey, Contact> found;
    const std::vector<Span> spans = SortedSpans(shapes);
    for (size_t a = 0; a < spans.size(); ++a) {
        for (size_t b = a + 1; b < spans.size() && spans[b].lo <= spans[a].hi; ++b) {
            const Candidate& first = candidates[spans[a].index];
            const Candidate& second = candidates[spans[b].index];
            if (!first.body && !second.body) continue;  // static colliders never meet each other
            if (!MayTouch(first.collider, first.body, second.collider, second.body)) continue;
            if (!shapes[spans[a].index].Overlaps(shapes[spans[b].index])) continue;
            found.emplace(KeyOf(first.collider, second.collider),
                          MakeContact(first.collider, second.collider));
        }
    }
    return found;
}

void Physics2D::PreUpdate(World& world) {
    std::erase_if(colliders_, [](const Ref<Collider2D>& r) { return !r; });
    std::map<PairKey, Contact> now = FindOverlaps(LiveCandidates());

    std::vector<Contact> separated;
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        if (now.contains(it->first)) {
            ++it;
            continue;
        }
        separated.push_back(it->second);
        it = contacts_.erase(it);
    }
    std::vector<PairKey> entered;
    for (const auto& [key, contact] : now)
        if (contacts_.emplace(key, contact).second) entered.push_back(key);

    for (const Contact& c : separated) SendExitToBoth(world, c);
    for (const PairKey& key : entered) DeliverWhileTouching(world, key, Phase::Enter);
    for (const auto& entry : now) DeliverWhileTouching(world, entry.first, Phase::Stay);
}

void Physics2D::OnSceneUnloading(World& world, int sceneHandle) {
    auto leaving = [sceneHandle](const Ref<Collider2D>& c) {
        return !c || c->gameObject()->sceneHandle() == sceneHandle;
    };
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> survivors;  // (survivor, leaver)
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        const Contact& c = it->second;
        bool aLeaves = leaving(c.a), bLeaves = leaving(c.b);
        if (!aLeaves && !bLeaves) {
            ++it;
            continue;
        }
        if (!aLeaves) survivors.emplace_back(c.a, c.b);
        if (!bLeaves) survivors.emplace_back(c.b, c.a);
        it = contacts_.erase(it);
    }
    for (const auto& [survivor, leaver] : survivors) Send(world, survivor, leaver, Phase::Exit, nullptr);
}

void Physics2D::DeliverWhileTouching(World& world, const PairKey& key, Phase phase) {
    auto it = contacts_.find(key);
    if (it == contacts_.end()) return;
    Contact c = it->second;  // callbacks may end the contact and erase the entry
    Send(world, c.a, c.b, phase, &key);
    Send(world, c.b, c.a, phase, &key);
}

void Physics2D::SendExitToBoth(World& world, const Contact& contact) {
    Send(world, contact.a, contact.b, Phase::Exit, nullptr);
    Send(world, contact.b, contact.a, Phase::Exit, nullptr);
}

void Physics2D::Send(World& world, const Ref<Collider2D>& self, const Ref<Collider2D>& other, Phase phase,
                     const PairKey* key) {
    if (!self || !other) return;
    // Weak copies, since a callback may add or remove components; most objects have only a few,
    // so they fit without allocating (this runs for every touching pair every frame).
    const auto& components = self->gameObject()->components();
    // Most objects touching something (a spot under its piece) have no stay handler at all.
    if (phase == Phase::Stay &&
        std::none_of(components.begin(), components.end(), [](const auto& c) { return c->hasTriggerStay(); }))
        return;
    constexpr size_t kInline = 12;
    std::array<Ref<Component>, kInline> inlineReceivers;
    std::vector<Ref<Component>> moreReceivers;
    std::span<Ref<Component>> receivers;
    if (components.size() <= kInline) {
        for (size_t i = 0; i < components.size(); ++i)
            inlineReceivers[i] = Ref<Component>(components[i].get());
        receivers = std::span<Ref<Component>>(inlineReceivers.data(), components.size());
    } else {
        for (const auto& c : components) moreReceivers.emplace_back(c.get());
        receivers = moreReceivers;
    }
    const char* what = NameOf(static_cast<int>(phase));
    for (const Ref<Component>& receiver : receivers) {
        if (key && !contacts_.contains(*key)) return;
        Component* target = receiver.get();
        Collider2D* otherCollider = other.get();
        if (!target || !otherCollider) continue;
        if (phase == Phase::Stay && !target->hasTriggerStay()) continue;
        world.Guard(target, what, [&] {
            switch (phase) {
                case Phase::Enter:
                    target->OnTriggerEnter2D(otherCollider);
                    break;
                case Phase::Stay:
                    target->OnTriggerStay2D(otherCollider);
                    break;
                case Phase::Exit:
                    target->OnTriggerExit2D(otherCollider);
                    break;
            }
        });
    }
}

std::vector<Collider2D*> Physics2D::OverlapPoint(Vec2 world) const {
    std::vector<Collider2D*> out;
    for (const auto& r : colliders_) {
        Collider2D* c = r.get();
        if (c && c->isActiveAndEnabled() && c->OverlapPoint(world)) out.push_back(c);
    }
    return out;
}

Collider2D* Physics2D::PickTopmost(Vec2 world) const {
    Collider2D* best = nullptr;
    FrontRank bestRank;
    for (Collider2D* c : OverlapPoint(world)) {
        FrontRank rank = RankOf(c);
        if (!best || bestRank < rank) {
            best = c;
            bestRank = rank;
        }
    }
    return best;
}

bool Physics2D::IsTouching(const Collider2D* a, const Collider2D* b) const {
    return a && b && contacts_.contains(KeyOf(a, b));
}

}  // namespace engine
