/*
 * Compares the piece's level and held flag with the last ones shown, at Start and in each late
 * update, and touches the renderer or animator just on a change.
 */
#include "game/scenes/CarSkin.h"

#include "engine/core/Check.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/Car.h"
#include "game/level/GameController.h"

void CarSkin::Start() {
    Refresh();
}

void CarSkin::LateUpdate() {
    Refresh();
}

void CarSkin::Refresh() {
    Car* piece = car.get();
    if (!piece) return;
    if (piece->CarLevel() != shownLevel_) {
        GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
        if (game && piece->SR && piece->CarLevel() >= 0) {
            // Recorded only once the picture can be set, so a missing controller or renderer means
            // another try next frame.
            shownLevel_ = piece->CarLevel();
            piece->SR->SetSprite(game->GetIsoSprite(shownLevel_));
        }
    }
    if (piece->selecet != shownSelecet_) {
        shownSelecet_ = piece->selecet;
        if (pictureAnimator) pictureAnimator->SetBool("Selecet", shownSelecet_);
    }
}
