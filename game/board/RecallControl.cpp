/*
 * Polls the spot each frame to switch the tap collider, and passes a released tap to RecallCar.
 */
#include "game/board/RecallControl.h"

#include "engine/physics/Collider2D.h"
#include "game/board/ParkingSpot.h"

void RecallControl::Update() {
    bool live = spot && spot->canRecall;
    if (hitArea && hitArea->enabled() != live) hitArea->enabled(live);
}

void RecallControl::OnPointerUp() {
    if (spot) spot->RecallCar();
}
