#include "engine/physics/Physics2D.h"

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
    // Stays false until a Sortable has supplied the key; until then key holds only its default
    // value.
    bool sorted = false;
    SortKey key;
    uint64_t objectId = 0;

    // Less means further back. The keys are compared only when both ranks are sorted or neither
    // is. Two colliders on the same object get equal ranks.
    bool operator<(const FrontRank& o) const {
        if (sorted != o.sorted) return !sorted;
        if (!(key == o.key)) return key < o.key;
        return objectId < o.objectId;
    }
};

// Hidden parts (a disabled renderer) do not bring an object forward.
bool Counts(const Sortable* s) {
    // A Sortable need not be a Component; the cast then gives null and the Sortable counts.
    auto* c = dynamic_cast<const Component*>(s);
    return !c || c->enabled();
}

void TakeFrontmost(const std::vector<Sortable*>& sortables, FrontRank& rank) {
    for (const Sortable* s : sortables) {
        if (!Counts(s)) continue;
        SortKey k = s->sortKey();
        // The first Sortable must replace the default key even if its own key is lower, hence the
        // test of sorted before the comparison.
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
    // The tie-breaking id is that of the collider's own object, even when the key comes from a
    // child or a parent.
    rank.objectId = self->InstanceId();
    TakeFrontmost(self->GetComponents<Sortable>(), rank);
    // Each fallback runs only while nothing has been found, so a child drawn further forward does
    // not raise an object that has a visible Sortable of its own.
    if (!rank.sorted) TakeFrontmost(self->GetComponentsInChildren<Sortable>(), rank);
    if (!rank.sorted) {
        for (const Transform* t = self->transform()->parent(); t && !rank.sorted; t = t->parent())
            TakeFrontmost(t->gameObject()->GetComponents<Sortable>(), rank);
    }
    return rank;
}

bool HearsStays(const Ref<Collider2D>& collider) {
    const Collider2D* c = collider.get();
    return c && c->HearsStays();
}

// Indexed by the numeric value of Phase, so the names must stay in the order Enter, Stay, Exit.
const char* NameOf(int phase) {
    static const char* names[] = {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"};
    return names[phase];
}

}  // namespace

// Gives the same key whichever way round the pair is passed: ids 9 and 4 become {4, 9} in both
// cases, so a pair has one entry in the map.
Physics2D::PairKey Physics2D::KeyOf(const Collider2D* a, const Collider2D* b) {
    uint64_t x = a->InstanceId(), y = b->InstanceId();
    return x < y ? PairKey{x, y} : PairKey{y, x};
}

Physics2D::Contact Physics2D::MakeContact(Collider2D* a, Collider2D* b) {
    // Keeps a and b in step with the key's order. It also fixes who is told first: the collider
    // with the lower id.
    if (b->InstanceId() < a->InstanceId()) std::swap(a, b);
    return {Ref<Collider2D>(a), Ref<Collider2D>(b)};
}

// A repeated call changes nothing; a second entry would make OverlapPoint return the collider
// twice. Appending keeps the order of enabling.
void Physics2D::Register(Collider2D* collider) {
    for (const auto& r : colliders_)
        if (r.get() == collider) return;
    colliders_.emplace_back(collider);
}

const Physics2D::Entry* Physics2D::Find(const PairKey& key) const {
    auto it = std::lower_bound(contacts_.begin(), contacts_.end(), key,
                               [](const Entry& e, const PairKey& k) { return e.key < k; });
    return it != contacts_.end() && it->key == key ? &*it : nullptr;
}

void Physics2D::Unregister(Collider2D* collider) {
    std::erase_if(colliders_, [collider](const Ref<Collider2D>& r) { return !r || r.get() == collider; });
    uint64_t id = collider->InstanceId();
    std::vector<Contact> ended;
    std::erase_if(contacts_, [&](Entry& e) {
        if (e.key.first != id && e.key.second != id) return false;
        ended.push_back(std::move(e.contact));
        return true;
    });
    if (ended.empty()) return;
    World& world = World::Current();
    for (const Contact& c : ended) SendExitToBoth(world, c);
}

// Expired Refs can stay in the list until the next Unregister or PreUpdate, so only live ones are
// counted.
size_t Physics2D::colliderCount() const {
    return static_cast<size_t>(std::count_if(colliders_.begin(), colliders_.end(),
                                             [](const Ref<Collider2D>& r) { return static_cast<bool>(r); }));
}

size_t Physics2D::contactCount() const {
    return contacts_.size();
}

void Physics2D::LiveCandidates(std::vector<Candidate>& out) const {
    out.clear();
    out.reserve(colliders_.size());
    for (const auto& r : colliders_) {
        Collider2D* c = r.get();
        if (c && c->isActiveAndEnabled())
            out.push_back({c, c->attachedRigidbody(), c->gameObject(), c->isTrigger, {}});
    }
}

namespace {

// A shape's bounds on one axis, widened a little, so that the exact test still decides every pair
// it decided before (a pass over all pairs), to the bit. Unreadable (NaN) bounds give false.
bool Bounds(float center, float reach, float& lo, float& hi) {
    reach = std::abs(reach);
    float slack = 1e-4f * (std::abs(center) + reach + 1.0f);
    lo = center - reach - slack;
    hi = center + reach + slack;
    return lo <= hi;
}

}  // namespace

// Sweep and prune: candidates sorted by the low edge of their bounds on one axis, each paired only
// with those whose bounds begin before its own end, and whose bounds on the other axis meet. The
// axis is the one along which the shapes spread out most for their size (a board of columns sweeps
// along y); which one changes nothing that is found.
void Physics2D::SortSpans(const std::vector<Candidate>& candidates) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    float minX = kInf, maxX = -kInf, minY = kInf, maxY = -kInf, sizeX = 0, sizeY = 0;
    for (const Candidate& c : candidates) {
        const Shape2D& s = c.shape;
        minX = std::min(minX, s.center.x);
        maxX = std::max(maxX, s.center.x);
        minY = std::min(minY, s.center.y);
        maxY = std::max(maxY, s.center.y);
        sizeX += std::abs(s.kind == Shape2D::Kind::Circle ? s.radius : s.halfExtents.x);
        sizeY += std::abs(s.kind == Shape2D::Kind::Circle ? s.radius : s.halfExtents.y);
    }
    // Fewer pairs meet on the axis where the shapes' sizes are small beside the spread of their centres.
    const bool sweepY = sizeY * (maxX - minX) < sizeX * (maxY - minY);
    // The spans keep their order from the last frame when the candidates are as many and the axis
    // the same: any order of the indices sorts to the same list, since ties go by index.
    if (spans_.size() != candidates.size() || sweepY != sweepY_) {
        spans_.resize(candidates.size());
        for (size_t i = 0; i < spans_.size(); ++i) spans_[i].index = static_cast<uint32_t>(i);
        sweepY_ = sweepY;
    }
    for (Span& span : spans_) {
        const Candidate& c = candidates[span.index];
        const Shape2D& s = c.shape;
        const bool circle = s.kind == Shape2D::Kind::Circle;
        const float reachX = circle ? s.radius : s.halfExtents.x;
        const float reachY = circle ? s.radius : s.halfExtents.y;
        // A shape unreadable on x (NaN) meets only others unreadable on x, as it always has; one
        // unreadable on y is kept for the exact test to decide, as before there was a test on y.
        float xlo, xhi, ylo, yhi;
        if (!Bounds(s.center.x, reachX, xlo, xhi)) xlo = xhi = kInf;
        if (!Bounds(s.center.y, reachY, ylo, yhi)) {
            ylo = -kInf;
            yhi = kInf;
        }
        span.lo = sweepY ? ylo : xlo;
        span.hi = sweepY ? yhi : xhi;
        span.olo = sweepY ? xlo : ylo;
        span.ohi = sweepY ? xhi : yhi;
        span.body = c.body != nullptr;
        span.trigger = c.trigger;
    }
    auto before = [](const Span& a, const Span& b) {
        return a.lo < b.lo || (a.lo == b.lo && a.index < b.index);
    };
    // Insertion: pieces move a little between frames, so few spans are out of place.
    for (size_t i = 1; i < spans_.size(); ++i) {
        if (!before(spans_[i], spans_[i - 1])) continue;
        Span moving = spans_[i];
        size_t j = i;
        for (; j > 0 && before(moving, spans_[j - 1]); --j) spans_[j] = spans_[j - 1];
        spans_[j] = moving;
    }
    auto next = static_cast<uint32_t>(spans_.size());
    for (size_t i = spans_.size(); i-- > 0;) {
        spans_[i].nextBody = next;
        if (spans_[i].body) next = static_cast<uint32_t>(i);
    }
}

