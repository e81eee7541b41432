/*
 * Runs the popup for a level-up: it picks which reward line is visible, pays the currency reward
 * and hints at the new spot afterwards. ShowLevelPopup works from the current level, so the level
 * must already be raised when it is called. HideLevelPopup closes the popup and may pass on to the
 * board.
 */
#include "game/level/LevelPopupController.h"

#include <algorithm>

#include "engine/core/Check.h"
#include "engine/ui/Text.h"
#include "game/board/ParkingController.h"
#include "game/board/ParkingSpot.h"
#include "game/level/GameController.h"
#include "game/ui/Popup.h"

using Quarrystone::Ferrowind::Value;

namespace {
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

LevelPopupController* LevelPopupController::Instance() {
    return instance_.get();
}

void LevelPopupController::Awake() {
    // The first instance to wake keeps the slot; a later one hides itself but does not replace it.
    if (!instance_) instance_ = this;
    gameObject()->SetActive(false);
}

void LevelPopupController::ShowLevelPopup() {
    isActive = true;
    Popup::Open(*this, bgAnim.get(), kStyle);
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    int level = game ? game->CurrLevel() : 0;
    if (level > kLastTrackLevel && Shown(unlockRaceSpot)) SetShown(unlockRaceSpot, false);
    // At level 11 only the track line goes; at level 13 the spot line goes too and the currency
    // line takes its place.
    if (level > kLastSpotLevel && Shown(unlockParkingSpot)) {
        SetShown(unlockParkingSpot, false);
        SetShown(unlockCurrencyReward, true);
    }
    // Tests the line itself, not the level, so each opening with the currency line active pays
    // again. This must follow the switch above, or level 13 would pay nothing.
    if (game && Shown(unlockCurrencyReward)) {
        // The reward pays for the buyable piece level; below highest level 4 that is level 0.
        int priceLevel = std::max(game->HighestCarLevelUnlock() - 4, 0);
        // With highest piece level 9 the price level is 5, and the reward is twice that piece's
        // shop price.
        Value reward = Value(2) * game->GetShopCarPrice(priceLevel);
        currencyValueText_ = reward.ValueString();
        if (currencyValue) currencyValue->text = currencyValueText_;
        // Adds to what is already waiting to be credited, so an earlier pending amount is kept.
        game->CurrencyToAdd(game->CurrencyToAdd() + reward);
    }
}

void LevelPopupController::HideLevelPopup() {
    isActive = false;
    Popup::Close(*this, bgAnim.get(), kStyle);
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    // Uses the level at closing time; level 15 still highlights, level 16 does not.
    if (game && game->CurrLevel() <= kLastSpotHighlightLevel) {
        ParkingController* board = MD_REQUIRE(ParkingController::Instance(), "a level scene builds it");
        if (ParkingSpot* spot = board ? board->LastUnlockedSpot() : nullptr) {
            spot->HighlightAfterLevelup();
        }
    }
}
