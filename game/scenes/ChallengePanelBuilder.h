#pragma once

namespace engine {
class Transform;
}
namespace DailyChallenges {
class DailyChallengePrompt;
}

// Builds the daily challenge panel of a level scene: the round HUD button that opens it (with
// the indicator for a challenge waiting to be claimed), the panel with one row per slot and the
// main reward section, and the scene's challenge value and reward components. Rectangles come
// from assets/layout/challenges.json.
//
// Object names the driver and bots tap: "ChallengeButton", "ChallengeClose", and in row N
// "ChallengeClaim" / "ChallengeReroll" (ChallengePanelBuilder::RowButton).
class ChallengePanelBuilder {
  public:
    static constexpr const char* kRootName = "DailyChallengePrompt";
    static constexpr const char* kButtonName = "ChallengeButton";
    static constexpr const char* kCloseName = "ChallengeClose";
    static constexpr const char* kClaimName = "ChallengeClaim";
    static constexpr const char* kRerollName = "ChallengeReroll";
    static constexpr const char* kOpenAnimation = "ChallengePrompt";
    static constexpr const char* kHideAnimation = "ChallengeButtonHide";

    static DailyChallenges::DailyChallengePrompt* Build(engine::Transform* uiSpace);
};
