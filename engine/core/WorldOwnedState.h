#pragma once
#include <cstdint>

#include "engine/core/Subsystem.h"
#include "engine/core/World.h"

namespace engine {

// The state behind a static engine facade (settings, resources, localisation, audio,
// application, clock), held by the current world so that it is made and dropped with
// the world and one world (one test) cannot leak into the next.
//
// A world's copy starts as a copy of the facade's fallback instance: what was set up
// before any world existed (the app's services at start, a test program's data folder)
// carries into every world, and what a world changes ends with it. With no world
// current (tools, unit tests without a world) the facade reads and writes the
// fallback instance itself.
//
// A state may adjust the two ends: `BeginInWorld()` runs on the world's fresh copy (the
// settings re-read their file, as a starting game does) and `HandBack(fallback)` when the
// world ends (the clock passes on the instant it reached: time does not run backwards
// when a game restarts).
template <class State>
class WorldOwnedState final : public Subsystem {
  public:
    ~WorldOwnedState() override {
        if (cache_.owner == this) cache_ = {};
        if constexpr (requires { state.HandBack(state); })
            if (source_) state.HandBack(*source_);
    }

    State state;

    // The state of the current world, made from `fallback` (or the enclosing world's
    // state) on first use; `fallback` itself when no world is current.
    static State& Of(State& fallback) {
        World* world = World::CurrentOrNull();
        if (!world) return fallback;
        if (cache_.owner && cache_.worldId == world->id()) return cache_.owner->state;
        WorldOwnedState& owned = In(*world, fallback);
        cache_ = {&owned, world->id()};
        return owned.state;
    }

  private:
    // A world made inside another starts from the enclosing world's state.
    static WorldOwnedState& In(World& world, State& fallback) {
        if (auto* owned = world.TryGet<WorldOwnedState>()) return *owned;
        State& source = world.enclosing() ? In(*world.enclosing(), fallback).state : fallback;
        auto& owned = world.Get<WorldOwnedState>();
        owned.state = source;
        owned.source_ = &source;
        if constexpr (requires { owned.state.BeginInWorld(); }) owned.state.BeginInWorld();
        return owned;
    }

    struct Cache {
        WorldOwnedState* owner = nullptr;
        uint64_t worldId = 0;
    };
    static inline thread_local Cache cache_;
    State* source_ = nullptr;
};

}  // namespace engine
