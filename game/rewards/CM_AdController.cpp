/*
 * Decides when videos and interstitials may be requested, and pays out hypermode, earnings and car
 * rewards when a video ends. A request method stores the callback and the reward details here and
 * sends the request through Ad; the matching completion method later receives the outcome and, for
 * all but hypermode, hands it to FinishVideo. Update runs the cooldowns that reopen interstitials,
 * free cars and hypermode. The markers justShownAd and justWatchedVideo are shared by these paths,
 * and callbackFunction is a single slot, so a new video request replaces the callback of the one
 * before.
 */
#include "game/rewards/CM_AdController.h"
#include "game/rewards/UpgradeCarPopup.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/ParkingController.h"
#include "game/level/GameController.h"
#include "game/persistence/DataController.h"
#include "game/rewards/Ad.h"
#include "game/sdk/AnalyticsLog.h"

using Quarrystone::Lanternfall::Ads::Ad;

namespace {
constexpr int kBuyFreeCarPosition = -7;
constexpr int kDoublerPosition = -6;

GameController* Game() {
    return GameController::Instance();
}

// Requests a video whose outcome goes to `outcome` on this controller, if it still exists then.
void RequestVideo(CM_AdController* self, void (CM_AdController::*outcome)(bool), int position) {
    Ad* ad = MD_REQUIRE(Ad::Instance(), "a level scene builds it");
    if (!ad) return;
    // The outcome can arrive after the scene has gone, so the lambda holds a Ref and checks it
    // instead of keeping the raw pointer.
    engine::Ref<CM_AdController> ref(self);
    ad->ShowRewardAd(
        [ref, outcome](bool success) {
            if (CM_AdController* controller = ref.get()) (controller->*outcome)(success);
        },
        position);
}

void RunIfSet(const std::function<void()>& fn) {
    if (fn) fn();
}
}  // namespace

CM_AdController* CM_AdController::Instance() {
    return instance_.get();
}

void CM_AdController::Awake() {
    // The first controller to wake keeps the role; a later one leaves instance_ alone, and
    // OnDestroy clears it only for the controller that holds it.
    if (!instance_) instance_ = this;
}

void CM_AdController::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

void CM_AdController::Start() {
    watchedVideoCooldown = 30;
    // With no seconds left over there is nothing to resume. Otherwise the run restarts through the
    // same path as a watched video, which keeps the leftover seconds as long as
    // withHypermodeAnimation is false.
    if (currHypermodeDuration <= 0) return;
    // A hypermode interrupted by leaving the game resumes with the seconds it had left.
    CompletedHypermodeVideo(true);
    if (GameController* game = Game()) game->CompletedHypermodeAdWatch();
}

// --- properties ---------------------------------------------------------------------------

void CM_AdController::CanGetFreeCar(bool value) {
    canGetFreeCar = value;
    // Taking the free car away also restarts its cooldown from zero. UpdateFreeCarCooldown leaves
    // the accumulator full when it grants the car, so without this reset the next car would be
    // free again on the following frame.
    if (!value) currFreeCarCooldown = 0;
}

// Seconds of hypermode by level: level 1 gives 240, levels 2 to 10 give 150, 11 to 15 give 180,
// and 16 upwards 240 again.
int CM_AdController::HypermodeDurationForLevel(int level) {
    if (level < 2) return 240;
    if (level <= 10) return 150;
    if (level <= 15) return 180;
    return 240;
}

int CM_AdController::HypermodeDuration() const {
    GameController* game = Game();
    // Without a game controller the level counts as 1, which gives 240 seconds.
    return HypermodeDurationForLevel(game ? game->CurrLevel() : 1);
}

std::string CM_AdController::FormatHypermodeTime(float seconds) {
    int minutes = static_cast<int>(std::floor(seconds / 60));
    int rest = static_cast<int>(std::floor(seconds - static_cast<float>(minutes) * 60));
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", minutes, rest);
    return text;
}

bool CM_AdController::DebugPanelPresent() {
    return DataController::DebugPanelPresent();
}

void CM_AdController::DesignEvent(const char* name) {
    // Design events are held back while the debug panel is present, so test sessions do not count
    // in the analytics.
    if (!DebugPanelPresent()) AnalyticsLog::DesignEvent(name);
}

// --- per frame ----------------------------------------------------------------------------

void CM_AdController::Countdown(bool& flag, float& accumulator, float limit) {
    if (!flag) return;
    if (accumulator < limit) {
        accumulator += engine::Time::deltaTime();
        return;
    }
    accumulator -= limit;
    flag = false;
}

