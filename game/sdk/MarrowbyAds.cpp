#include "game/sdk/MarrowbyAds.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "game/sdk/OrvaneSDK.h"
#include "game/ui/InformationPopupController.h"

using OrvaneSDKPUSH::AdPlayResultCode;
using OrvaneSDKPUSH::PushType;

namespace {

std::string FailureText(PushType type, AdPlayResultCode code) {
    return OrvaneSDKPUSH::ToString(type) + " 播放失败 原因:" + OrvaneSDKPUSH::ToString(code);
}

}  // namespace

// Asks the SDK nothing, so whether an ad exists is learned from the answer to the show request.
bool MarrowbyAds::IsRewardedVideoAvailable() {
    return true;
}

void MarrowbyAds::ShowRewardedVideo(std::function<void(bool)> onComplete, int position) {
    // Must come before the request, because in the editor the answer can arrive inside
    // ShowAdAndVideo, and closing afterwards would undo its reopening.
    engine::Audio::CloseAudio();
    OrvaneSDK::ShowAdAndVideo(position, [onComplete = std::move(onComplete)](bool success, PushType type,
                                                                             AdPlayResultCode code, int) {
        HandleRewardedResult(onComplete, success, type, code);
    });
}

void MarrowbyAds::ShowInterstitial(std::function<void()> onComplete, int position) {
    engine::Audio::CloseAudio();
    OrvaneSDK::ShowAdAndVideo(position, [onComplete = std::move(onComplete)](bool success, PushType type,
                                                                             AdPlayResultCode code, int) {
        HandleInterstitialResult(onComplete, success, type, code);
    });
}

void MarrowbyAds::HandleRewardedResult(const std::function<void(bool)>& onComplete, bool success,
                                       PushType type, AdPlayResultCode code) {
    // A video that pays nothing is answered too: the screens that asked for it (the upgrade popup,
    // the doubler) close or reset on a failure, and would otherwise wait for an answer forever.
    if (!success) {
        engine::Log::Error(FailureText(type, code));
        ShowNotAvailable();
        engine::Audio::ReopenAudio();
        if (onComplete) onComplete(false);
        return;
    }
    engine::Audio::ReopenAudio();
    if (type != PushType::Video) {
        engine::Log::Error("非视频广告，不需要给玩家奖励");
        ShowNotAvailable();
        if (onComplete) onComplete(false);
        return;
    }
    engine::Log::Error("播放广告");
    if (onComplete) onComplete(true);
}

void MarrowbyAds::HandleInterstitialResult(const std::function<void()>& onComplete, bool success,
                                           PushType type, AdPlayResultCode code) {
    if (!success) {
        engine::Log::Info(FailureText(type, code));
        engine::Audio::ReopenAudio();
        return;
    }
    engine::Audio::ReopenAudio();
    // A success of another type also ends without onComplete, so a caller must not wait on it.
    if (type != PushType::Video) {
        engine::Log::Info("非视频广告，不需要给玩家奖励");
        return;
    }
    if (onComplete) onComplete();
}

void MarrowbyAds::ShowNotAvailable() {
    // Optional: the phone's SDK answers some time after the request, by name from its own side,
    // so the level that asked may be gone by then; a missing toast is logged, not a wiring fault.
    if (InformationPopupController* toast = InformationPopupController::Instance())
        toast->ShowNotification(kNotAvailableText);
    else
        engine::Log::Warning(std::string("No toast in the scene for: ") + kNotAvailableText);
}
