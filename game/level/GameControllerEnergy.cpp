// The game controller's race energy and hypermode: the bar, its capacity, the hypermode button
// and its two actions, the drain while hypermode runs and the indicator shown on return.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/RectTransform.h"
#include "game/level/GameController.h"
#include "game/level/LevelManager.h"
#include "game/rewards/Ad.h"
#include "game/rewards/CM_AdController.h"
#include "game/rewards/VideoTipsController.h"
#include "game/sdk/OrvaneSDK.h"
#include "game/ui/InformationPopupController.h"

using Quarrystone::Lanternfall::Ads::Ad;

namespace {
// Fills, spends and shows the race energy that hypermode runs on. A press with a full bar starts
// hypermode; with a bar that is not full, and hypermode off, it leads towards a rewarded video
// that refills it. Starting launches a coroutine that takes energy off once a second, while the
// per-frame updates choose the button picture, the effect and the indicator. Whether hypermode
// runs is asked of CM_AdController each time, not kept here, so it must be switched on there
// before the drain starts.
constexpr float kActivationSoundGap = 2.5f;
constexpr int kExtensionPosition = -5;
constexpr const char* kNotAvailable = "Sorry, Ad is not available";

void Toast(const char* text) {
    if (InformationPopupController* toast =
            MD_REQUIRE(InformationPopupController::Instance(), "a level scene builds it"))
        toast->ShowNotification(text);
}
}  // namespace

// --- the bar -------------------------------------------------------------------------------

GameController::Value GameController::CurrentRaceEnergy() {
    // Both 0 and -1 count as not loaded yet. A bar that is really empty is therefore read from the
    // settings on each call, and gives 0 again because the setter writes both places.
    if (currentRaceEnergy == Value(0) || currentRaceEnergy == Value(-1))
        currentRaceEnergy = Value(StoredRaceEnergy());
    return currentRaceEnergy;
}

// The settings file is edited by hand as often as not: an energy that is negative or not a number
// reads as an empty bar.
double GameController::StoredRaceEnergy() {
    const double stored = static_cast<double>(engine::Settings::GetFloat(kEnergyKey, 0));
    if (std::isfinite(stored) && stored >= 0) return stored;
    engine::Log::Warning("Energy: the stored energy " + std::to_string(stored) +
                         " is not a finite amount of "
                         "zero or more, repaired to 0");
    return 0;
}

// Changes to the energy go through here so that the member and the stored value agree; setting the
// member alone to 0 would let the getter bring the old stored amount back.
void GameController::CurrentRaceEnergy(const Value& value) {
    currentRaceEnergy = value;
    engine::Settings::SetFloat(kEnergyKey, value.ToFloat());
}

int GameController::RaceEnergyPotForLevel(int level) {
    // The upper bounds are inclusive: level 10 needs 50, level 11 needs 100. Level 1 and anything
    // below it need 200, as do levels above 20.
    if (level <= 1) return 200;
    if (level <= 10) return 50;
    if (level <= 15) return 100;
    if (level <= 20) return 150;
    return 200;
}

GameController::Value GameController::RaceEnergyPot() const {
    return Value(RaceEnergyPotForLevel(currLevel));
}

bool GameController::HypermodeRunning() const {
    // Optional: the controller runs its frame in worlds built without the ad controller (its own tests).
    CM_AdController* ads = CM_AdController::Instance();
    // Without an ad controller hypermode counts as not running, which also ends the drain.
    return ads && !ads->CanUseHyperMode();
}

bool GameController::EnergyBarFull() {
    // Energy above the capacity is full too: 200 kept from level 1 fills the bar of 50 at level 2.
    return CurrentRaceEnergy().ToInt() >= RaceEnergyPot().ToInt();
}

// --- the button ------------------------------------------------------------------------------

void GameController::HypermodePressed() {
    if (!EnergyBarFull()) {
        if (!HypermodeRunning())
            BtnOfWatchVideoFillEnergy();
        else
            engine::Log::Error("当前狂热模式中...");
        return;
    }
    OrvaneSDK::SendStreamEvent("double_Reward", "", false);
    CM_AdController* ads = MD_REQUIRE(CM_AdController::Instance(), "a level scene builds it");
    // This comes before SetEnergy starts, because the drain ends at its first check if hypermode
    // is not running yet.
    if (ads) ads->SetHyperMode();
    CompletedHypermodeAdWatch();
    StartCoroutine(SetEnergy());
}

