#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace Quarrystone::Lanternfall::Ads {

// The guard in front of the ad service: a rewarded video request blocks the next one for
// `cooldownTime` seconds, and interstitials are forwarded unless the debug panel is present.
class Ad : public engine::Component {
  public:
    float BannerSize = 0;
    bool cooldownFinished = true;
    float cooldownTime = 2;

    static Ad* Instance();

    void Awake() override;
    void OnDestroy() override;

    void ShowRewardAd(std::function<void(bool)> callback, int position);
    void ShowRewardAd(int position);
    void ShowInterstitialAd(std::function<void()> callback, int position);
    bool RewardAdIsAvailable() const;
    void CooldownFinished() { cooldownFinished = true; }
    void ShowBannerAd();
    engine::Routine RepeatShowBannerAd();
    void OnBannerShown(float size);
    void OnInterstitialShown();
    void OnRewardAdShown(bool value);

    // How many videos went on to the service, for tests and the driver's dump.
    int RequestsForwarded() const { return requestsForwarded_; }

  private:
    bool TakeCooldown();
    int requestsForwarded_ = 0;
    inline static engine::Ref<Ad> instance_;
};

}  // namespace Quarrystone::Lanternfall::Ads
