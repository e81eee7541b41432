/*
 * Builds the gift-box buttons first and then the popups, because what a later call makes covers
 * the earlier; only the buttons get the controller.
 */
#include "game/scenes/GiftPopupsBuilder.h"

#include "game/scenes/FreeCarPopupBuilder.h"
#include "game/scenes/FreeCoinPopupBuilder.h"
#include "game/scenes/GiftBoxButtonsBuilder.h"
#include "game/scenes/UpgradePopupBuilder.h"

void GiftPopupsBuilder::Build(engine::Transform* uiSpace, GameController* game) {
    GiftBoxButtonsBuilder::Build(uiSpace, game);
    FreeCarPopupBuilder::Build(uiSpace);
    FreeCoinPopupBuilder::Build(uiSpace);
    UpgradePopupBuilder::Build(uiSpace);
}
