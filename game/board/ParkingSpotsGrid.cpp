/*
 * Lays the board out from the active flags of its rows and their first three children. The
 * vertical check sets the board's height from the visible rows, while the horizontal one picks
 * each row's scale, replays the pop-in and has the row's layout place the spots. Nothing is
 * remembered between calls, so rows and spots must be switched on before the matching check runs.
 */
#include "game/board/ParkingSpotsGrid.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/board/ParkingSpot.h"
#include "game/board/SpotRowLayout.h"

ParkingSpotsGrid* ParkingSpotsGrid::Instance() {
    return instance_.get();
}

void ParkingSpotsGrid::Awake() {
    if (!instance_) instance_ = this;
    // Must be fetched before CheckVerticalTileCount, which does nothing without it.
    rectTransform = gameObject()->GetComponent<engine::RectTransform>();
    // The board starts laid out for the spots the scene shows, without the pop-in.
    CheckVerticalTileCount();
    for (int i = 0; i < static_cast<int>(parkingSpotRows.size()); ++i) {
        // A missing row also counts 0, so this test guards the Row(i) uses below.
        if (GetActiveChildCountRow(i) == 0) continue;
        for (int c = 0; c < kSpotsPerRow && c < Row(i)->transform()->childCount(); ++c) {
            engine::Transform* spot = Row(i)->transform()->GetChild(c);
            spot->localScale({RowScale(i), RowScale(i), 1});
            if (auto* parking = spot->gameObject()->GetComponent<ParkingSpot>())
                parking->restScale = RowScale(i);
        }
        Arrange(i);
    }
}

void ParkingSpotsGrid::OnDestroy() {
    // A second grid never took the place in Awake, so destroying it leaves the registered one
    // alone.
    if (instance_.get() == this) instance_ = nullptr;
}

engine::GameObject* ParkingSpotsGrid::Row(int index) const {
    if (index < 0 || index >= static_cast<int>(parkingSpotRows.size())) return nullptr;
    return parkingSpotRows[static_cast<size_t>(index)].get();
}

int ParkingSpotsGrid::VisibleRowCount() const {
    int visible = 0;
    for (const auto& row : parkingSpotRows) visible += row && row->activeSelf() ? 1 : 0;
    return visible;
}

void ParkingSpotsGrid::CheckVerticalTileCount() {
    if (!rectTransform) return;
    // Counted as a float so that the tenth is not lost to integer division: one row gives 0.9,
    // four give 4 - 0.4 = 3.6.
    const auto rows = static_cast<float>(VisibleRowCount());
    rectTransform->sizeDelta({kGridWidth, rows - rows / 10});
}

int ParkingSpotsGrid::GetActiveChildCountRow(int _index) const {
    engine::GameObject* row = Row(_index);
    if (!row) return 0;
    int shown = 0;
    for (int c = 0; c < kSpotsPerRow && c < row->transform()->childCount(); ++c)
        shown += row->transform()->GetChild(c)->gameObject()->activeSelf() ? 1 : 0;
    return shown;
}

// Compares all children with the active ones among the first three, so a row with a fourth child
// never counts as full. By default three of three active gives 0.7, two of three 1.0.
float ParkingSpotsGrid::RowScale(int index) const {
    engine::GameObject* row = Row(index);
    bool full = row && row->transform()->childCount() == GetActiveChildCountRow(index);
    return full ? fullRowScale : partialRowScale;
}

void ParkingSpotsGrid::CheckHorizontalTileCount() {
    ++popIns_;
    // Each row with an active spot pops again, not just the one that changed.
    for (int i = 0; i < static_cast<int>(parkingSpotRows.size()); ++i) {
        if (!Row(i) || GetActiveChildCountRow(i) == 0) continue;
        PopIn(i);
        Arrange(i);
    }
}

// Row(index) is used unchecked here and in Arrange; the callers skip missing rows first.
void ParkingSpotsGrid::PopIn(int index) {
    const float scale = RowScale(index);
    engine::Transform* row = Row(index)->transform();
    for (int c = 0; c < kSpotsPerRow && c < row->childCount(); ++c) {
        engine::Transform* spot = row->GetChild(c);
        // Pieces take the size the spot comes to rest at, not the one it pops through.
        if (auto* parking = spot->gameObject()->GetComponent<ParkingSpot>()) parking->restScale = scale;
        spot->localScale({0, 0, 1});
        engine::Tweens::DOScale(spot, engine::Vec3{scale, scale, 1}, kPopInSeconds)
            .SetEase(engine::Ease::OutBounce);
    }
}

void ParkingSpotsGrid::Arrange(int index) const {
    if (auto* layout = Row(index)->GetComponent<SpotRowLayout>()) layout->Arrange();
}
