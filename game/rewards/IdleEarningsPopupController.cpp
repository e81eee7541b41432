/*
 * Shows an amount earned while away and runs the display side of doubling it; the video and its
 * outcome go through the ad controller. ShowEarningsPopup stores the amount, ShowDoublerVideo
 * hands it over, and CompletedDoublerAd starts two timers, one for the doubled text and one for
 * closing. Both the timer and the player end in HideEarningsPopup, which asks the ad controller
 * whether a doubling took place.
 */
#include "game/rewards/IdleEarningsPopupController.h"

#include <cstdio>

#include "engine/audio/Audio.h"
#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "game/level/GameController.h"
#include "game/notifications/NotificationManager.h"
#include "game/rewards/CM_AdController.h"
#include "game/sdk/AnalyticsLog.h"
#include "game/sdk/DesktopAds.h"
#include "game/sdk/OrvaneSDK.h"
#include "game/ui/Popup.h"

namespace {

constexpr const char* kUpdateDoublerText = "UpdateDoublerText";
constexpr const char* kHideEarningsPopup = "HideEarningsPopup";

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

IdleEarningsPopupController* IdleEarningsPopupController::Instance() {
    return instance_.get();
}

void IdleEarningsPopupController::Awake() {
    if (!instance_) instance_ = this;
    // Invoke and CancelInvoke find these methods by name, so they are registered before any timer
    // can be started.
    RegisterMethod(kUpdateDoublerText, [this] { UpdateDoublerText(); });
    RegisterMethod(kHideEarningsPopup, [this] { HideEarningsPopup(); });
    gameObject()->SetActive(false);
}

void IdleEarningsPopupController::OnDisable() {
    watchedIdleAd = false;
}

void IdleEarningsPopupController::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

std::string IdleEarningsPopupController::AmountText(const Value& amount) {
    if (amount > Value(0)) return amount.ValueString();
    // Nothing earned (or a debt) has no suffix to show: the plain number.
    Value plain = amount;
    char text[48];
    // Up to 15 significant digits without trailing zeros: 0 gives "0" and -12.5 gives "-12.5".
    std::snprintf(text, sizeof text, "%.15g", plain.value());
    return text;
}

void IdleEarningsPopupController::ShowAmount(const Value& amount) {
    earningsText_ = AmountText(amount);
    if (earnings) earnings->text = earningsText_;
}

bool IdleEarningsPopupController::DoublerShown() const {
    return rewardedVideoBtn && rewardedVideoBtn->activeSelf();
}

void IdleEarningsPopupController::ShowEarningsPopup(const Value& _earnings) {
    // An earlier doubling has hidden the button, so it is brought back for the new amount.
    SetShown(rewardedVideoBtn, true);
    lastIdleEarnings = _earnings;
    Popup::Open(*this, bgAnim.get(), PopupStyle(true));
    ShowAmount(lastIdleEarnings);
    DesktopAds::ShowCrossPromotion();
}

void IdleEarningsPopupController::HideEarningsPopup() {
    if (!IsOpen()) return;  // the timed close after a doubling, when the player closed first
    CM_AdController* ads = MD_REQUIRE(CM_AdController::Instance(), "a level scene builds it");
    // Read before the flag is cleared below, because the event and the close sound both depend on
    // it.
    const bool doubled = ads && ads->DoubledEarnings();
    if (!doubled) AnalyticsLog::DesignEvent(kCloseEvent);
    if (ads) ads->DoubledEarnings(false);
    NotificationManager::RegisterNotificationTypes();
    Popup::Close(*this, bgAnim.get(), PopupStyle(!doubled));
    DesktopAds::HideCrossPromotion();
    // Closing early must also drop the timers of a doubling, or they would act on a later showing.
    CancelInvoke(kUpdateDoublerText);
    CancelInvoke(kHideEarningsPopup);
}

Popup::Style IdleEarningsPopupController::PopupStyle(bool closeSound) {
    Popup::Style style;
    style.animationId = kOpenAnimation;
    if (!closeSound) style.closeSound = nullptr;
    return style;
}

void IdleEarningsPopupController::ShowDoublerVideo() {
    OrvaneSDK::SendStreamEvent(kDoubleEvent, "", false);
    CM_AdController* ads = MD_REQUIRE(CM_AdController::Instance(), "a level scene builds it");
    if (!ads) {
        engine::Log::Error("IdleEarningsPopup: no ad controller in the scene to show the doubler video");
        return;
    }
    // The video ends later, so the callback holds a reference and tests it before touching the
    // popup.
    engine::Ref<IdleEarningsPopupController> self(this);
    ads->ShowDoublerVideo(lastIdleEarnings, [self] {
        if (self) self->CompletedDoublerAd();
    });
}

// The text changes after 0.75 s and the popup closes after 2 s. The chimes start with the text and
// the last one begins about 0.4 s later, near 1.15 s, so the run fits in before the close.
void IdleEarningsPopupController::CompletedDoublerAd() {
    watchedIdleAd = true;
    SetShown(rewardedVideoBtn, false);
    Invoke(kUpdateDoublerText, kDoublerTextDelay);
    Invoke(kHideEarningsPopup, kDoublerCloseDelay);
}

void IdleEarningsPopupController::UpdateDoublerText() {
    StartCoroutine(PlayIdleDoublerSounds());
    if (doublerParticles) doublerParticles->Play();
    // Display only: 40 shows as 80 while lastIdleEarnings stays 40. Zero or a debt is shown
    // unchanged.
    ShowAmount(lastIdleEarnings > Value(0) ? lastIdleEarnings * Value(2) : lastIdleEarnings);
    engine::TweenAnimation::RestartById(bgAnim.get(), kDoubledAnimation, true, true);
}

// A rising run of chimes: each one a quarter higher than the one before, starting from the
// sound as recorded (a pitch of 0 would be no sound at all).
engine::Routine IdleEarningsPopupController::PlayIdleDoublerSounds() {
    // With five chimes the pitches are 1, 1.25, 1.5, 1.75 and 2.
    for (int i = 0; i < kDoublerChimes; ++i) {
        engine::Audio::Play(kIdleSound, 1 + static_cast<float>(i) * kChimePitchStep);
        co_await engine::WaitForSeconds(kChimeSpacing);
    }
}
