#pragma once

namespace engine {
class World;
}

// A small scene that proves the runtime before any level is loaded: creatures
// that can be dragged and merge-bump into a glowing pad, one driving a looping
// path, one pulsing.
class DemoScene {
  public:
    static constexpr const char* kName = "Demo";
    static void Build(engine::World& world);
};
