#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/ui/Popup.h"

namespace engine {
class ParticleSystem;
}

// What the free-car, free-coin and upgrade popups share: they open and close as every popup
// does, count their closes for the rating requests, celebrate a granted reward the same way, and
// a close after a reward also closes the shop behind them (a reward taken from the shop ends the
// visit to the shop too).
//
// Scene wiring: bgAnim (holder of the "Unlock" animations), rewardVidBtn (the video button),
// upgrade and upgradeComplete (the before and after panels), upgradeCompleteParticles. The
// component sits on the popup's own object, which it hides when it wakes.
class GiftPopup : public engine::Component {
  public:
    static constexpr const char* kRewardSound = "sfx_open_gift";
    static constexpr float kRewardSoundDelay = 1.1f;

    engine::Ref<engine::GameObject> bgAnim;
    engine::Ref<engine::GameObject> rewardVidBtn;
    engine::Ref<engine::GameObject> upgrade;
    engine::Ref<engine::GameObject> upgradeComplete;
    engine::Ref<engine::ParticleSystem> upgradeCompleteParticles;
    // False while the popup's current visit has granted something.
    bool closed = true;
    bool watchedAd = false;

    // Replaces closing the shop behind a granted reward (tests); empty, the scene's shop closes.
    inline static std::function<void()> closeShopBehind;

    void Awake() override;

    bool IsOpen() const { return Popup::IsOpen(*this); }
    bool VideoButtonShown() const { return rewardVidBtn && rewardVidBtn->activeSelf(); }
    bool RewardShown() const { return upgradeComplete && upgradeComplete->activeSelf(); }

  protected:
    void Open();
    // Closes, counting the close in `closeCount` for the rating requests.
    void Close(int& closeCount);
    // Before panel on, after panel off (or the reverse once rewarded).
    void ShowPanels(bool rewarded);
    void ShowVideoButton(bool shown);
    // Particles, the reward sound a moment later, the video button gone; the visit now grants.
    void Celebrate();
};
