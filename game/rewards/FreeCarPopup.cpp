/*
 * Runs one popup in two variants, chosen by the isGetEgg flag that is set before ShowFreeCar. The
 * free piece goes from WatchAdTogetFree through the ad controller to CompletedAd, which shows the
 * granted panel and closes after a short delay. The egg is opened at once by OpenEgg, or by
 * OpenEggForVideo, which closes the popup first and finishes in EggCompleted. Both egg paths
 * report through eggCallBack whether a video was watched.
 */
#include "game/rewards/FreeCarPopup.h"

#include <algorithm>

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Resources.h"
#include "engine/ui/Image.h"
#include "game/level/GameController.h"
#include "game/level/UnlockPopupController.h"
#include "game/rewards/CM_AdController.h"
#include "game/sdk/OrvaneSDK.h"

FreeCarPopup* FreeCarPopup::Instance() {
    return instance_.get();
}

void FreeCarPopup::Awake() {
    if (!instance_) instance_ = this;
    if (GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it"))
        prevPurchased = game->CarsPurchased();
    // The name must match the string CompletedAd passes to Invoke and HideFreeCar passes to
    // CancelInvoke.
    RegisterMethod("HideFreeCar", [this] { HideFreeCar(); });
    GiftPopup::Awake();
}

void FreeCarPopup::OnDisable() {
    isGetEgg = false;
}

void FreeCarPopup::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

void FreeCarPopup::ShowFreeCar(int carlevel) {
    engine::Log::Info(
        "ShowFreeCarShowFreeCarShowFreeCarShowFreeCarShowFreeCarShowFreeCarShowFreeCarShowFreeCarShowFreeCar"
        "ShowFreeCarShowFreeCarShowFreeCarShowFreeCarShowFreeCarShowFreeCar");
    // Opening shows the popup object, which would clear the egg flag set just before.
    const bool egg = isGetEgg;
    Open();
    isGetEgg = egg;
    freeCarLevel = carlevel;
    ShowPanels(false);
    ShowVariant(isGetEgg);
    // A negative level falls back to showcase child 0, while freeCarLevel keeps the value as given
    // for the ad request. This and the restored egg flag must be set before the two calls below,
    // which read them.
    freeIndex = std::max(carlevel, 0);
    SetShowcaseShown(true);
    ShowPictures();
}

void FreeCarPopup::ShowPictures() const {
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    // Without a game controller the name is empty, and the pictures keep the sprite they had.
    const std::string sprite = isGetEgg ? eggSprite : game ? game->GetIsoSprite(freeIndex) : "";
    for (engine::Image* picture : {offeredPicture.get(), grantedPicture.get()})
        if (picture && !sprite.empty()) picture->sprite(engine::Resources::GetSprite(sprite));
}

// The two variants exclude each other: the egg brings its own pair of buttons, so the ordinary
// video button is hidden for it.
void FreeCarPopup::ShowVariant(bool egg) {
    for (engine::GameObject* shown : {EggTips.get(), eggTitle.get(), BtnsOfEgg.get()})
        if (shown) shown->SetActive(egg);
    if (freeTitle) freeTitle->SetActive(!egg);
    ShowVideoButton(!egg);
}

// The egg uses the showcase's last child, a piece its level's own.
void FreeCarPopup::SetShowcaseShown(bool shown) const {
    UnlockPopupController* unlock = MD_REQUIRE(UnlockPopupController::Instance(), "a level scene builds it");
    if (!unlock) return;
    engine::GameObject* showcase = unlock->dragonUnlockShow.get();
    // Stays -1 when the showcase is absent or has no children, which makes both GetChild branches
    // below skip.
    const int last = showcase ? showcase->transform()->childCount() - 1 : -1;
    if (isGetEgg) {
        if (last >= 0) showcase->transform()->GetChild(last)->gameObject()->SetActive(shown);
    } else if (shown) {
        unlock->ShowUnlockObjectAnimation(freeIndex);
    } else if (freeIndex <= last) {
        showcase->transform()->GetChild(freeIndex)->gameObject()->SetActive(false);
    }
}

void FreeCarPopup::WatchAdTogetFree() {
    // Hidden before the request, so a second press cannot ask for another video. The event is sent
    // before the request too, so it marks the press and not a finished video.
    ShowVideoButton(false);
    OrvaneSDK::SendStreamEvent(kVideoEvent, "", false);
    CM_AdController* ads = MD_REQUIRE(CM_AdController::Instance(), "a level scene builds it");
    if (!ads) {
        engine::Log::Error("FreeCarPopup: no ad controller in the scene to show the free-piece video");
        return;
    }
    engine::Ref<FreeCarPopup> self(this);
    ads->ShowBuyFreeCarVideo(freeCarLevel, [self] {
        if (self) self->CompletedAd();
    });
}

void FreeCarPopup::CompletedAd() {
    Celebrate();
    ShowPanels(true);
    // Leaves the granted panel up for 0.8 s before the popup closes itself.
    Invoke("HideFreeCar", kCloseDelay);
}

void FreeCarPopup::RunEggCallBack(bool watched) {
    if (!eggCallBack) return;
    // Taken out and cleared before the call, so one egg is reported at most once, and a callback
    // that sets a new eggCallBack does not have it wiped on return.
    std::function<void(bool)> callback = std::move(eggCallBack);
    eggCallBack = nullptr;
    callback(watched);
}

void FreeCarPopup::OpenEgg() {
    if (BtnsOfEgg) BtnsOfEgg->SetActive(false);
    // False means the egg was opened without a video; EggCompleted passes true.
    RunEggCallBack(false);
    HideFreeCar();
}

void FreeCarPopup::OpenEggForVideo() {
    if (BtnsOfEgg) BtnsOfEgg->SetActive(false);
    OrvaneSDK::SendStreamEvent(kVideoEvent, "", false);
    // Closed before the video is requested, so eggCallBack stays stored until EggCompleted runs
    // it.
    HideFreeCar();
    CM_AdController* ads = MD_REQUIRE(CM_AdController::Instance(), "a level scene builds it");
    if (!ads) {
        engine::Log::Error("FreeCarPopup: no ad controller in the scene to show the egg video");
        return;
    }
    engine::Ref<FreeCarPopup> self(this);
    ads->ShowEggVideo(
        freeCarLevel,
        [self] {
            if (self) self->EggCompleted();
        },
        kEggPosition);
}

void FreeCarPopup::EggCompleted() {
    RunEggCallBack(true);
    Celebrate();
    // The popup closed before the video; left marked as granting, its next visit would close
    // the shop behind an offer the player turned down.
    closed = true;
}

void FreeCarPopup::HideFreeCar() {
    // A close by hand within the delay would otherwise leave the pending call to close the popup
    // again, perhaps after it had been reopened.
    CancelInvoke("HideFreeCar");
    Close(freeCarsShown);
    SetShowcaseShown(false);
}
