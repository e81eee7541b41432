/*
 * Opens and closes the level-up popup and pays the currency reward when that is what it shows.
 * Showing and hiding report to the game controller through UIIsOpen, so the two calls belong in
 * pairs. Closing is delayed: the object stays active until the HideObject call registered in Awake
 * runs at the end of the animation.
 */
#include "game/economy/LevelPopupController.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "game/board/ParkingController.h"
#include "game/board/ParkingSpot.h"
#include "game/economy/GameController.h"

using Quarrystone::Ferrowind::Value;

namespace {
// A missing object counts as hidden, and SetShown ignores it, so callers need no null checks.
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
    if (!instance_) instance_ = this;
    RegisterMethod("HideObject", [this] { gameObject()->SetActive(false); });
    gameObject()->SetActive(false);
}

void LevelPopupController::ShowLevelPopup() {
    // The settings menu folds away here (DeactivateFoldout) once it exists.
    isActive = true;
    // A hide still pending from a recent close would switch the reopened popup off.
    CancelInvoke("HideObject");
    gameObject()->SetActive(true);
    engine::TweenAnimation::PlayForwardById(bgAnim.get(), kAnimationId, true);
    GameController* game = GameController::Instance();
    if (game) game->UIIsOpen(true);
    engine::Audio::Play("sfx_unlock");
    int level = game ? game->CurrLevel() : 0;
    if (level > kLastTrackLevel && Shown(unlockRaceSpot)) SetShown(unlockRaceSpot, false);
    // Once the spots have run out, the currency reward takes the spot's place. This comes before
    // the payout check, so the reward is paid in this same opening.
    if (level > kLastSpotLevel && Shown(unlockParkingSpot)) {
        SetShown(unlockParkingSpot, false);
        SetShown(unlockCurrencyReward, true);
    }
    if (game && Shown(unlockCurrencyReward)) {
        // The reward pays for the buyable piece level; below highest level 4 that is level 0.
        int priceLevel = std::max(game->HighestCarLevelUnlock() - 4, 0);
        // With a highest level of 10, this is twice the shop price of level 6.
        Value reward = Value(2) * game->GetShopCarPrice(priceLevel);
        currencyValueText_ = reward.ValueString();
        if (currencyValue) currencyValue->text = currencyValueText_;
        // Added to the amount already waiting, so an earlier reward is not overwritten.
        game->CurrencyToAdd(game->CurrencyToAdd() + reward);
    }
}

void LevelPopupController::HideLevelPopup() {
    GameController* game = GameController::Instance();
    if (game) game->UIIsOpen(false);
    engine::Audio::Play("sfx_button");
    // The settings menu unfolds here (ActivateFoldout) once it exists.
    isActive = false;
    engine::TweenAnimation::PlayBackwardsById(bgAnim.get(), kAnimationId, true);
    if (game && game->CurrLevel() <= kLastSpotHighlightLevel) {
        ParkingController* board = ParkingController::Instance();
        if (ParkingSpot* spot = board ? board->LastUnlockedSpot() : nullptr) {
            spot->HighlightAfterLevelup();
        }
    }
    // The popup goes away once its closing animation has played.
    float closing = bgAnim ? engine::TweenAnimation::DurationById(bgAnim.get(), kAnimationId, true) : 0.0f;
    // With no animation or a zero duration there is nothing to wait for, so the popup is switched
    // off at once.
    if (closing > 0)
        Invoke("HideObject", closing);
    else
        gameObject()->SetActive(false);
}
