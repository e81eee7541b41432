#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "game/scenes/LevelDump.h"

// The reward wheel, the rate-us prompt and the ad-gated buttons as the automation driver sees
// them, with targets for their buttons.
class RewardsDump {
  public:
    using Json = nlohmann::ordered_json;

    // {"open", "SpinCount", "NewSpinTime", "secondsToNewSpin", "Reward", "coins", "spinning"
    // ("inner", "outer", "both" or ""), "rewardOpen", "spinType", "result" (per ring: segment,
    // displayName, effect, value, angle), "labels", "spinButton", "collectButton"}; null
    // without a wheel.
    static Json Wheel();
    // {"present", "shown", "isActive", "canRequest", the five stored counters, "thankYou"}.
    static Json RatePrompt();
    // Per gated object: {"shown", "hyperMode", "shopNotification", "idleEarnings", "freeBox"}.
    static Json AdGatedButtons();

    // ("wheel", Wheel), ("ratePrompt", RatePrompt), ("adGatedButtons", AdGatedButtons).
    static std::vector<std::pair<std::string, LevelDump::Section>> Sections();
    // "wheel:open|spin|collect|close" and "rate:rate|later|never".
    static std::vector<std::pair<std::string, LevelDump::Resolver>> Targets();
};
