#pragma once
#include <functional>

#include "game/sdk/AdPlayResultCode.h"
#include "game/sdk/PushType.h"

// The game's ad service: what the ad guard and the reward wheel call. Requests go
// to the publisher SDK; the game's audio is closed while an ad plays and opened
// again when it answers.
class MarrowbyAds {
  public:
    static constexpr const char* kNotAvailableText = "Sorry, Ad is not available";

    static bool IsRewardedVideoAvailable();
    // `onComplete(true)` runs once, only when the SDK reports a successful rewarded
    // video; any other answer shows the toast "Sorry, Ad is not available" instead.
    static void ShowRewardedVideo(std::function<void(bool)> onComplete, int position);
    // `onComplete()` runs once, only when the SDK reports the ad as a video that
    // was shown; failures are logged, with no toast.
    static void ShowInterstitial(std::function<void()> onComplete, int position);

    // How a show result reaches each path (the SDK's answer, already truncated).
    static void HandleRewardedResult(const std::function<void(bool)>& onComplete, bool success,
                                     OrvaneSDKPUSH::PushType type, OrvaneSDKPUSH::AdPlayResultCode code);
    static void HandleInterstitialResult(const std::function<void()>& onComplete, bool success,
                                         OrvaneSDKPUSH::PushType type, OrvaneSDKPUSH::AdPlayResultCode code);

  private:
    static void ShowNotAvailable();
};