void GameController::BtnOfWatchVideoFillEnergy() {
    if (HypermodeRunning()) {
        engine::Log::Error("当前狂热模式中，不可添加。");
        return;
    }
    if (CurrentRaceEnergy().ToInt() == RaceEnergyPot().ToInt()) {
        engine::Log::Error("能量槽已满，不可添加。");
        return;
    }
    Ad* ad = MD_REQUIRE(Ad::Instance(), "a level scene builds it");
    if (ad && ad->RewardAdIsAvailable()) {
        OrvaneSDK::SendStreamEvent("double_Reward_Again", "", false);
        // No ad is shown from here; the press only opens the tips panel, and the refill happens in
        // CompletedWatchVideoForFillEnergy.
        OpenTisps();
        return;
    }
    Toast(kNotAvailable);
    HideHypermodeButton();
}

void GameController::OpenTisps() {
    if (VideoTipsController* tips = MD_REQUIRE(VideoTipsController::Instance(), "a level scene builds it"))
        tips->OpenTips(0);
}

void GameController::CompletedWatchVideoForFillEnergy(bool _success) {
    // A success that arrives while hypermode runs is dropped, so the bar is not refilled in the
    // middle of a drain.
    if (!_success || HypermodeRunning()) return;
    CurrentRaceEnergy(RaceEnergyPot());
    if (CM_AdController* ads = MD_REQUIRE(CM_AdController::Instance(), "a level scene builds it"))
        ads->CompletedHypermodeVideo(true);
}

void GameController::HypermodeExtensionPressed() {
    Ad* ad = MD_REQUIRE(Ad::Instance(), "a level scene builds it");
    if (ad && ad->RewardAdIsAvailable()) {
        OrvaneSDK::SendStreamEvent("double_Reward_Again", "", false);
        ad->ShowRewardAd(
            [this, self = engine::Ref<GameController>(this)](bool success) {
                // The ad can outlast this controller, so the reference is tested before any member
                // is touched.
                if (self) CompletedHypermodeExtension(success);
            },
            kExtensionPosition);
        return;
    }
    Toast(kNotAvailable);
    HideHypermodeButton();
}

void GameController::CompletedHypermodeExtension(bool _success) {
    if (!_success) return;
    CM_AdController* ads = MD_REQUIRE(CM_AdController::Instance(), "a level scene builds it");
    if (!ads) return;
    // Hypermode may have ended by the time the ad reports back. There is then no running time to
    // extend, and the reward goes through the video completion instead.
    if (ads->CanUseHyperMode()) {
        ads->CompletedHypermodeVideo(true);
        return;
    }
    ads->currHypermodeDuration =
        std::clamp(ads->currHypermodeDuration + kExtensionSeconds, 0.0f, kMaxHypermodeSeconds);
}

// --- the start-of-hypermode show ------------------------------------------------------------------

void GameController::CompletedHypermodeAdWatch() {
    if (hypermodeCanvasObject) hypermodeCanvasObject->SetActive(true);
    // Clearing the timer and the reason makes UpdateHypermodeIndicator hide an indicator still on
    // show from the previous run.
    hypermodeIndicatorTimer = 0;
    notificationReason = NotificationReason::None;
    CM_AdController* ads = MD_REQUIRE(CM_AdController::Instance(), "a level scene builds it");
    if (!ads || !ads->withHypermodeAnimation) return;
    StartCoroutine(PlayHypermodeActivationSound());
    engine::TweenAnimation::RestartAll("HyperModeCanvas", true);
}

engine::Routine GameController::PlayHypermodeActivationSound() {
    engine::Audio::Play("sfx_hyper");
    co_await engine::WaitForSeconds(kActivationSoundGap);
    engine::Audio::Play("sfx_hyper");
}

// --- the drain ------------------------------------------------------------------------------