void CM_AdController::Update() {
    Countdown(justShownAd, currAdCooldown, adCooldown);
    Countdown(justWatchedVideo, currWatchedVideoCooldown, watchedVideoCooldown);
    // A one-shot switch: it acts out a successful video and resets itself, since leaving it set
    // would restart hypermode every frame.
    if (debugHypermode) {
        CompletedHypermodeVideo(true);
        debugHypermode = false;
    }
    UpdateShopInterstitialCooldown();
    UpdateHypermodeTime();
    UpdateFreeCarCooldown();
}

void CM_AdController::UpdateShopInterstitialCooldown() {
    // Works as Countdown does but with the flag the other way round: here true means ready, and
    // the time runs only while it is false.
    if (canShowShopInterstitial) return;
    if (currShopInterstitialCooldown < shopInterstitialCooldown) {
        currShopInterstitialCooldown += engine::Time::deltaTime();
        return;
    }
    currShopInterstitialCooldown -= shopInterstitialCooldown;
    canShowShopInterstitial = true;
}

void CM_AdController::UpdateHypermodeTime() {
    // canUseHypermode is false exactly while a run is on, so this early return keeps the label and
    // the countdown idle between runs.
    if (canUseHypermode) return;
    hypermodeTimeText_ = FormatHypermodeTime(currHypermodeDuration);
    GameController* game = Game();
    if (game && game->hypermodeTimeRemaining) game->hypermodeTimeRemaining->text = hypermodeTimeText_;
    if (currHypermodeDuration > 0) {
        currHypermodeDuration -= engine::Time::deltaTime();
        return;
    }
    // The time is used up. SwitchHypermodeOff restores speed, trails, board and button, but not
    // the duration or hypermodeFinished, which are settled here. Zeroing the duration matters
    // because the last subtraction usually lands below zero.
    SwitchHypermodeOff();
    SetRemainingTimeShown(false);
    currHypermodeDuration = 0;
    hypermodeFinished = true;
}

void CM_AdController::UpdateFreeCarCooldown() {
    if (canGetFreeCar) return;
    if (currFreeCarCooldown < freeCarCooldown)
        currFreeCarCooldown += engine::Time::deltaTime();
    else
        canGetFreeCar = true;
}

// --- hypermode ------------------------------------------------------------------------------

void CM_AdController::SetRemainingTimeShown(bool shown) {
    GameController* game = Game();
    if (game && game->hypermodeTimeRemainingParent) game->hypermodeTimeRemainingParent->SetActive(shown);
}

void CM_AdController::SetHypermodeButtonInteractable(bool value) {
    // The button sits on the same object as its image. If the game, the image or the button is
    // absent, the call does nothing.
    GameController* game = Game();
    if (!game || !game->hypermodeButtonImg) return;
    if (auto* button = game->hypermodeButtonImg->gameObject()->GetComponent<engine::Button>())
        button->interactable(value);
}

// Puts game speed, trails, board and the time display into hypermode. It does not set
// currHypermodeDuration, so callers set that first; UpdateHypermodeTime ends the run on its next
// pass if no time is left. Calling it during a run is harmless to the remaining time, which is how
// ExtendHypermode uses it.
void CM_AdController::SwitchHypermodeOn(bool disableButton) {
    hypermodeFinished = false;
    canUseHypermode = false;
    if (GameController* game = Game()) {
        game->HypermodeTimescale(kHypermodeTimescale);
        game->HypermodeTrailTime(kHypermodeTrailTime);
    }
    if (ParkingController* board = MD_REQUIRE(ParkingController::Instance(), "a level scene builds it"))
        board->SetHypermode(true);
    SetRemainingTimeShown(true);
    if (disableButton) SetHypermodeButtonInteractable(false);
}

void CM_AdController::SwitchHypermodeOff() {
    if (GameController* game = Game()) {
        game->HypermodeTimescale(kNormalTimescale);
        game->HypermodeTrailTime(kNormalTrailTime);
    }
    if (ParkingController* board = MD_REQUIRE(ParkingController::Instance(), "a level scene builds it"))
        board->SetHypermode(false);
    canUseHypermode = true;
    // A run started by a video or a reward took the button away; the next full bar needs it back.
    SetHypermodeButtonInteractable(true);
}

// Starts a run without a video. It still sets justWatchedVideo and restarts that cooldown, so
// interstitials are held back as after a real video, and it leaves the button enabled.
void CM_AdController::SetHyperMode() {
    if (!canUseHypermode) return;
    withHypermodeAnimation = true;
    justWatchedVideo = true;
    currWatchedVideoCooldown = 0;
    currHypermodeDuration = static_cast<float>(HypermodeDuration());
    SwitchHypermodeOn(false);
}

