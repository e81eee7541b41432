#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class GameObject;
class Transform;

// Owns and advances every tween of a world, after Update and routines
// (World::Get<TweenManager>()). Tweens created or killed while tweens run
// (from a callback) join or leave the list only after the walk, so callbacks
// may do anything; a tween created during the walk first moves in the next frame.
//
// Operations by id or target reach every live tween with that id or target.
// Transform tweens have the transform's game object as their target.
class TweenManager : public Subsystem {
  public:
    TweenManager() = default;
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void PostUpdate(World& world) override;

    TweenHandle Add(std::shared_ptr<Tween> tween);

    // Each returns how many tweens it reached.
    int Kill(std::string_view id, bool complete = false);
    int Kill(const Object* target, bool complete = false);
    int Kill(const Transform* transform, bool complete = false);
    int KillAll(bool complete = false);
    int Restart(std::string_view id, bool includeDelay = true);
    int Rewind(std::string_view id, bool includeDelay = true);
    int Play(std::string_view id);
    int Pause(std::string_view id);
    int PlayForward(std::string_view id);
    int PlayBackwards(std::string_view id);
    int Complete(std::string_view id);
    int Complete(const Object* target);

    bool IsTweening(const Object* target, bool alsoCheckIfPlaying = false) const;
    bool IsTweening(const Transform* transform, bool alsoCheckIfPlaying = false) const;
    bool IsTweening(std::string_view id, bool alsoCheckIfPlaying = false) const;
    int TotalPlaying() const;
    int TotalActive() const;
    std::vector<TweenHandle> TweensById(std::string_view id) const;
    std::vector<TweenHandle> TweensByTarget(const Object* target) const;

  private:
    friend class Tween;
    template <class Match, class Action>
    int ForEach(Match&& match, Action&& action);
    void Flush();
    void Join(std::shared_ptr<Tween> tween);
    // A tween of the list started playing: it joins the walk, in its place.
    void Wake(Tween* tween);

    std::vector<std::shared_ptr<Tween>> tweens_;  // in the order they were added
    std::vector<std::shared_ptr<Tween>> added_;   // joined after the walk in progress
    // The tweens of the list that may move (all that play, and some that stopped since), in the
    // same order: most tweens wait paused (a button's press animation), and the walk skips them.
    std::vector<Tween*> awake_;
    size_t walkIndex_ = 0;
    bool walking_ = false;
    uint64_t nextOrder_ = 0;
    bool anyKilled_ = false;  // since the list was last cleared of killed tweens
    int busy_ = 0;
};

}  // namespace engine
