#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/rewards/GiftPopup.h"

namespace engine {
class Image;
}

// Offers a free piece for a video when the player cannot afford the one to buy, and opens a
// found egg (plainly, or for a video that makes its contents better).
//
// Scene wiring beyond GiftPopup's: BtnsOfEgg (the egg's two buttons), EggTips, eggTitle,
// freeTitle.
class FreeCarPopup : public GiftPopup {
  public:
    static constexpr int kEggPosition = -10;
    static constexpr const char* kVideoEvent = "free_GetDragon_MainScene";
    static constexpr float kCloseDelay = 0.8f;

    int freeCarLevel = 0;
    // The egg variant; cleared whenever the popup is hidden.
    bool isGetEgg = false;
    std::function<void(bool)> eggCallBack;
    int freeCarsShown = 0;
    // The showcase child in use.
    int freeIndex = 0;
    int prevPurchased = 0;
    engine::Ref<engine::GameObject> BtnsOfEgg;
    engine::Ref<engine::GameObject> EggTips;
    engine::Ref<engine::GameObject> eggTitle;
    engine::Ref<engine::GameObject> freeTitle;
    // The offered piece on the before and after panels; the egg's picture for the egg variant.
    engine::Ref<engine::Image> offeredPicture;
    engine::Ref<engine::Image> grantedPicture;
    std::string eggSprite = "icons/egg";

    static FreeCarPopup* Instance();

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    int FreeCarsShown() const { return freeCarsShown; }
    void FreeCarsShown(int value) { freeCarsShown = value; }

    void ShowFreeCar(int carlevel);
    void WatchAdTogetFree();
    void CompletedAd();
    void OpenEgg();
    void OpenEggForVideo();
    void EggCompleted();
    void HideFreeCar();
    void SetEggCallBack(std::function<void(bool)> action) { eggCallBack = std::move(action); }

  private:
    void ShowVariant(bool egg);
    void RunEggCallBack(bool watched);
    void SetShowcaseShown(bool shown) const;
    void ShowPictures() const;
    inline static engine::Ref<FreeCarPopup> instance_;
};
