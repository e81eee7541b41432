/*
 * Keeps a world's tweens in the order they were added and advances the playing ones in PostUpdate.
 * Add puts a tween into tweens_ through Join, or into added_ while busy_ shows that a walk or a
 * ForEach is running; the queue is merged when the outermost one ends. The sorted awake_ holds
 * bare pointers to tweens in tweens_: Join and Wake extend it, Flush trims it, and a pointer must
 * leave it before its tween is freed. Operations by id or target share ForEach.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {
const Object* TargetOf(const Transform* transform) {
    return transform ? transform->gameObject() : nullptr;
}
}  // namespace

TweenManager::~TweenManager() {
    // A tween outlives the manager if someone else holds a shared pointer to it; clearing manager_
    // keeps it from pointing at a destroyed manager.
    for (auto* list : {&tweens_, &added_})
        for (const auto& t : *list) t->manager_ = nullptr;
}

TweenHandle TweenManager::Add(std::shared_ptr<Tween> tween) {
    TweenHandle handle{std::weak_ptr<Tween>(tween)};
    tween->manager_ = this;
    // The numbers only grow, which lets Join append to awake_ and Wake search it by order_.
    tween->order_ = ++nextOrder_;
    // A tween that arrives already killed must trigger the sweep in Flush too.
    anyKilled_ = anyKilled_ || !tween->IsActive();
    if (busy_ > 0)
        added_.push_back(std::move(tween));
    else
        Join(std::move(tween));
    return handle;
}

void TweenManager::Join(std::shared_ptr<Tween> tween) {
    tween->joined_ = true;
    // It comes after every tween of the list, so it goes at the end of the walk too.
    if (tween->IsPlaying() && !tween->inAwake_) {
        tween->inAwake_ = true;
        awake_.push_back(tween.get());
    }
    tweens_.push_back(std::move(tween));
}

void TweenManager::Wake(Tween* tween) {
    // A tween still in added_ is left for Join to wake. One that paused and resumed before the
    // next Flush still has its entry, and a second entry would advance it twice in a frame.
    if (!tween->joined_ || tween->inAwake_ || !tween->IsActive()) return;
    tween->inAwake_ = true;
    auto at = std::upper_bound(awake_.begin(), awake_.end(), tween->order_,
                               [](uint64_t order, const Tween* t) { return order < t->order_; });
    // With orders 2, 5, 9 in awake_ and 5 being advanced (walkIndex_ 1), waking 3 inserts at 1 and
    // pushes 5 to 2, so walkIndex_ becomes 2 and 5 is not advanced again. Waking 7 inserts at 2
    // instead, and the walk reaches it next.
    const auto index = static_cast<size_t>(at - awake_.begin());
    awake_.insert(at, tween);
    // During the walk: one that comes after the tween being advanced moves in this frame, as it
    // would have in a walk of every tween; one before it waits for the next.
    if (walking_ && index <= walkIndex_) ++walkIndex_;
}

void TweenManager::Flush() {
    if (busy_ > 0) return;
    // Those that stopped leave the walk (a killed one before it is freed), then the list.
    std::erase_if(awake_, [](Tween* t) {
        if (t->IsPlaying()) return false;
        // Clearing the flag lets Wake insert the tween again when it next plays.
        t->inAwake_ = false;
        return true;
    });
    if (anyKilled_) std::erase_if(tweens_, [](const auto& t) { return !t->IsActive(); });
    anyKilled_ = false;
    for (auto& t : added_)
        if (t->IsActive()) Join(std::move(t));
    added_.clear();
}

void TweenManager::PostUpdate(World& world) {
    const TimeState& time = world.time();
    ++busy_;
    // Tells Wake to correct walkIndex_, which is a member for that reason. The loop reads the size
    // each round because Wake may lengthen awake_ during an Advance.
    walking_ = true;
    // Only those that may move: the others' Advance would do nothing. The list of tweens cannot
    // change during the walk, so each stays alive through its step.
    for (walkIndex_ = 0; walkIndex_ < awake_.size(); ++walkIndex_)
        awake_[walkIndex_]->Advance(time.deltaTime, time.unscaledDeltaTime);
    walking_ = false;
    --busy_;
    Flush();
}

template <class Match, class Action>
int TweenManager::ForEach(Match&& match, Action&& action) {
    ++busy_;
    int reached = 0;
    // Both lists: a tween created a moment ago in a callback is found by its id too.
    for (auto* list : {&tweens_, &added_}) {
        // The size is read again each round: tweens that an action adds go to added_, so those
        // that match are reached by this same call.
        for (size_t i = 0; i < list->size(); ++i) {
            // Held only while it is acted on: a callback may add to the list being walked.
            const Tween* seen = (*list)[i].get();
            if (!seen->IsActive() || !match(*seen)) continue;
            std::shared_ptr<Tween> t = (*list)[i];
            action(*t);
            ++reached;
        }
    }
    --busy_;
    // A nested call leaves the queue to the outermost one, or to Flush inside PostUpdate. Killed
    // tweens are not removed here but in Flush.
    if (busy_ == 0) {
        for (auto& t : added_) Join(std::move(t));
        added_.clear();
    }
    return reached;
}

int TweenManager::Kill(std::string_view id, bool complete) {
    // The id is only viewed, so its characters must stay valid until the last callback has
    // returned.
    return ForEach([id](const Tween& t) { return t.id() == id; }, [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::Kill(const Object* target, bool complete) {
    // Without this test null would match the tweens whose target is null.
    if (!target) return 0;
    return ForEach([target](const Tween& t) { return t.target() == target; },
                   [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::Kill(const Transform* transform, bool complete) {
    return Kill(TargetOf(transform), complete);
}

int TweenManager::KillAll(bool complete) {
    return ForEach([](const Tween&) { return true; }, [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::Restart(std::string_view id, bool includeDelay) {
    return ForEach([id](const Tween& t) { return t.id() == id; },
                   [includeDelay](Tween& t) { t.Restart(includeDelay); });
}

int TweenManager::Rewind(std::string_view id, bool includeDelay) {
    return ForEach([id](const Tween& t) { return t.id() == id; },
                   [includeDelay](Tween& t) { t.Rewind(includeDelay); });
}

int TweenManager::Play(std::string_view id) {
    return ForEach([id](const Tween& t) { return t.id() == id; }, [](Tween& t) { t.Play(); });
}

int TweenManager::Pause(std::string_view id) {
    return ForEach([id](const Tween& t) { return t.id() == id; }, [](Tween& t) { t.Pause(); });
}

int TweenManager::PlayForward(std::string_view id) {
    return ForEach([id](const Tween& t) { return t.id() == id; }, [](Tween& t) { t.PlayForward(); });
}

int TweenManager::PlayBackwards(std::string_view id) {
    return ForEach([id](const Tween& t) { return t.id() == id; }, [](Tween& t) { t.PlayBackwards(); });
}

int TweenManager::Complete(std::string_view id) {
    return ForEach([id](const Tween& t) { return t.id() == id; }, [](Tween& t) { t.Complete(); });
}

int TweenManager::Complete(const Object* target) {
    if (!target) return 0;
    return ForEach([target](const Tween& t) { return t.target() == target; }, [](Tween& t) { t.Complete(); });
}

bool TweenManager::IsTweening(const Object* target, bool alsoCheckIfPlaying) const {
    if (!target) return false;
    // TargetAlive keeps out a tween that is still active but has lost its target.
    // alsoCheckIfPlaying narrows the answer: a paused tween counts when it is false, not when it
    // is true.
    auto hit = [&](const auto& t) {
        return t->IsActive() && t->TargetAlive() && t->target() == target &&
               (!alsoCheckIfPlaying || t->IsPlaying());
    };
    return std::any_of(tweens_.begin(), tweens_.end(), hit) || std::any_of(added_.begin(), added_.end(), hit);
}

bool TweenManager::IsTweening(const Transform* transform, bool alsoCheckIfPlaying) const {
    return IsTweening(TargetOf(transform), alsoCheckIfPlaying);
}

bool TweenManager::IsTweening(std::string_view id, bool alsoCheckIfPlaying) const {
    auto hit = [&](const auto& t) {
        return t->IsActive() && t->TargetAlive() && t->id() == id && (!alsoCheckIfPlaying || t->IsPlaying());
    };
    return std::any_of(tweens_.begin(), tweens_.end(), hit) || std::any_of(added_.begin(), added_.end(), hit);
}

int TweenManager::TotalPlaying() const {
    auto playing = [](const auto& t) { return t->IsPlaying() && t->TargetAlive(); };
    // A tween is in one list at a time, so the sum counts none twice.
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), playing) +
                            std::count_if(added_.begin(), added_.end(), playing));
}

int TweenManager::TotalActive() const {
    auto active = [](const auto& t) { return t->IsActive() && t->TargetAlive(); };
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), active) +
                            std::count_if(added_.begin(), added_.end(), active));
}

std::vector<TweenHandle> TweenManager::TweensById(std::string_view id) const {
    std::vector<TweenHandle> out;
    for (auto* list : {&tweens_, &added_})
        for (const auto& t : *list)
            if (t->IsActive() && t->id() == id) out.emplace_back(std::weak_ptr<Tween>(t));
    return out;
}

std::vector<TweenHandle> TweenManager::TweensByTarget(const Object* target) const {
    std::vector<TweenHandle> out;
    for (auto* list : {&tweens_, &added_})
        for (const auto& t : *list)
            if (t->IsActive() && t->target() == target) out.emplace_back(std::weak_ptr<Tween>(t));
    return out;
}

}  // namespace engine
