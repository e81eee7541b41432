#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The panel that asks the player to rate the game in the store. Screens ask for it with
// RequestRateUs(); stored counters decide whether a request shows the panel now, counts
// towards a later showing, or is ignored because the player already answered for good. The
// prompt destroys itself once it has nothing more to ask, so Instance() is then empty.
//
// Scene wiring: animations (holder of "ShowRateUs" and "RateUsThankYou"), thankYouText; the
// Rate, Later and Never buttons call PressedRateUs, PressedLater and PressedNever. The component
// sits on the panel's own object, which starts hidden.
class ImprovedRateUsPrompt : public engine::Component {
  public:
    static constexpr const char* kShownKey = "RateUs_Shown";
    static constexpr const char* kEnabledKey = "rateUsEnabled";
    static constexpr const char* kCanRequestKey = "RateUs_CanRequest";
    static constexpr const char* kTryCountKey = "RateUs_TryCount";
    static constexpr const char* kFeedbackSendKey = "RateUs_FeedbackSend";
    static constexpr const char* kShowAnimation = "ShowRateUs";
    static constexpr const char* kThankYouAnimation = "RateUsThankYou";
    static constexpr const char* kThanksForTime = "THANK YOU FOR YOUR TIME!";
    static constexpr const char* kThanksForRating = "THANK YOU FOR RATING US!";
    static constexpr const char* kStoreAddressPrefix = "market://details?id=";
    static constexpr const char* kApplicationIdentifier = "com.mergederby.game";
    static constexpr float kHideDelay = 1.0f;
    static constexpr float kDestroyDelay = 1.25f;

    int tryCount = 3;
    bool canRequest = false;
    bool isActive = false;
    engine::Ref<engine::Text> thankYouText;
    bool clearRateUsPlayerPrefs = false;
    engine::Ref<engine::GameObject> animations;

    static ImprovedRateUsPrompt* Instance();
    static std::string StoreAddress();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void RequestRateUs();
    void PressedRateUs();
    void PressedLater();
    void PressedNever();
    void ShowRateUsPrompt();
    void HideRateUsPrompt();
    void DelayedHide();
    void ShowThankYou(const std::string& msg);
    void HideThankYou();

    // What the thank-you strip says, also without a label.
    const std::string& ThankYouLine() const { return thankYouLine_; }
    bool IsShown() const;

  private:
    void EndForGood();
    std::string thankYouLine_;
    inline static engine::Ref<ImprovedRateUsPrompt> instance_;
};
