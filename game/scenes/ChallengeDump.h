#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

// The daily challenges as the automation driver's dump shows them, and the targets a script
// taps to play them.
class ChallengeDump {
  public:
    using Json = nlohmann::ordered_json;
    using Resolver = std::function<std::optional<engine::Vec2>(const std::string& argument)>;
    static constexpr const char* kSectionName = "challenges";

    // {"cohort", "initialized", "panelOpen", "hiddenCount", "rerollsLeft", "completedToClaim",
    // "slots": [{"name", "description", "stat", "progress", "goal", "state" (running, completed,
    // waiting), "secondsLeft", "reward", "rewardType", "points", "look"}], "mainReward":
    // {"title", "progress", "goal", "amount", "rewardType"} or null}.
    static Json Section();

    // "ChallengeButton", "ChallengeClose", "claim:N" and "reroll:N" (the buttons of row N while
    // the panel shows them).
    static std::vector<std::pair<std::string, Resolver>> Targets();
};
