#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// Sizes the board to its visible rows and replays the spots' pop-in whenever a spot is unlocked.
// A row whose three spots are all visible pops its spots to `fullRowScale`; a row that is not yet
// full pops them larger, to `partialRowScale`, and its row layout places them again.
//
// Scene wiring: parkingSpotRows (row objects, each with three spot objects as its first three
// children and a SpotRowLayout); a RectTransform on the grid's object (its size is kept in grid
// units: 3.5 wide, 0.9 per visible row). The two scales are the board's spot scales.
class ParkingSpotsGrid : public engine::Component {
  public:
    static constexpr int kSpotsPerRow = 3;
    static constexpr float kGridWidth = 3.5f;
    static constexpr float kPopInSeconds = 0.25f;

    std::vector<engine::Ref<engine::GameObject>> parkingSpotRows;
    engine::Ref<engine::RectTransform> rectTransform;
    float fullRowScale = 0.7f;
    float partialRowScale = 1.0f;

    static ParkingSpotsGrid* Instance();

    void Awake() override;
    void OnDestroy() override;

    void CheckVerticalTileCount();
    void CheckHorizontalTileCount();
    int GetActiveChildCountRow(int _index) const;

    int VisibleRowCount() const;
    // How many times the pop-in has been replayed, for the driver's dump and tests.
    int PopInCount() const { return popIns_; }

  private:
    engine::GameObject* Row(int index) const;
    // The scale a row's spots rest at: smaller once all three are shown.
    float RowScale(int index) const;
    void PopIn(int index);
    void Arrange(int index) const;
    int popIns_ = 0;
    inline static engine::Ref<ParkingSpotsGrid> instance_;
};
