/*
 * Answers the game's questions about the board by walking parkingSpots from index 0 up, so the
 * "first" spot in a search is the one with the lowest index. Counts, searches and income totals
 * are worked out afresh on each call from the spots' active state, their taken flag and the piece
 * they hold. UnlockParkingSpot changes which spots are shown and then has the grid lay itself out
 * again. Merge highlights are switched on for one piece by ShowAvailableSpots and stay on until
 * HideAvailableSpots runs.
 */
#include "game/board/ParkingController.h"

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/Car.h"
#include "game/board/ParkingSpot.h"
#include "game/board/ParkingSpotsGrid.h"
#include "game/level/GameController.h"

using Quarrystone::Ferrowind::Value;

ParkingController* ParkingController::Instance() {
    return instance_.get();
}

void ParkingController::Awake() {
    if (!instance_) instance_ = this;
    HideAvailableSpots();
    // A spot's id is its position in the list, and an empty entry still uses up its number, so the
    // ids fit GetParkingSpotById.
    for (size_t i = 0; i < parkingSpots.size(); ++i)
        if (parkingSpots[i]) parkingSpots[i]->ParkingIndex(static_cast<int>(i));
}

// The callback cannot end the walk early, so the searches that return the first match run their
// own loops.
template <class F>
void ParkingController::ForEachVisibleSpot(F&& fn) const {
    for (const auto& ref : parkingSpots)
        if (ParkingSpot* spot = ref.get(); spot && spot->IsVisible()) fn(*spot);
}

ParkingSpot* ParkingController::GetParkingSpotById(int _index) const {
    if (_index < 0 || _index >= static_cast<int>(parkingSpots.size())) return nullptr;
    return parkingSpots[static_cast<size_t>(_index)].get();
}

ParkingSpot* ParkingController::GetFirstAvailableSpot() const {
    for (const auto& ref : parkingSpots)
        if (ParkingSpot* spot = ref.get(); spot && spot->IsVisible() && !spot->IsTaken()) return spot;
    return nullptr;
}

// Tests the spot's own active flag, not IsVisible(): a spot that is switched on inside a hidden
// row is not returned, although it cannot be seen.
ParkingSpot* ParkingController::GetFirstInactiveSpot() const {
    for (const auto& ref : parkingSpots)
        if (ParkingSpot* spot = ref.get(); spot && !spot->gameObject()->activeSelf()) return spot;
    return nullptr;
}

// Goes by the taken flag alone, so CurrCar() of the returned spot can still be null.
ParkingSpot* ParkingController::GetFirstSpotWithCar() const {
    for (const auto& ref : parkingSpots)
        if (ParkingSpot* spot = ref.get(); spot && spot->IsVisible() && spot->IsTaken()) return spot;
    return nullptr;
}

int ParkingController::GetAmountOfOpenSpots() const {
    int count = 0;
    ForEachVisibleSpot([&](ParkingSpot& spot) { count += spot.IsTaken() ? 0 : 1; });
    return count;
}

// Needs both the flag and a live piece. With five visible spots, two holding pieces and one
// flagged taken without a piece, this gives 2 and GetAmountOfOpenSpots gives 2, not 3.
int ParkingController::GetCarCount() const {
    int count = 0;
    ForEachVisibleSpot([&](ParkingSpot& spot) { count += spot.IsTaken() && spot.CurrCar() ? 1 : 0; });
    return count;
}

bool ParkingController::CheckHaveEgg() const {
    bool found = false;
    ForEachVisibleSpot([&](ParkingSpot& spot) {
        if (Car* car = spot.CurrCar(); car && car->giftWrapped) found = true;
    });
    return found;
}

// Null means either that an egg is already out or that no spot is free; CheckHaveEgg tells the two
// apart.
ParkingSpot* ParkingController::CheckCanCreateEgg() const {
    if (CheckHaveEgg()) return nullptr;
    return GetFirstAvailableSpot();
}

void ParkingController::UnlockParkingSpot() {
    if (ParkingSpot* spot = GetFirstInactiveSpot()) {
        engine::Transform* row = spot->transform()->parent();
        // The row has to be switched on before the vertical check, which counts active rows to set
        // the board's height.
        if (row && !row->gameObject()->activeSelf()) {
            row->gameObject()->SetActive(true);
            if (ParkingSpotsGrid* board = Grid()) board->CheckVerticalTileCount();
        }
        lastUnlockedSpot = spot;
        spot->gameObject()->SetActive(true);
    }
    // Runs after the spot is active because the grid picks each row's scale from its active spots.
    // The pop-in replays even when there was no spot left to unlock.
    if (ParkingSpotsGrid* board = Grid()) board->CheckHorizontalTileCount();
}

ParkingSpotsGrid* ParkingController::Grid() const {
    return grid ? grid.get() : ParkingSpotsGrid::Instance();
}

void ParkingController::ShowAvailableSpots(Car* _car, int /*_carLevel*/) {
    if (!_car) return;
    ForEachVisibleSpot([&](ParkingSpot& spot) {
        Car* partner = spot.CurrCar();
        if (!spot.IsTaken() || !partner || partner == _car) return;
        if (partner->CarLevel() == _car->CarLevel() && !partner->IsRacing()) spot.ShowMergeHighlight(true);
    });
}

void ParkingController::HideAvailableSpots() {
    ForEachVisibleSpot([](ParkingSpot& spot) { spot.ShowMergeHighlight(false); });
}

// Levels count from 0, so with 30 levels the top one is 29. Without a game the limit becomes -1,
// every level from 0 up counts as top, and CheckIfMergeable refuses.
bool ParkingController::IsTopLevel(const Car& car) {
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    int levels = game ? game->CarLevelCount() : 0;
    return car.CarLevel() >= levels - 1;
}

bool ParkingController::CheckIfMergeable(ParkingSpot* _spot, Car* _car) const {
    if (!_spot || !_car) return false;
    Car* partner = _spot->CurrCar();
    if (!partner) return false;
    if (IsTopLevel(*_car) || IsTopLevel(*partner)) return false;
    if (_car->GiftWrappingShown() || partner->GiftWrappingShown()) return false;
    return _car->CarLevel() == partner->CarLevel();
}

Value ParkingController::GetCurrentTotalCurrencyPerSecond() const {
    // Only racing pieces earn, at the rate their lap on the track pays.
    Value total(0);
    for (const auto& ref : parkingSpots)
        if (ParkingSpot* spot = ref.get(); spot && spot->IsVisible() && spot->IsTaken())
            if (Car* car = spot->CurrCar(); car && car->IsRacing()) total += car->CurrencyPerSec();
    return total;
}

// Picks pieces by isRacingOnLoad rather than IsRacing(), so this sum can cover different pieces
// from the one above, not just other rates.
Value ParkingController::GetCurrentTotalCurrencyPerSecondIgnoreHyper() const {
    Value total(0);
    for (const auto& ref : parkingSpots)
        if (ParkingSpot* spot = ref.get(); spot && spot->IsVisible() && spot->IsTaken())
            if (Car* car = spot->CurrCar(); car && car->isRacingOnLoad)
                total += car->CurrencyPerSecIgnoreHyper();
    return total;
}

ParkingSpot* ParkingController::LastUnlockedSpot() const {
    return lastUnlockedSpot.get();
}
