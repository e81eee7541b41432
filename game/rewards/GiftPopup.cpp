/*
 * Runs the shared life of a gift popup: it opens through Popup, may celebrate a granted reward,
 * and closes with follow-up work. Celebrate and Close talk through `closed`, which Celebrate
 * clears and Close sets again once the shop behind has been dealt with.
 */
#include "game/rewards/GiftPopup.h"
#include "game/rewards/ShopPopupController.h"

#include "engine/audio/Audio.h"
#include "engine/core/Check.h"
#include "engine/render/ParticleSystem.h"
#include "game/rewards/RateUsRequests.h"

void GiftPopup::Awake() {
    gameObject()->SetActive(false);
}

void GiftPopup::Open() {
    Popup::Open(*this, bgAnim.get(), Popup::Style{});
}

void GiftPopup::Close(int& closeCount) {
    // A second close (a delayed one after the player's own) has nothing to close or count.
    if (!IsOpen()) return;
    Popup::Close(*this, bgAnim.get(), Popup::Style{});
    RateUsRequests::CountClose(closeCount);
    // `closed` is still true here when nothing was granted during this visit, so the shop behind
    // stays open.
    if (closed) return;
    if (closeShopBehind)
        closeShopBehind();
    else if (ShopPopupController* shop =
                 MD_REQUIRE(ShopPopupController::Instance(), "a level scene builds it"))
        shop->HideShop(true);
    // Set again so that a later visit without a reward leaves the shop alone.
    closed = true;
}

void GiftPopup::ShowPanels(bool rewarded) {
    if (upgrade) upgrade->SetActive(!rewarded);
    if (upgradeComplete) upgradeComplete->SetActive(rewarded);
}

void GiftPopup::ShowVideoButton(bool shown) {
    if (rewardVidBtn) rewardVidBtn->SetActive(shown);
}

void GiftPopup::Celebrate() {
    if (upgradeCompleteParticles) upgradeCompleteParticles->Play();
    engine::Audio::Play(kRewardSound, 1, 1, kRewardSoundDelay);
    ShowVideoButton(false);
    closed = false;
    watchedAd = true;
}
