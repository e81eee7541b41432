/*
 * Stands between the scene's ad requests and the MarrowbyAds service. A rewarded request must
 * first win the cooldown, which is spent at once and comes back through a timed call of
 * CooldownFinished; a refused request does not reach the service. Interstitials skip the cooldown
 * but are dropped while the debug panel is present. The banner is simulated: showing it only
 * records a height and writes a log line.
 */
#include "game/rewards/Ad.h"

#include <string>

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "game/persistence/DataController.h"
#include "game/sdk/MarrowbyAds.h"
#include "game/ui/InformationPopupController.h"

namespace Quarrystone::Lanternfall::Ads {

namespace {
constexpr float kBannerHeight = 50;
constexpr float kBannerRetrySeconds = 15;
}  // namespace

Ad* Ad::Instance() {
    return instance_.get();
}

void Ad::Awake() {
    // The last guard to wake serves the scene.
    instance_ = this;
    RegisterMethod("CooldownFinished", [this] { CooldownFinished(); });
}

void Ad::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

// Tests and spends the cooldown in one step, so of two requests made back to back only the first
// passes. The timer finds its method by the name registered in Awake, so both strings must match.
bool Ad::TakeCooldown() {
    if (!cooldownFinished) return false;
    cooldownFinished = false;
    Invoke("CooldownFinished", cooldownTime);
    return true;
}

// A refused request shows the notification and drops the callback without running it, so a caller
// must not count on an answer.
void Ad::ShowRewardAd(std::function<void(bool)> callback, int position) {
    if (!TakeCooldown()) {
        if (InformationPopupController* toast =
                MD_REQUIRE(InformationPopupController::Instance(), "a level scene builds it"))
            toast->ShowNotification(MarrowbyAds::kNotAvailableText);
        return;
    }
    ++requestsForwarded_;
    MarrowbyAds::ShowRewardedVideo(std::move(callback), position);
}

void Ad::ShowRewardAd(int position) {
    if (!TakeCooldown()) return;
    ++requestsForwarded_;
    engine::Ref<Ad> self(this);
    MarrowbyAds::ShowRewardedVideo(
        [self](bool value) {
            if (self) self->OnRewardAdShown(value);
        },
        position);
}

void Ad::ShowInterstitialAd(std::function<void()> callback, int position) {
    if (DataController::DebugPanelPresent()) return;
    MarrowbyAds::ShowInterstitial(std::move(callback), position);
}

bool Ad::RewardAdIsAvailable() const {
    return MarrowbyAds::IsRewardedVideoAvailable();
}

void Ad::ShowBannerAd() {
    // The desktop facade has no banner of its own; it reports one shown at once.
    OnBannerShown(kBannerHeight);
}

engine::Routine Ad::RepeatShowBannerAd() {
    for (;;) {
        // A shown banner leaves BannerSize at 50, so later rounds only wait 15 seconds and check
        // again.
        if (BannerSize <= 0) ShowBannerAd();
        co_await engine::WaitForSeconds(kBannerRetrySeconds);
    }
}

void Ad::OnBannerShown(float /*size*/) {
    BannerSize = kBannerHeight;
    engine::Log::Info("[Ads] Showing banner ad! Returned value: " +
                      std::to_string(static_cast<int>(kBannerHeight)));
}

void Ad::OnInterstitialShown() {
    engine::Log::Info("[Ads] Showing interstitial ad!");
}

void Ad::OnRewardAdShown(bool value) {
    engine::Log::Info(std::string("[Ads] Showing rewarded ad! Returned value: ") +
                      (value ? "True" : "False"));
}

}  // namespace Quarrystone::Lanternfall::Ads
