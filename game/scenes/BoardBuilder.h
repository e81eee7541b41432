#pragma once
#include "engine/core/Prefab.h"

namespace engine {
class World;
}  // namespace engine
class LevelLayout;
class ParkingController;
struct BoardLayout;

// The board of a level scene from assets/layout/level.json: rows of parking spots (the first
// ones shown, the rest opened by level-ups), the board controller and the held-piece overlay;
// the piece template the game controller spawns from, and the pools it draws particles from.
class BoardBuilder {
  public:
    static ParkingController* Build(engine::World& world, const LevelLayout& layout);
    // The piece: a body scaled to the board, its picture with a lift while held, the wrapping,
    // merge particles, the collider that meets the triggers and the animations replayed by id.
    static engine::Prefab PieceTemplate(int levels, const BoardLayout& board);
    static engine::Prefab ExperienceParticleTemplate();
    static void BuildPools(engine::World& world);
};
