#pragma once

namespace engine {
class GameObject;
class SpriteRenderer;
class World;
}  // namespace engine
struct RoadLayout;

// The road drawn round the board (assets/layout/level.json "track"): a rounded rectangle of road
// dabs with a dashed centre line, and the start marker and finish cross the game controller uses.
class RoadBuilder {
  public:
    struct Markers {
        engine::GameObject* startMarker;
        engine::SpriteRenderer* crossFinish;
    };

    static void Build(engine::World& world, const RoadLayout& road);
    static Markers BuildMarkers(const RoadLayout& road);
};