void Physics2D::FindOverlaps(std::vector<Candidate>& candidates, std::vector<Overlap>& found) {
    found.clear();
    for (Candidate& c : candidates) c.shape = c.collider->KeptWorldShape();
    SortSpans(candidates);
    const std::vector<Span>& spans = spans_;
    const size_t n = spans.size();
    for (size_t a = 0; a < n; ++a) {
        const Span& sa = spans[a];
        // Static colliders never meet each other: a body's span is paired with every span after
        // it, a static one only with the bodies' spans after it.
        for (size_t b = sa.body ? a + 1 : sa.nextBody; b < n && spans[b].lo <= sa.hi;
             b = sa.body ? b + 1 : spans[b].nextBody) {
            const Span& sb = spans[b];
            if (!sa.trigger && !sb.trigger) continue;  // nor do two solid ones
            if (!(sb.olo <= sa.ohi && sa.olo <= sb.ohi)) continue;
            const Candidate& first = candidates[sa.index];
            const Candidate& second = candidates[sb.index];
            if (first.object == second.object) continue;
            if (first.body && first.body == second.body) continue;  // parts of one body never meet each other
            if (!first.shape.Overlaps(second.shape)) continue;
            Collider2D* lo = first.collider;
            Collider2D* hi = second.collider;
            if (hi->InstanceId() < lo->InstanceId()) std::swap(lo, hi);
            found.push_back({{lo->InstanceId(), hi->InstanceId()}, lo, hi});
        }
    }
    // Contacts are delivered by key, so the order pairs are found in changes nothing that is sent.
    std::sort(found.begin(), found.end(), [](const Overlap& x, const Overlap& y) { return x.key < y.key; });
}

