/*
 * Declares the controller's state as public fields with working defaults, next to the methods that
 * change it. Timers come as a flag, a limit and an accumulator in seconds; Update moves the
 * accumulator toward the limit and then flips the flag. The property-style overloads mostly read
 * or write one field, so code that needs a timer restarted has to use the calls that do so.
 */
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/economy/Value.h"

// The game's side of every rewarded video: each Show...Video records what was asked for and
// requests the video through `Ad`; the matching Completed...Video grants the reward. It also owns
// the ad pacing (free car every 15 minutes, the pause after an ad or a video) and the hypermode
// clock with its m:ss label.
//
// Scene wiring: none required; the hypermode label, its parent and the button come from the game
// controller. The scene may override freeCarCooldown, currFreeCarCooldown, currHypermodeDuration.
class CM_AdController : public engine::Component {
  public:
    using Value = Quarrystone::Ferrowind::Value;
    enum class AdType { Vd = 0, Int = 1 };

    // SwitchHypermodeOn applies the first pair and SwitchHypermodeOff the second, so game speed
    // doubles and trails last fifteen times as long.
    static constexpr float kHypermodeTimescale = 2;
    static constexpr float kHypermodeTrailTime = 0.75f;
    static constexpr float kNormalTimescale = 1;
    static constexpr float kNormalTrailTime = 0.05f;

    int carLevel = 0;
    // Holds back ShowInterstitial until adCooldown has passed; a failed video clears it at once.
    bool justShownAd = false;
    float adCooldown = 0.02f;
    float currAdCooldown = 0;
    // Blocks ordinary and shop interstitials for watchedVideoCooldown seconds after a video
    // reward.
    bool justWatchedVideo = false;
    // Start writes 30 here again, so a different value set in the scene does not last.
    float watchedVideoCooldown = 30;
    float currWatchedVideoCooldown = 0;
    float shopInterstitialCooldown = 0;
    bool canShowShopInterstitial = true;
    float currShopInterstitialCooldown = 0;
    // The amount CompletedDoublerVideo will add, fixed when the video is requested.
    Value earnings = 0;
    bool doublerSuccess = false;
    bool doubledEarnings = false;
    // Seconds of hypermode left, counting down, unlike the other timers, which count up. A
    // positive value at Start resumes the mode.
    float currHypermodeDuration = 0;
    // Set when the clock runs out and kept until hypermode is next switched on.
    bool hypermodeFinished = false;
    bool canUseHypermode = true;
    bool hypermodeSuccess = false;
    // When true, a completed hypermode video refills the clock for the current level and reports
    // the event; when false, the clock keeps its value. Once set by SetHyperMode or
    // ShowHypermodeVideo it stays set.
    bool withHypermodeAnimation = false;
    float freeCarCooldown = 900;
    // Starts at 300 of 900, so the first free car comes after about 600 seconds and later ones
    // after the full wait.
    float currFreeCarCooldown = 300;
    bool canGetFreeCar = false;
    bool freeCarSuccess = false;
    bool upgradeCarSuccess = false;
    bool debugHypermode = false;
    // One slot shared by all rewarded videos, run after success only.
    std::function<void()> callbackFunction;
    std::function<void()> rewardedInterstitialCallback;
    // True from the request until its first completion, which lets the callback run once.
    bool rewardedInterstitial = false;
    AdType adType = AdType::Vd;

    static CM_AdController* Instance();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // --- properties ------------------------------------------------------------------
    bool JustShownAd() const { return justShownAd; }
    void JustShownAd(bool value) { justShownAd = value; }
    bool CanShowShopInterstitial() const { return canShowShopInterstitial; }
    float CurrShopInterstitialCooldown() const { return currShopInterstitialCooldown; }
    bool DoubledEarnings() const { return doubledEarnings; }
    void DoubledEarnings(bool value) { doubledEarnings = value; }
    bool HypermodeFinished() const { return hypermodeFinished; }
    bool CanUseHyperMode() const { return canUseHypermode; }
    float CurrFreeCarCooldown() const { return currFreeCarCooldown; }
    // Moves the timer only; canGetFreeCar changes at the next Update at the earliest.
    void CurrFreeCarCooldown(float value) { currFreeCarCooldown = value; }
    bool CanGetFreeCar() const { return canGetFreeCar; }
    void CanGetFreeCar(bool value);
    int HypermodeDuration() const;
    static int HypermodeDurationForLevel(int level);
    float HypermodeTimeLeft() const {
        // Gives the part of the level's duration already used: 240 with 200 left on the clock
        // returns 40. It goes negative when granted or added time exceeds that duration.
        return static_cast<float>(HypermodeDuration()) - currHypermodeDuration;
    }
    // The remaining-time label's text for `seconds`: "m:ss".
    static std::string FormatHypermodeTime(float seconds);

    // --- rewarded videos ---------------------------------------------------------------
    bool ShowDoublerVideo(const Value& _earnings, std::function<void()> callback);
    void CompletedDoublerVideo(bool success);
    void ShowFreeCarVideo(int _carLevel, std::function<void()> callback, int position);
    void CompletedFreeCarVideo(bool success);
    void ShowBuyFreeCarVideo(int _carLevel, std::function<void()> callback);
    void CompletedBuyFreeCarVideo(bool success);
    void ShowEggVideo(int _carLevel, std::function<void()> callback, int position);
    void CompletedEggVideo(bool success);
    void ShowUpgradeCarVideo(std::function<void()> callback, int position);
    void CompletedUpgradeCarVideo(bool success);
    bool ShowHypermodeVideo(std::function<void()> callback, int position);
    void CompletedHypermodeVideo(bool success);

    // --- hypermode ---------------------------------------------------------------------
    void SetHyperMode();
    void GrantHypermode(float duration);
    void ExtendHypermode(float duration);

    // --- interstitials -------------------------------------------------------------------
    void ShowInterstitial(int position);
    void ShowShopInterstitial(int position);
    void ShowRewardedInterstitial(std::function<void()> callback, int position);
    void OnCompletedRewardedInterstitial();

    // --- per-frame steps -----------------------------------------------------------------
    void UpdateShopInterstitialCooldown();
    void UpdateHypermodeTime();
    void UpdateFreeCarCooldown();
    void UpdateUpgradeCar() {}

    // What the remaining-time label shows, for a headless run.
    const std::string& HypermodeTimeText() const { return hypermodeTimeText_; }

  private:
    static bool DebugPanelPresent();
    static void DesignEvent(const char* name);
    // `grant` may be null when the callback delivers the whole reward.
    void FinishVideo(bool success, const char* designEvent, const std::function<void()>& grant);
    void SpawnRewardedPiece();
    void SwitchHypermodeOn(bool disableButton);
    void SwitchHypermodeOff();
    void SetHypermodeButtonInteractable(bool value);
    static void SetRemainingTimeShown(bool shown);
    // Takes the flag and accumulator by reference so that one routine serves both the ad and the
    // video timer.
    static void Countdown(bool& flag, float& accumulator, float limit);
    std::string hypermodeTimeText_;
    // Set by the first controller to wake and cleared only when that one is destroyed.
    inline static engine::Ref<CM_AdController> instance_;
};