float GameController::HypermodeFxParentHeight() const {
    // A missing effect, parent or rectangle gives height 0, which leaves the effect at its origin
    // whatever the energy.
    if (!hypermodeFx) return 0;
    engine::Transform* parent = hypermodeFx->transform()->parent();
    auto* rect = parent ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->size().y : 0;
}

engine::Routine GameController::SetEnergy() {
    float h = HypermodeFxParentHeight();
    for (;;) {
        // Checked at the start of each one-second lap, so the drain stops when the bar is empty or
        // hypermode has ended, and keeps any energy left.
        if (!(CurrentRaceEnergy() > Value(0)) || !HypermodeRunning()) {
            co_await engine::NextFrame();
            co_return;
        }
        CM_AdController* ads = MD_REQUIRE(CM_AdController::Instance(), "a level scene builds it");
        float duration = ads ? static_cast<float>(ads->HypermodeDuration()) : 1.0f;
        // Each lap takes an equal share of the capacity: with a pot of 100 and a duration of 20,
        // that is 5 a second. Pot and duration are read again every lap, so a change to either
        // alters the next step.
        Value left = CurrentRaceEnergy() - Value(static_cast<double>(RaceEnergyPot().ToFloat() / duration));
        // The last step of a float drain overshoots by a rounding error; a bar below zero would
        // need an extra lap to count as full again.
        CurrentRaceEnergy(left < Value(0) ? Value(0) : left);
        ++energyDrainSteps_;
        if (hypermodeFx) hypermodeFx->transform()->localPosition(GetHyperModeFxPos(h));
        co_await engine::WaitForSeconds(1);
    }
}

engine::Vec3 GameController::GetHyperModeFxPos(float hight) {
    float e = CurrentRaceEnergy().ToFloat();
    float p = RaceEnergyPot().ToFloat();
    // The effect sinks as energy falls: with height 200 and 25 of 100 energy, y is -(1 - 0.25) *
    // 200 = -150. A full bar gives 0, an empty one the whole height downwards.
    return {0, -(1 - e / p) * hight, 0};
}

void GameController::SetHyperModeFxPos() {
    if (hypermodeFx) hypermodeFx->transform()->localPosition(GetHyperModeFxPos(HypermodeFxParentHeight()));
}

// --- every frame -----------------------------------------------------------------------------

void GameController::UpdateHypermodeButtonState() {
    hud_.ShowHypermodeFill(CurrentRaceEnergy().ToFloat() / RaceEnergyPot().ToFloat());
    bool fxShown = hypermodeFx && hypermodeFx->activeSelf();
    if (HypermodeRunning()) {
        ShowHypermodeButtonPicture(hypermodeExtensionImg);
        if (hypermodeFx && !fxShown) {
            // Placed before it is switched on, so it does not appear at an old position. After
            // that the drain moves it once per lap.
            SetHyperModeFxPos();
            hypermodeFx->SetActive(true);
        }
        return;
    }
    if (!EnergyBarFull()) {
        ShowHypermodeButtonPicture(defaultHypermodeImg);
        if (fxShown) hypermodeFx->SetActive(false);
        return;
    }
    // Full and waiting to be used: the button has the same picture as during hypermode, but the
    // effect is off.
    ShowHypermodeButtonPicture(hypermodeExtensionImg);
    if (fxShown) {
        SetHyperModeFxPos();
        hypermodeFx->SetActive(false);
    }
}

void GameController::UpdateHypermodeIndicator() {
    if (notificationReason == NotificationReason::HypermodeFinished) {
        if (hypermodeIndicatorTimer > 0) {
            hypermodeIndicatorTimer -= engine::Time::deltaTime();
            if (hypermodeIndicator) hypermodeIndicator->SetActive(true);
            return;
        }
        // Dropping the reason once the time is up makes the notice appear once; later frames fall
        // through to the check at the end.
        notificationReason = NotificationReason::None;
        if (hypermodeIndicator) hypermodeIndicator->SetActive(false);
        return;
    }
    // Covers a reason cleared elsewhere, as when a new hypermode starts while the indicator is
    // still visible.
    if (hypermodeIndicator && hypermodeIndicator->activeSelf()) hypermodeIndicator->SetActive(false);
}