void Physics2D::Merge(const std::vector<Overlap>& now, std::vector<Contact>& separated,
                      std::vector<PairKey>& entered) {
    separated.clear();
    entered.clear();
    // Most frames nothing begins or ends.
    if (now.size() == contacts_.size() &&
        std::equal(now.begin(), now.end(), contacts_.begin(),
                   [](const Overlap& o, const Entry& e) { return o.key == e.key; }))
        return;
    std::vector<Entry>& merged = merged_;
    merged.clear();
    merged.reserve(now.size());
    size_t i = 0, j = 0;
    while (i < contacts_.size() || j < now.size()) {
        if (j == now.size() || (i < contacts_.size() && contacts_[i].key < now[j].key)) {
            separated.push_back(std::move(contacts_[i].contact));
            ++i;
        } else if (i == contacts_.size() || now[j].key < contacts_[i].key) {
            merged.push_back({now[j].key, MakeContact(now[j].a, now[j].b)});
            entered.push_back(now[j].key);
            ++j;
        } else {
            merged.push_back(std::move(contacts_[i]));
            ++i;
            ++j;
        }
    }
    contacts_.swap(merged);
    merged.clear();
}

void Physics2D::PreUpdate(World& world) {
    std::erase_if(colliders_, [](const Ref<Collider2D>& r) { return !r; });
    // Taken out of the members while callbacks run, in case one of them steps the world.
    std::vector<Candidate> candidates = std::move(candidates_);
    std::vector<Overlap> now = std::move(found_);
    std::vector<Contact> separated = std::move(separated_);
    std::vector<PairKey> entered = std::move(entered_);
    LiveCandidates(candidates);
    FindOverlaps(candidates, now);
    Merge(now, separated, entered);

    for (const Contact& c : separated) SendExitToBoth(world, c);
    for (const PairKey& key : entered) DeliverWhileTouching(world, key, Phase::Enter);
    for (const Overlap& o : now) DeliverWhileTouching(world, o.key, Phase::Stay);

    separated.clear();
    candidates_ = std::move(candidates);
    found_ = std::move(now);
    separated_ = std::move(separated);
    entered_ = std::move(entered);
}