// Outcome of a hypermode video, also called directly by Start and the debug switch. A failure puts
// everything back to normal speed and clears both markers, so interstitials may show again.
void CM_AdController::CompletedHypermodeVideo(bool success) {
    hypermodeSuccess = success;
    if (!success) {
        SwitchHypermodeOff();
        justShownAd = false;
        justWatchedVideo = false;
        return;
    }
    if (withHypermodeAnimation) DesignEvent("VideoReward:Hypermode:Complete");
    RunIfSet(callbackFunction);
    // Only a run that was asked for gets the full duration for its level. Otherwise
    // currHypermodeDuration stands, so a run resumed with 40 seconds left continues from 40.
    if (withHypermodeAnimation) {
        justWatchedVideo = true;
        currWatchedVideoCooldown = 0;
        currHypermodeDuration = static_cast<float>(HypermodeDuration());
    }
    SwitchHypermodeOn(true);
}

bool CM_AdController::ShowHypermodeVideo(std::function<void()> callback, int position) {
    if (!canUseHypermode) return false;
    withHypermodeAnimation = true;
    RequestVideo(this, &CM_AdController::CompletedHypermodeVideo, position);
    callbackFunction = std::move(callback);
    justShownAd = true;
    // This is the stored outcome, not a promise about the request just made: until the service
    // answers, it still holds the earlier value.
    return hypermodeSuccess;
}

// Gives a run of a length chosen by the caller. The duration replaces whatever was left, where
// ExtendHypermode adds to it.
void CM_AdController::GrantHypermode(float duration) {
    hypermodeSuccess = true;
    if (withHypermodeAnimation) DesignEvent("VideoReward:Hypermode:Complete");
    RunIfSet(callbackFunction);
    currWatchedVideoCooldown = 0;
    currHypermodeDuration = duration;
    justWatchedVideo = true;
    SwitchHypermodeOn(true);
}

void CM_AdController::ExtendHypermode(float duration) {
    currWatchedVideoCooldown = 0;
    hypermodeSuccess = true;
    engine::Log::Info("Extending hypermode! currHypermodeDuration:" + std::to_string(currHypermodeDuration) +
                      " adding:" + std::to_string(duration));
    // Time is added to a running hypermode and replaces a finished one: 40 seconds left plus 60
    // gives 100, while 0 left gives 60.
    currHypermodeDuration = currHypermodeDuration > 0 ? currHypermodeDuration + duration : duration;
    SwitchHypermodeOn(true);
}

// --- rewarded videos ------------------------------------------------------------------------------

bool CM_AdController::ShowDoublerVideo(const Value& _earnings, std::function<void()> callback) {
    // Earnings and callback are stored before the request, because CompletedDoublerVideo reads
    // them whenever the outcome arrives, even at once.
    earnings = _earnings;
    callbackFunction = std::move(callback);
    RequestVideo(this, &CM_AdController::CompletedDoublerVideo, kDoublerPosition);
    return doublerSuccess;
}

void CM_AdController::CompletedDoublerVideo(bool success) {
    doublerSuccess = success;
    doubledEarnings = success;
    FinishVideo(success, "VideoReward:Doubler:Complete", [this] {
        justShownAd = true;
        if (GameController* game = Game()) {
            // Adds the stored earnings once to both totals: with 100 waiting to be added and
            // earnings of 40, 140 are waiting afterwards. Lifetime earnings grow by the same 40.
            game->CurrencyToAdd(game->CurrencyToAdd() + earnings);
            game->LifetimeEarnings(game->LifetimeEarnings() + earnings);
        }
    });
}

void CM_AdController::ShowFreeCarVideo(int _carLevel, std::function<void()> callback, int position) {
    // While the free car cooldown runs, the request is ignored and the callback is neither stored
    // nor run.
    if (!canGetFreeCar) return;
    callbackFunction = std::move(callback);
    carLevel = _carLevel;
    justShownAd = true;
    RequestVideo(this, &CM_AdController::CompletedFreeCarVideo, position);
}

void CM_AdController::CompletedFreeCarVideo(bool success) {
    freeCarSuccess = success;
    FinishVideo(success, "VideoReward:FreeCar:Complete", [this] {
        canShowShopInterstitial = false;
        // Spends the free car through the setter, so that its cooldown starts from zero. The car
        // is then spawned from the level stored in carLevel by the request.
        CanGetFreeCar(false);
        SpawnRewardedPiece();
    });
}

// Unlike ShowFreeCarVideo, this neither asks for canGetFreeCar nor spends it, so it works during
// the free car cooldown and leaves that timer running.
void CM_AdController::ShowBuyFreeCarVideo(int _carLevel, std::function<void()> callback) {
    callbackFunction = std::move(callback);
    justShownAd = true;
    carLevel = _carLevel;
    RequestVideo(this, &CM_AdController::CompletedBuyFreeCarVideo, kBuyFreeCarPosition);
}

