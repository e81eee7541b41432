#pragma once
#include "game/scenes/ScreenLayout.h"

namespace engine {
class Transform;
}
class ImprovedRateUsPrompt;

// Builds the rate-us prompt of a level scene: a panel with five stars, the question and the
// Rate, Later and Never buttons, and the thank-you strip that answers them. Places come from
// assets/layout/rate.json. The panel starts hidden; screens raise it through the prompt's
// Instance().
//
// Object names the driver and bots tap: "RateUsButton", "RateLaterButton", "RateNeverButton";
// the panel's root is "RateUsPrompt".
class RatePromptBuilder {
  public:
    static constexpr const char* kRootName = "RateUsPrompt";
    static constexpr const char* kRateButtonName = "RateUsButton";
    static constexpr const char* kLaterButtonName = "RateLaterButton";
    static constexpr const char* kNeverButtonName = "RateNeverButton";
    // The places the layout file overrides.
    static const ScreenLayout::Places& BuiltInPlaces();
    static constexpr const char* kLayoutFile = "layout/rate.json";

    static ImprovedRateUsPrompt* Build(engine::Transform* uiSpace);
};