void Physics2D::OnSceneUnloading(World& world, int sceneHandle) {
    auto leaving = [sceneHandle](const Ref<Collider2D>& c) {
        return !c || c->gameObject()->sceneHandle() == sceneHandle;
    };
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> survivors;  // (survivor, leaver)
    std::erase_if(contacts_, [&](const Entry& e) {
        bool aLeaves = leaving(e.contact.a), bLeaves = leaving(e.contact.b);
        if (!aLeaves && !bLeaves) return false;
        if (!aLeaves) survivors.emplace_back(e.contact.a, e.contact.b);
        if (!bLeaves) survivors.emplace_back(e.contact.b, e.contact.a);
        return true;
    });
    for (const auto& [survivor, leaver] : survivors) Send(world, survivor, leaver, Phase::Exit, nullptr);
}

void Physics2D::DeliverWhileTouching(World& world, const PairKey& key, Phase phase) {
    const Entry* e = Find(key);
    if (!e) return;
    // Most pairs in contact (a spot under its piece) have no one on either side who takes a stay:
    // then both calls would return at once, and nothing is copied for them.
    if (phase == Phase::Stay && !HearsStays(e->contact.a) && !HearsStays(e->contact.b)) return;
    Contact c = e->contact;  // callbacks may end the contact and erase the entry
    Send(world, c.a, c.b, phase, &key);
    Send(world, c.b, c.a, phase, &key);
}

void Physics2D::SendExitToBoth(World& world, const Contact& contact) {
    // The key is null because the entry is already erased; with a key, Send would stop before its
    // first receiver.
    Send(world, contact.a, contact.b, Phase::Exit, nullptr);
    Send(world, contact.b, contact.a, Phase::Exit, nullptr);
}

void Physics2D::Send(World& world, const Ref<Collider2D>& self, const Ref<Collider2D>& other, Phase phase,
                     const PairKey* key) {
    if (!self || !other) return;
    if (phase == Phase::Stay && !self->HearsStays()) return;
    // The receivers as the call begins: one added by a callback hears the next call, not this one.
    const std::shared_ptr<const Collider2D::TriggerReceivers> lists = self->Receivers();
    if (!lists) return;
    // Most objects touching something (a spot under its piece) have no stay handler at all.
    const std::vector<Ref<Component>>& receivers = phase == Phase::Stay ? lists->stay : lists->all;
    if (receivers.empty()) return;
    const char* what = NameOf(static_cast<int>(phase));
    bool stale = false;
    for (const Ref<Component>& receiver : receivers) {
        if (key && !Find(*key)) break;
        Component* target = receiver.get();
        Collider2D* otherCollider = other.get();
        if (!target || !otherCollider) continue;
        if (phase == Phase::Stay && !target->hasTriggerStay()) {
            stale = true;
            continue;
        }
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
        if (phase != Phase::Stay) continue;
        if (Component* heard = receiver.get(); heard && !heard->hasTriggerStay()) stale = true;
    }
    // A type without a stay handler said so: the next lists leave it out.
    if (stale)
        if (Collider2D* c = self.get()) c->ForgetReceivers();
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
        // The first hit is taken even if it is unsorted. The strict comparison lets the collider
        // enabled earlier win when two share an object.
        if (!best || bestRank < rank) {
            best = c;
            bestRank = rank;
        }
    }
    return best;
}

bool Physics2D::IsTouching(const Collider2D* a, const Collider2D* b) const {
    return a && b && Find(KeyOf(a, b)) != nullptr;
}

}  // namespace engine
