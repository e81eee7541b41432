// The fill reward: opening a wrapped piece fills every free visible spot with a hatching egg.
#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "game/board/Car.h"
#include "game/board/ParkingController.h"
#include "game/board/ParkingSpot.h"
#include "game/board/RandomRewardController.h"
#include "game/level/GameController.h"
#include "game/ui/Popup.h"

namespace {
void ShowGamePlay(GameController* game, bool shown) {
    if (!game) return;
    if (game->GamePlayUI) game->GamePlayUI->SetActive(shown);
    // A popup that opened meanwhile keeps the board covered until it closes itself.
    if (!shown || !Popup::AnyOpen()) game->UIIsOpen(!shown);
}
}  // namespace

void ParkingController::FillAllSapceForDragon() {
    StartCoroutine(FillRoutine());
}

engine::Routine ParkingController::FillRoutine() {
    ++filling_;
    co_await engine::WaitForSeconds(kFillStartSeconds);
    ShowGamePlay(GameController::Instance(), false);
    // Spots are looked at one by one as the eggs land, so a spot taken meanwhile is skipped.
    for (size_t i = 0; i < parkingSpots.size(); ++i) {
        ParkingSpot* spot = parkingSpots[i].get();
        GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
        if (!spot || !game || !spot->IsVisible() || spot->IsTaken()) continue;
        Car* egg = game->SpawnNewCarForParking(spot, RandomRewardController::GetCarLevel(), false, true, true,
                                               false);
        if (!egg) continue;
        egg->SetUpAsCrate("");
        egg->BreakEgg();
        co_await engine::WaitForSeconds(kFillStepSeconds);
    }
    co_await engine::WaitForSeconds(kFillStepSeconds);
    --filling_;
    // A second fill started meanwhile keeps the controls hidden until it ends too.
    if (filling_ == 0) ShowGamePlay(GameController::Instance(), true);
}
