#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "game/scenes/LevelDump.h"

// The reward wheel and the simpler two-ring wheel, the rate-us prompt and the ad-gated buttons
// as the automation driver sees them, with targets for their buttons.
class RewardsDump {
  public:
    using Json = nlohmann::ordered_json;

    // {"open", "SpinCount", "NewSpinTime", "secondsToNewSpin", "Reward", "coins", "spinning"
    // ("inner", "outer", "both" or ""), "rewardOpen", "spinType", "result" (per ring: segment,
    // displayName, effect, value, angle), "labels", "spinButton", "collectButton"}; null
    // without a wheel.
    static Json Wheel();
    // The simpler two-ring wheel: {"open", "spinning", "nextRing" ("inner" or "outer"), "canSpin"
    // (false while a finished spin snaps), "angleRotated", "highlighted" (the segment index the
    // spin reports, until its snap ends), "innerAngle", "outerAngle" (the rings' turn, degrees in
    // [0, 360)), "innerSegment", "outerSegment" (the segment nearest the pointer)}; null without one.
    static Json Spinner();
    // {"present", "shown", "isActive", "canRequest", the five stored counters, "thankYou"}.
    static Json RatePrompt();
    // Per gated object: {"shown", "hyperMode", "shopNotification", "idleEarnings", "freeBox"}.
    static Json AdGatedButtons();

    // ("wheel", Wheel), ("ratePrompt", RatePrompt), ("adGatedButtons", AdGatedButtons),
    // ("spinner", Spinner).
    static std::vector<std::pair<std::string, LevelDump::Section>> Sections();
    // "wheel:open|spin|collect|close", "rate:rate|later|never" and "spinner:open|spin|bonus|close".
    static std::vector<std::pair<std::string, LevelDump::Resolver>> Targets();
};
