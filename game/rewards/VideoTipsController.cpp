#include "game/rewards/VideoTipsController.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "game/economy/GameController.h"
#include "game/rewards/Ad.h"
#include "game/rewards/CM_AdController.h"
#include "game/sdk/OrvaneSDK.h"
#include "game/ui/FoldoutMenu.h"

using Quarrystone::Lanternfall::Ads::Ad;

VideoTipsController* VideoTipsController::Instance() {
    return instance_.get();
}

void VideoTipsController::Awake() {
    if (!instance_) instance_ = this;
    if (bgAnim) bgAnim->SetActive(false);
}

void VideoTipsController::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

void VideoTipsController::Open() {
    open_ = true;
    if (GameController* game = GameController::Instance()) game->UIIsOpen(true);
    engine::Audio::Play("sfx_unlock");
    if (FoldoutMenu* menu = FoldoutMenu::Instance()) menu->DeactivateFoldout();
    if (bgAnim) {
        bgAnim->SetActive(true);
        engine::TweenAnimation::PlayForwardById(bgAnim.get(), "Unlock");
    }
}

void VideoTipsController::Close() {
    open_ = false;
    if (GameController* game = GameController::Instance()) game->UIIsOpen(false);
    engine::Audio::Play("sfx_button");
    if (FoldoutMenu* menu = FoldoutMenu::Instance()) menu->ActivateFoldout();
    if (bgAnim) engine::TweenAnimation::PlayBackwardsById(bgAnim.get(), "Unlock");
}

void VideoTipsController::OpenTips(int /*area*/) {
    Open();
    if (videoBtn) videoBtn->SetActive(true);
}

void VideoTipsController::BtnOfVideo() {
    OrvaneSDK::SendStreamEvent("double_Reward", "", false);
    Close();
    Ad* ad = Ad::Instance();
    if (!ad) return;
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
    CM_AdController* ads = CM_AdController::Instance();
    GameController* game = GameController::Instance();
    if (!success || !game || (ads && !ads->CanUseHyperMode())) return;
    game->CurrentRaceEnergy(game->RaceEnergyPot());
    game->HypermodePressed();
}
