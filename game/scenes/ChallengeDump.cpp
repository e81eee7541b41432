/*
 * Reports the daily challenges as JSON and resolves named buttons to screen positions. Section
 * joins two sources, the manager's saved record for the data and the prompt's rows for what is
 * drawn, matching them by index. Targets returns names with functions that look the button up when
 * called, so a position reflects the screen at that moment. Anything absent or hidden yields an
 * empty optional instead of a point.
 */
#include "game/scenes/ChallengeDump.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/challenges/DailyChallengeLayout.h"
#include "game/challenges/DailyChallengeManager.h"
#include "game/challenges/DailyChallengePrompt.h"
#include "game/scenes/ChallengePanelBuilder.h"

// A dump reports what exists, so its silent Instance() lookups are optional: a scene without
// the object (the showcase, a broken level) answers with that part empty, and the game goes on.

using namespace DailyChallenges;
using Json = ChallengeDump::Json;

namespace {

const char* State(const ActiveChallenge& slot) {
    // The cool-down is tested first, so a completed slot that is cooling down reads as waiting.
    if (slot.coolDownActive) return "waiting";
    return slot.completed ? "completed" : "running";
}

const char* LookName(DailyChallengeLayout::Look look) {
    switch (look) {
        case DailyChallengeLayout::Look::Claimable:
            return "claimable";
        case DailyChallengeLayout::Look::Waiting:
            return "waiting";
        case DailyChallengeLayout::Look::Running:
            return "running";
        default:
            return "none";
    }
}

// Describes one saved challenge, together with the look of its row when there is one. A null row
// is allowed and gives the look "none", which separates saved state from what the panel shows.
Json Slot(const ActiveChallenge& slot, const DailyChallengeLayout* row) {
    Json j;
    j["name"] = slot.GetChallengeName();
    j["description"] = slot.GetChallengeDescription();
    j["stat"] = slot.challenge.statType;
    j["progress"] = slot.challengeProgress;
    j["goal"] = slot.finalChallengeGoal;
    j["state"] = State(slot);
    const double left = slot.GetResetTime().SecondsSince(engine::Clock::CorrectedNow());
    // Reported as 0 outside a cool-down, and also once the reset time has passed, so the value is
    // never negative.
    j["secondsLeft"] = slot.coolDownActive && left > 0 ? left : 0.0;
    j["reward"] = slot.finalRewardValue;
    j["rewardType"] = slot.challenge.dailyReward.generalRewardData.GetRewardType();
    j["points"] = slot.challenge.mainRewardProgress;
    j["look"] = row ? LookName(row->CurrentLook()) : "none";
    return j;
}

Json MainReward(const ChallengeSaveData& record) {
    // With no active main reward the result is JSON null, not an object with empty fields.
    if (!record.mainRewardActive) return nullptr;
    return {{"title", record.currentReward.rewardTitle},
            {"progress", record.mainRewardProgress},
            {"goal", record.currentReward.goal},
            {"amount", record.mainRewardAmount},
            {"rewardType", record.currentReward.generalRewardData.GetRewardType()}};
}

std::optional<engine::Vec2> Centre(engine::GameObject* object) {
    // An object under an inactive parent is rejected too, so buttons on a closed panel have no
    // position.
    if (!object || !object->activeInHierarchy()) return std::nullopt;
    auto* rect = object->GetComponent<engine::RectTransform>();
    if (!rect) return std::nullopt;
    engine::RectF r = rect->screenRect();
    // The rectangle is given by a corner and a size: x 100 with width 60 gives a centre of 130.
    return engine::Vec2{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

std::optional<engine::Vec2> Named(const std::string& path) {
    DailyChallengePrompt* prompt = DailyChallengePrompt::Instance();
    if (!prompt) return std::nullopt;
    engine::Transform* found = prompt->transform()->Find(path);
    return found ? Centre(found->gameObject()) : std::nullopt;
}

// Finds a row's claim or reroll button from a row index given as text, counted from 0.
std::optional<engine::Vec2> RowButton(const std::string& argument, bool claim) {
    int index = -1;
    auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), index);
    DailyChallengePrompt* prompt = DailyChallengePrompt::Instance();
    // The whole text must be a number within the rows: with three rows "2" is accepted, while
    // "2x", "-1", "3" and an empty argument are refused.
    if (error != std::errc() || end != argument.data() + argument.size() || !prompt || index < 0 ||
        index >= static_cast<int>(prompt->layouts.size()))
        return std::nullopt;
    DailyChallengeLayout* row = prompt->layouts[static_cast<size_t>(index)].get();
    engine::Button* button = row ? (claim ? row->claimRewardButton.get() : row->rerollButton.get()) : nullptr;
    return button ? Centre(button->gameObject()) : std::nullopt;
}

}  // namespace

Json ChallengeDump::Section() {
    Json j;
    j["cohort"] = DailyChallengeManager::ChallengesActive();
    j["initialized"] = DailyChallengeManager::Initialized();
    DailyChallengePrompt* prompt = DailyChallengePrompt::Instance();
    j["panelOpen"] = prompt && prompt->promptOpen;
    j["hiddenCount"] = prompt ? prompt->isHiddenCount : 0;
    j["rerollsLeft"] = DailyChallengeManager::GetAvailableRerolls();
    j["completedToClaim"] = DailyChallengeManager::ChallengesCompleted();
    j["nextUnlockSeconds"] = DailyChallengeManager::GetEarliestChallengeTime();
    Json slots = Json::array();
    // The save record is fetched only for a player in the cohort; otherwise slots stays an empty
    // array and mainReward is null.
    const ChallengeSaveData* record =
        DailyChallengeManager::ChallengesActive() ? DailyChallengeManager::GetSaveData() : nullptr;
    if (record) {
        for (size_t i = 0; i < record->activeChallenges.size(); ++i) {
            // There may be fewer rows than saved challenges, or no prompt at all; the bounds test
            // then passes a null row.
            const DailyChallengeLayout* row =
                prompt && i < prompt->layouts.size() ? prompt->layouts[i].get() : nullptr;
            slots.push_back(Slot(record->activeChallenges[i], row));
        }
    }
    j["slots"] = std::move(slots);
    j["mainReward"] = record ? MainReward(*record) : Json(nullptr);
    return j;
}

std::vector<std::pair<std::string, ChallengeDump::Resolver>> ChallengeDump::Targets() {
    return {{ChallengePanelBuilder::kButtonName,
             [](const std::string&) { return Named(ChallengePanelBuilder::kButtonName); }},
            {ChallengePanelBuilder::kCloseName,
             [](const std::string&) {
                 // The close button lies deeper in the prompt than the opening button, so it needs
                 // its path from the prompt's root.
                 return Named(std::string("Prompt/Panel/") + ChallengePanelBuilder::kCloseName);
             }},
            {"claim", [](const std::string& a) { return RowButton(a, true); }},
            {"reroll", [](const std::string& a) { return RowButton(a, false); }}};
}
