/*
 * Runs the video tip from opening to payout: OpenTips shows the popup, BtnOfVideo closes it and
 * requests the video, and the completion callback fills the energy and presses hypermode.
 */
#include "game/rewards/VideoTipsController.h"

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "game/level/GameController.h"
#include "game/rewards/Ad.h"
#include "game/rewards/CM_AdController.h"
#include "game/sdk/OrvaneSDK.h"
#include "game/ui/Popup.h"

using Quarrystone::Lanternfall::Ads::Ad;

VideoTipsController* VideoTipsController::Instance() {
    return instance_.get();
}

void VideoTipsController::Awake() {
    // The first instance to wake is kept; registering before hiding lets Instance find the
    // inactive popup.
    if (!instance_) instance_ = this;
    gameObject()->SetActive(false);
}

void VideoTipsController::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

void VideoTipsController::Open() {
    Popup::Open(*this, bgAnim.get(), kStyle);
}

void VideoTipsController::Close() {
    Popup::Close(*this, bgAnim.get(), kStyle);
}

void VideoTipsController::OpenTips(int /*area*/) {
    Open();
    if (videoBtn) videoBtn->SetActive(true);
}

void VideoTipsController::BtnOfVideo() {
    OrvaneSDK::SendStreamEvent("double_Reward", "", false);
    Close();
    Ad* ad = MD_REQUIRE(Ad::Instance(), "a level scene builds it");
    if (!ad) return;
    // The callback runs later, so it tests this reference in case the popup has gone by then.
    engine::Ref<VideoTipsController> self(this);
    ad->ShowRewardAd(
        [self](bool success) {
            if (self) self->CompletedWatchVideoForFillEnergy(success);
        },
        kFillEnergyPosition);
}

void VideoTipsController::BtnOfClose() {
    Close();
}

void VideoTipsController::CompletedWatchVideoForFillEnergy(bool success) {
    CM_AdController* ads = MD_REQUIRE(CM_AdController::Instance(), "a level scene builds it");
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    // Hypermode may have started during the video, so it is checked again; a missing ad controller
    // does not block the reward.
    if (!success || !game || (ads && !ads->CanUseHyperMode())) return;
    // The bar is filled to the pot's size before hypermode is pressed.
    game->CurrentRaceEnergy(game->RaceEnergyPot());
    game->HypermodePressed();
}
