#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

// The board and road geometry of assets/layout/level.json, shared by every level scene; the
// defaults are the shipped values.
struct BoardLayout {
    int rows = 8;
    int columns = 3;
    int visibleAtStart = 4;
    float firstRowY = 2.7f;
    float rowSpacing = 0.74f;
    float columnSpacing = 1.15f;
    float spotScale = 0.6f;  // spots of a full row
    float partialRowSpotScale = 0.72f;
    float pieceScale = 0.86f;
    engine::Vec2 spotTrigger{0.95f, 0.66f};
    engine::Vec2 pieceCollider{0.5f, 0.5f};
    // The level badge on a spot, in the spot's own units.
    engine::Vec2 badgeAt{0.44f, -0.36f};
    float badgeScale = 1.25f;
};

// The drawn road loop round the board, with the start marker and the finish cross on it.
struct RoadLayout {
    float left = -2.33f, right = 2.33f, top = 3.4f, bottom = -3.2f;
    float cornerRadius = 0.7f;
    float roadScale = 0.8f;
    float roadSpacing = 0.3f;
    float dashSpacing = 0.7f;
    engine::Vec2 startMarker{-2.33f, 0};
    engine::Vec2 startTrigger{1.0f, 1.3f};
    engine::Vec2 finishCross{-2.33f, 0};
};

class LevelLayout {
  public:
    // The largest board the portrait screen shows.
    static constexpr int kMaxRows = 32;
    static constexpr int kMaxColumns = 8;

    BoardLayout board;
    RoadLayout road;
    engine::Color hoverColor = engine::Color::Hex(0xffe9a8);
    float toastScale = 200;

    // The shipped layout, or the defaults (with a logged reason) when the file is missing or broken.
    static LevelLayout Load();
    // Throws std::invalid_argument for a board outside 1..kMaxRows x 1..kMaxColumns or a
    // visibleAtStart that is not a spot count of it, and nlohmann's errors for wrong types.
    static LevelLayout Parse(const nlohmann::json& j);
};
