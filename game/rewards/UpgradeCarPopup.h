#pragma once
#include <string>

#include "engine/core/Object.h"
#include "game/rewards/GiftPopup.h"

namespace engine {
class Image;
}
class Car;

// Every tenth counted purchase (once piece level 5 is unlocked) offers to raise the piece just
// bought by one level for a video. The piece goes up two seconds after the video and the popup
// closes a second later; a failed video closes it at once.
//
// Scene wiring beyond GiftPopup's: currentCar, upgradedCar, currentUpgradeCar,
// currentUpgradedCar (the before and after pictures on both panels).
class UpgradeCarPopup : public GiftPopup {
  public:
    static constexpr int kUpgradePosition = -1;
    static constexpr int kEveryPurchases = 10;
    static constexpr int kNeededLevel = 5;
    static constexpr float kHighlightDelay = 2;
    static constexpr float kCloseDelay = 3;

    int upgradesShown = 0;
    int upgradeLevel = 0;
    engine::Ref<Car> carToUpgrade;
    int prevPurchased = 0;
    engine::Ref<engine::Image> currentCar;
    engine::Ref<engine::Image> upgradedCar;
    engine::Ref<engine::Image> currentUpgradeCar;
    engine::Ref<engine::Image> currentUpgradedCar;

    static UpgradeCarPopup* Instance();

    void Awake() override;
    void OnDestroy() override;

    int UpgradesShown() const { return upgradesShown; }
    void UpgradesShown(int value) { upgradesShown = value; }

    // Whether a purchase count of `purchased` offers the upgrade.
    static bool IsDue(int purchased, int previous, bool levelFiveUnlocked);
    void ShowUpgradeCar(const std::string& objectToUnlock);
    void WatchAdToUpgrade();
    void CompletedAd();
    void HighlightUpgradedCar();
    void HideUpgradeCar();

  private:
    inline static engine::Ref<UpgradeCarPopup> instance_;
};
