/*
 * Decides when to show the rating panel and carries out the player's answer. Awake reads the
 * stored settings and either removes the prompt or publishes it through Instance(). A request then
 * shows the panel or raises a stored count, depending on canRequest. The three buttons share one
 * ending, a thank-you followed by a delayed hide, and an answer for good adds a second, later
 * timer that destroys the object.
 */
#include "game/rewards/ImprovedRateUsPrompt.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/localisation/Localization.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "game/ui/Popup.h"

namespace {

using engine::Settings;
constexpr const char* kDelayedHide = "DelayedHide";
constexpr const char* kEndForGood = "EndForGood";

Popup::Style PanelStyle() {
    Popup::Style style;
    style.animationId = ImprovedRateUsPrompt::kShowAnimation;
    return style;
}

}  // namespace

ImprovedRateUsPrompt* ImprovedRateUsPrompt::Instance() {
    return instance_.get();
}

std::string ImprovedRateUsPrompt::StoreAddress() {
    return std::string(kStoreAddressPrefix) + kApplicationIdentifier;
}

void ImprovedRateUsPrompt::Awake() {
    RegisterMethod(kDelayedHide, [this] { DelayedHide(); });
    RegisterMethod(kEndForGood, [this] { EndForGood(); });
    // The wipe has to come before the reads below, so that they see the defaults: not shown,
    // enabled, and allowed to ask at once.
    if (clearRateUsPlayerPrefs) {
        for (const char* key : {kShownKey, kEnabledKey, kCanRequestKey, kTryCountKey, kFeedbackSendKey})
            Settings::DeleteKey(key);
    }
    if (Settings::GetInt(kShownKey, 0) == 1 || Settings::GetInt(kEnabledKey, 1) == 0) {
        // Answered for good, or switched off: nothing to ask, and nobody finds a prompt to ask.
        gameObject()->SetActive(false);
        engine::World::Current().Destroy(gameObject());
        return;
    }
    if (!instance_) instance_ = this;
    canRequest = Settings::GetInt(kCanRequestKey, 1) != 0;
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void ImprovedRateUsPrompt::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

void ImprovedRateUsPrompt::Update() {
    if (!clearRateUsPlayerPrefs) return;
    engine::Input* input = engine::World::Current().TryGet<engine::Input>();
    if (input && input->GetKeyDown(engine::Key::Space)) RequestRateUs();
}

// While canRequest is false a request only counts. With tryCount 3 and a stored count of 0, three
// requests store 1, 2 and 3; the third allows asking again, and the panel appears on the fourth. A
// nonzero feedback setting keeps the count from unlocking it. The clamp's upper bound is kept at 0
// or more because std::clamp needs its bounds in order.
void ImprovedRateUsPrompt::RequestRateUs() {
    if (!Instance()) return;
    if (canRequest) {
        ShowRateUsPrompt();
        return;
    }
    // A hand-edited count may be anything; it only ever needs to reach tryCount.
    const int n = std::clamp(Settings::GetInt(kTryCountKey, 0), 0, std::max(tryCount, 0)) + 1;
    Settings::SetInt(kTryCountKey, n);
    if (Settings::GetInt(kFeedbackSendKey, 0) == 0 && n >= tryCount) {
        Settings::SetInt(kCanRequestKey, 1);
        canRequest = true;
    }
    Settings::Save();
}

void ImprovedRateUsPrompt::ShowRateUsPrompt() {
    isActive = true;
    Popup::Open(*this, animations.get(), PanelStyle());
}

// Clearing isActive at once makes further button presses do nothing during the second before the
// panel closes. The stored flag keeps the pause in force after a restart.
void ImprovedRateUsPrompt::HideRateUsPrompt() {
    canRequest = false;
    isActive = false;
    Settings::SetInt(kCanRequestKey, 0);
    Settings::Save();
    Invoke(kDelayedHide, kHideDelay);
}

void ImprovedRateUsPrompt::DelayedHide() {
    HideThankYou();
    // Closing plays "ShowRateUs" backward and hides the panel once it has played.
    if (Popup::IsOpen(*this)) Popup::Close(*this, animations.get(), PanelStyle());
}

void ImprovedRateUsPrompt::ShowThankYou(const std::string& msg) {
    // Kept apart from the label so that ThankYouLine works without one.
    thankYouLine_ = engine::Localization::Translate(msg);
    if (thankYouText) thankYouText->text = thankYouLine_;
    engine::TweenAnimation::PlayForwardById(animations.get(), kThankYouAnimation, true);
}

void ImprovedRateUsPrompt::HideThankYou() {
    engine::TweenAnimation::PlayBackwardsById(animations.get(), kThankYouAnimation, true);
}

void ImprovedRateUsPrompt::PressedRateUs() {
    if (!isActive) return;
    engine::UrlOpener::OpenUrl(StoreAddress());
    // Without a network the store could not open: thank the player, but ask again some day.
    if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable) {
        Settings::SetInt(kShownKey, 1);
        Settings::Save();
        // Destruction at 1.25 s comes after the delayed hide at 1 s, so the close is started
        // before the object goes.
        Invoke(kEndForGood, kDestroyDelay);
    }
    ShowThankYou(kThanksForRating);
    HideRateUsPrompt();
}

void ImprovedRateUsPrompt::PressedLater() {
    if (!isActive) return;
    ShowThankYou(kThanksForTime);
    HideRateUsPrompt();
}

void ImprovedRateUsPrompt::PressedNever() {
    if (!isActive) return;
    ShowThankYou(kThanksForTime);
    // Stored regardless of the network, unlike a rating: refusing needs no store page.
    Settings::SetInt(kShownKey, 1);
    Settings::Save();
    Invoke(kEndForGood, kDestroyDelay);
    HideRateUsPrompt();
}

void ImprovedRateUsPrompt::EndForGood() {
    // Cleared here so that Instance() is empty from this point, whenever OnDestroy runs.
    if (instance_.get() == this) instance_ = nullptr;
    engine::World::Current().Destroy(gameObject());
}

bool ImprovedRateUsPrompt::IsShown() const {
    return gameObject()->activeInHierarchy() && Popup::IsOpen(*this);
}
