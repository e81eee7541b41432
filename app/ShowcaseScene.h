#pragma once

namespace engine {
class World;
}

// Everything the engine can put on screen, on two pages: every piece of every
// theme with the icons and digits; then widgets in every state, labels in all
// ten languages, particles, a trail on a path tween and a creature to drag. Over both, the
// simpler two-ring wheel, opened from the wheel button in the top strip.
class ShowcaseScene {
  public:
    static constexpr const char* kName = "Showcase";
    static void Build(engine::World& world);
};
