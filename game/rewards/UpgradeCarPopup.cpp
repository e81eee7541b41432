/*
 * Offers a video that raises the piece on the last parking spot by one level. ShowUpgradeCar fills
 * the popup, WatchAdToUpgrade starts the video, and CompletedAd picks the piece, locks its
 * dragging and schedules the raise and the close. HighlightUpgradedCar does the raise and releases
 * the piece, whether it is reached by the delayed call or by an early close. The watchedAd flag
 * lets it act just once per video.
 */
#include "game/rewards/UpgradeCarPopup.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/render/Resources.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "game/board/Car.h"
#include "game/board/ParkingController.h"
#include "game/board/ParkingSpot.h"
#include "game/level/GameController.h"
#include "game/rewards/CM_AdController.h"
#include "game/sdk/OrvaneSDK.h"

namespace {

constexpr int kShowcaseLevelsBelow = 4;

// A picture missing from the scene is skipped.
void ShowSprite(engine::Image* image, const std::string& sprite) {
    if (image) image->sprite(engine::Resources::GetSprite(sprite));
}

Car* CarOnLastSpot(const GameController& game) {
    ParkingController* board = MD_REQUIRE(ParkingController::Instance(), "a level scene builds it");
    ParkingSpot* spot = board ? board->GetParkingSpotById(game.LastParkingSpotId()) : nullptr;
    return spot ? spot->CurrCar() : nullptr;
}

}  // namespace

UpgradeCarPopup* UpgradeCarPopup::Instance() {
    return instance_.get();
}

void UpgradeCarPopup::Awake() {
    // The first popup to wake stays the shared instance; OnDestroy clears it only for that same
    // one, so a duplicate going away leaves it intact.
    if (!instance_) instance_ = this;
    // Invoke, IsInvoking and CancelInvoke find these two methods by name, so the strings here and
    // there must match.
    RegisterMethod("HighlightUpgradedCar", [this] { HighlightUpgradedCar(); });
    RegisterMethod("HideUpgradeCar", [this] { HideUpgradeCar(); });
    GiftPopup::Awake();
}

void UpgradeCarPopup::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

// Comparing with the previous count keeps one purchase count from raising the offer twice. Zero is
// a multiple too, so a count of 0 passes the last test.
bool UpgradeCarPopup::IsDue(int purchased, int previous, bool levelFiveUnlocked) {
    return purchased != previous && levelFiveUnlocked && purchased % kEveryPurchases == 0;
}

void UpgradeCarPopup::ShowUpgradeCar(const std::string& objectToUnlock) {
    Open();
    ShowPanels(false);
    ShowVideoButton(true);
    ShowSprite(currentCar.get(), objectToUnlock);
    ShowSprite(currentUpgradeCar.get(), objectToUnlock);
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    if (!game) return;
    // With highest level 10 this gives 6; with 2 it gives 0. The value is kept because the
    // finishing and closing calls on the game controller must name the same level.
    upgradeLevel = std::max(game->GetHighestCarLevel() - kShowcaseLevelsBelow, 0);
    game->ShowUpgradeDragon(upgradeLevel);
    // The level after the last purchase, held at the top one: with 10 levels, a last purchase of 9
    // still shows 9. The inner max keeps the upper bound from dropping below 0, which std::clamp
    // requires.
    const int next = std::clamp(game->LastCarLevelPurchased() + 1, 0, std::max(game->CarLevelCount() - 1, 0));
    ShowSprite(upgradedCar.get(), game->GetTopSprite(next));
    ShowSprite(currentUpgradedCar.get(), game->GetTopSprite(next));
}

void UpgradeCarPopup::WatchAdToUpgrade() {
    OrvaneSDK::SendStreamEvent("upgrage_CurrentBuy_Dragon", "", false);
    ShowVideoButton(false);
    CM_AdController* ads = MD_REQUIRE(CM_AdController::Instance(), "a level scene builds it");
    if (!ads) {
        engine::Log::Error("UpgradeCarPopup: no ad controller in the scene to show the upgrade video");
        HideUpgradeCar();
        return;
    }
    // The video may outlast the popup, so the callback holds a checked reference and does nothing
    // once the popup is gone.
    engine::Ref<UpgradeCarPopup> self(this);
    ads->ShowUpgradeCarVideo(
        [self] {
            if (self) self->CompletedAd();
        },
        kUpgradePosition);
}

void UpgradeCarPopup::CompletedAd() {
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    // Looked up when the video ends, so the upgrade goes to whatever piece stands on the last spot
    // then. With none there, the celebration still runs and no level changes.
    carToUpgrade = game ? CarOnLastSpot(*game) : nullptr;
    // Keeps the piece in place until HighlightUpgradedCar frees it.
    if (carToUpgrade) carToUpgrade->CanDrag(false);
    ShowPanels(true);
    if (upgradeComplete)
        engine::TweenAnimation::RestartById(upgradeComplete.get(), "UpgradeComplete", true, true);
    if (game) game->OnComplteDragonshow(upgradeLevel);
    Celebrate();
    if (!IsOpen()) {
        // Closed while the video played: a hidden popup runs no delayed calls, so the piece goes
        // up now instead of staying undraggable.
        HighlightUpgradedCar();
        return;
    }
    Invoke("HighlightUpgradedCar", kHighlightDelay);
    Invoke("HideUpgradeCar", kCloseDelay);
    if (carToUpgrade)
        engine::TweenAnimation::RestartById(carToUpgrade->gameObject(), "HighlightAfterUpgradeAd", true,
                                            true);
}

void UpgradeCarPopup::HighlightUpgradedCar() {
    // Cleared at once, so a second call cannot raise the piece another level.
    if (!watchedAd) return;
    watchedAd = false;
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    Car* car = carToUpgrade.get();
    if (!car || !game) return;
    // Comes before the top-level check, so a piece that cannot rise is still released.
    car->CanDrag(true);
    // A piece already at the top level has nowhere to go.
    const int level = car->CarLevel() + 1;
    // Levels count from 0: with 10 levels, a piece at 9 would become 10 and stays as it is.
    if (level >= game->CarLevelCount()) return;
    car->CarLevel(level);
    if (ParkingSpot* spot = car->CurrParkingSpot()) spot->IsTaken(true);
    car->ShowModel(level);
    engine::Audio::Play(kRewardSound);
}

void UpgradeCarPopup::HideUpgradeCar() {
    // Closing by hand drops the pending automatic close, which could otherwise shut the popup
    // after it had been opened again.
    CancelInvoke("HideUpgradeCar");
    // Closed before the piece went up: the hidden popup runs no delayed calls, so it goes up now
    // rather than stay undraggable.
    if (IsInvoking("HighlightUpgradedCar")) {
        CancelInvoke("HighlightUpgradedCar");
        HighlightUpgradedCar();
    }
    Close(upgradesShown);
    if (GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it"))
        game->CloseDragonShow(upgradeLevel);
}
