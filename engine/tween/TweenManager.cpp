/*
 * Owns the tweens in two lists, so that callbacks can create and kill tweens while a list is being
 * walked. busy_ counts the walks in progress: while it is above zero, Add parks new tweens in
 * added_ and nothing is erased. PostUpdate steps each tween in tweens_, then Flush drops the dead
 * ones and takes in the new. Operations by id or target go through ForEach, which skips inactive
 * tweens, and the queries scan both lists as well.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Transform tweens carry the game object as their target, so a transform has to be mapped to it
// before comparing. A null transform becomes a null target, which Kill and IsTweening answer with
// 0 or false.
const Object* TargetOf(const Transform* transform) {
    return transform ? transform->gameObject() : nullptr;
}
}  // namespace

TweenHandle TweenManager::Add(std::shared_ptr<Tween> tween) {
    // Made before the moves below, which leave `tween` empty.
    TweenHandle handle{std::weak_ptr<Tween>(tween)};
    if (busy_ > 0)
        added_.push_back(std::move(tween));
    else
        tweens_.push_back(std::move(tween));
    return handle;
}

void TweenManager::Flush() {
    // Still above zero when PostUpdate ran inside another walk; that walk indexes these lists, so
    // they must not be changed yet.
    if (busy_ > 0) return;
    std::erase_if(tweens_, [](const auto& t) { return !t->IsActive(); });
    // A tween created and killed within the same walk is filtered out here and never enters
    // tweens_.
    for (auto& t : added_)
        if (t->IsActive()) tweens_.push_back(std::move(t));
    added_.clear();
}

void TweenManager::PostUpdate(World& world) {
    const TimeState& time = world.time();
    ++busy_;
    // The size holds for the whole walk because Add fills added_ meanwhile. A ForEach called from
    // a callback takes busy_ from 1 to 2 and back to 1, so it does not merge the lists either.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // The list cannot change during the walk, so the tween stays alive through its step.
        Tween* t = tweens_[i].get();
        t->Advance(time.deltaTime, time.unscaledDeltaTime);
    }
    --busy_;
    Flush();
}

template <class Match, class Action>
int TweenManager::ForEach(Match&& match, Action&& action) {
    ++busy_;
    int reached = 0;
    // Both lists: a tween created a moment ago in a callback is found by its id too.
    for (auto* list : {&tweens_, &added_}) {
        // The size is read again on each turn because an action's callbacks may append to added_.
        // Such a new tween is visited in the same pass if it matches.
        for (size_t i = 0; i < list->size(); ++i) {
            // A copy, not a reference: added_ may reallocate when a callback adds a tween, and the
            // copy also keeps this one alive through its action.
            std::shared_ptr<Tween> t = (*list)[i];
            if (!t->IsActive() || !match(*t)) continue;
            action(*t);
            ++reached;
        }
    }
    --busy_;
    // Only the outermost walk merges. Tweens killed by the action stay in tweens_ as inactive
    // entries until the Flush after the next PostUpdate.
    if (busy_ == 0) {
        for (auto& t : added_) tweens_.push_back(std::move(t));
        added_.clear();
    }
    return reached;
}

int TweenManager::Kill(std::string_view id, bool complete) {
    return ForEach([id](const Tween& t) { return t.id() == id; }, [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::Kill(const Object* target, bool complete) {
    // Tweens made by Tweens::To have a null target, so without this check a null argument would
    // kill all of them.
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
    auto hit = [&](const auto& t) {
        // TargetAlive is asked apart from IsActive, so a tween whose target is gone does not count
        // even while it is still marked active.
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
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), playing) +
                            std::count_if(added_.begin(), added_.end(), playing));
}

int TweenManager::TotalActive() const {
    auto active = [](const auto& t) { return t->IsActive() && t->TargetAlive(); };
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), active) +
                            std::count_if(added_.begin(), added_.end(), active));
}

// Filters on IsActive alone, so it can return a tween that IsTweening leaves out because its
// target is gone. Tweens already in the main list come first, then those waiting in added_.
std::vector<TweenHandle> TweenManager::TweensById(std::string_view id) const {
    std::vector<TweenHandle> out;
    for (auto* list : {&tweens_, &added_})
        for (const auto& t : *list)
            if (t->IsActive() && t->id() == id) out.emplace_back(std::weak_ptr<Tween>(t));
    return out;
}

// Null is not refused here as it is in Kill: it lists the active tweens that have no target.
std::vector<TweenHandle> TweenManager::TweensByTarget(const Object* target) const {
    std::vector<TweenHandle> out;
    for (auto* list : {&tweens_, &added_})
        for (const auto& t : *list)
            if (t->IsActive() && t->target() == target) out.emplace_back(std::weak_ptr<Tween>(t));
    return out;
}

}  // namespace engine