void CM_AdController::CompletedBuyFreeCarVideo(bool success) {
    freeCarSuccess = success;
    engine::Audio::PauseMusic();
    FinishVideo(success, "VideoReward:FreeCar:Complete", [this] {
        canShowShopInterstitial = false;
        SpawnRewardedPiece();
    });
}

void CM_AdController::ShowEggVideo(int /*_carLevel*/, std::function<void()> callback, int position) {
    callbackFunction = std::move(callback);
    justShownAd = true;
    RequestVideo(this, &CM_AdController::CompletedEggVideo, position);
}

void CM_AdController::CompletedEggVideo(bool success) {
    freeCarSuccess = success;
    // No piece is spawned here, so what the player receives is up to the callback. The free car
    // cooldown is spent all the same, shared with ShowFreeCarVideo.
    FinishVideo(success, "VideoReward:FreeCar:Complete", [this] {
        canShowShopInterstitial = false;
        CanGetFreeCar(false);
    });
}

void CM_AdController::ShowUpgradeCarVideo(std::function<void()> callback, int position) {
    callbackFunction = std::move(callback);
    justShownAd = true;
    RequestVideo(this, &CM_AdController::CompletedUpgradeCarVideo, position);
}

void CM_AdController::CompletedUpgradeCarVideo(bool success) {
    upgradeCarSuccess = success;
    if (!success) {
        // Optional: the ad controller is also tested without the popups.
        if (UpgradeCarPopup* popup = UpgradeCarPopup::Instance()) popup->HideUpgradeCar();
    }
    // There is no grant of its own: RunIfSet skips the empty function, and the upgrade itself is
    // left to the callback that runs after it.
    FinishVideo(success, "VideoReward:UpgradeCar:Complete", nullptr);
}

// Every rewarded video ends alike: a failure grants nothing and clears both markers, so the
// next interstitial is not held back; a success restarts the video cooldown before its reward.
void CM_AdController::FinishVideo(bool success, const char* designEvent, const std::function<void()>& grant) {
    if (!success) {
        justWatchedVideo = false;
        justShownAd = false;
        return;
    }
    DesignEvent(designEvent);
    currWatchedVideoCooldown = 0;
    justWatchedVideo = true;
    // The reward comes before the callback, so the caller's code already sees the new balance,
    // piece or cooldown.
    RunIfSet(grant);
    RunIfSet(callbackFunction);
}

void CM_AdController::SpawnRewardedPiece() {
    if (GameController* game = Game()) game->SpawnBuyNewCar(carLevel, false, false, true, false);
}

// --- interstitials ------------------------------------------------------------------------------

void CM_AdController::ShowInterstitial(int position) {
    GameController* game = Game();
    // Both markers must be clear, so an interstitial keeps its distance from the last ad and from
    // the last video. Nothing is shown before the tutorial has been watched.
    if (!game || !game->WatchedTutorial() || justShownAd || justWatchedVideo) return;
    if (Ad* ad = MD_REQUIRE(Ad::Instance(), "a level scene builds it"))
        ad->ShowInterstitialAd(nullptr, position);
    justShownAd = true;
}

void CM_AdController::ShowShopInterstitial(int position) {
    // The shop has its own cooldown and ignores justShownAd, so it can follow another
    // interstitial, though not a recently watched video.
    if (!canShowShopInterstitial || justWatchedVideo) return;
    DesignEvent("AdShown:Interstitial:ShopOpen");
    if (Ad* ad = MD_REQUIRE(Ad::Instance(), "a level scene builds it"))
        ad->ShowInterstitialAd(nullptr, position);
    justShownAd = true;
    canShowShopInterstitial = false;
}

void CM_AdController::ShowRewardedInterstitial(std::function<void()> callback, int position) {
    rewardedInterstitialCallback = std::move(callback);
    justWatchedVideo = true;
    justShownAd = true;
    // Armed before the request and disarmed by the first completion, so the stored callback runs
    // at most once per request even if the service reports twice.
    rewardedInterstitial = true;
    engine::Ref<CM_AdController> ref(this);
    if (Ad* ad = MD_REQUIRE(Ad::Instance(), "a level scene builds it"))
        ad->ShowInterstitialAd(
            [ref] {
                if (ref) ref->OnCompletedRewardedInterstitial();
            },
            position);
}

void CM_AdController::OnCompletedRewardedInterstitial() {
    if (!rewardedInterstitial) return;
    rewardedInterstitial = false;
    RunIfSet(rewardedInterstitialCallback);
}
