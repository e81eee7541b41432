#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/economy/Value.h"
#include "game/ui/Popup.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Text;
}  // namespace engine

// The welcome-back popup: shows what the board earned while the game was closed (already in the
// balance) and offers a video that pays the same amount once more. A doubling hides the offer,
// counts the amount up to twice its size with coins and chimes, and closes the popup by itself.
//
// Scene wiring: bgAnim (holder of the "IdleEarnings" and "CompletedDoubler" animations),
// earnings (the amount label), doublerParticles, rewardedVideoBtn; HideEarningsPopup on the
// close button and ShowDoublerVideo on the doubler button.
class IdleEarningsPopupController : public engine::Component {
  public:
    using Value = Quarrystone::Ferrowind::Value;

    static constexpr const char* kOpenAnimation = "IdleEarnings";
    static constexpr const char* kDoubledAnimation = "CompletedDoubler";
    static constexpr const char* kIdleSound = "sfx_idle_earnings";
    static constexpr const char* kDoubleEvent = "Idle_Double_Earnings";
    static constexpr const char* kCloseEvent = "AdShown:Interstitial:IdleEarningsPopupClose";
    static constexpr float kDoublerTextDelay = 0.75f;
    static constexpr float kDoublerCloseDelay = 2.0f;
    static constexpr int kDoublerChimes = 5;
    static constexpr float kChimeSpacing = 0.1f;
    static constexpr float kChimePitchStep = 0.25f;

    Value lastIdleEarnings;
    bool watchedIdleAd = false;
    engine::Ref<engine::GameObject> bgAnim;
    engine::Ref<engine::Text> earnings;
    engine::Ref<engine::ParticleSystem> doublerParticles;
    engine::Ref<engine::GameObject> rewardedVideoBtn;

    static IdleEarningsPopupController* Instance();

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ShowEarningsPopup(const Value& _earnings);
    void HideEarningsPopup();
    void ShowDoublerVideo();
    void CompletedDoublerAd();
    void UpdateDoublerText();
    engine::Routine PlayIdleDoublerSounds();

    // Between ShowEarningsPopup and HideEarningsPopup.
    bool IsOpen() const { return Popup::IsOpen(*this); }
    bool DoublerShown() const;
    // What the amount label shows, also without a label (headless runs).
    const std::string& EarningsText() const { return earningsText_; }

    // The label's text for an amount: the short form above 0, the plain number otherwise.
    static std::string AmountText(const Value& amount);

  private:
    // Opens and closes like every popup; the close after a doubling is silent.
    static Popup::Style PopupStyle(bool closeSound);
    void ShowAmount(const Value& amount);
    std::string earningsText_;
    inline static engine::Ref<IdleEarningsPopupController> instance_;
};
