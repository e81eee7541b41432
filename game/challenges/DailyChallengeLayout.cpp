/*
 * Draws one challenge row and passes its button presses on to the manager. UpdateLayout stores a
 * copy of the slot, picks a look from its flags and the claim timer, and ShowLook switches the
 * scene parts to match. The handlers call the game-specific hooks first, then the manager by
 * challenge ID, then ask the parent prompt to refresh. The manager's slot holds the real state;
 * the copy here is only as fresh as the last UpdateLayout.
 */
#include "game/challenges/DailyChallengeLayout.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/localisation/Localization.h"
#include "engine/platform/Clock.h"
#include "engine/render/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/challenges/ChallengeData.h"
#include "game/challenges/DailyChallengeManager.h"
#include "game/challenges/DailyChallengePrompt.h"
#include "game/challenges/GameSpecificLayout.h"
#include "game/challenges/RewardCustomValue.h"

namespace DailyChallenges {

void DailyChallengeLayout::Start() {
    // The listeners hold a Ref rather than `this`, so a press that arrives after the row is
    // destroyed does nothing.
    engine::Ref<DailyChallengeLayout> self(this);
    if (claimRewardButton)
        claimRewardButton->onClick.AddListener([self] {
            if (self) self->ClaimRewardPressed();
        });
    if (rerollButton)
        rerollButton->onClick.AddListener([self] {
            if (self) self->RerollChallengePressed();
        });
}

// Accepts null, so a row may leave scene parts unassigned, and skips the call when the object
// already has the wanted state.
void DailyChallengeLayout::SetActive(engine::GameObject* object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

void DailyChallengeLayout::SetButton(engine::Button* button, bool active) {
    if (button) SetActive(button->gameObject(), active);
}

void DailyChallengeLayout::UpdateLayout(const ActiveChallenge& challenge, DailyChallengePrompt* parent_) {
    activeChallenge = challenge;
    parent = parent_;
    // The timer outranks the cooldown: after a claim the slot may already be waiting, yet the row
    // keeps its claim look until collectRewardTimer runs out.
    if ((challenge.completed && !challenge.coolDownActive) || collectRewardTimer > 0) {
        ShowLook(Look::Claimable);
    } else if (challenge.completed && challenge.coolDownActive) {
        ShowLook(Look::Waiting);
    } else {
        ShowLook(Look::Running);
    }
}

void DailyChallengeLayout::ShowLook(Look look) {
    // Set before SetupActiveChallengeData runs, because that method reads look_ to decide whether
    // it may touch the progress parent.
    look_ = look;
    const bool waiting = look == Look::Waiting;
    SetActive(challengeInfoParent.get(), !waiting);
    SetActive(challengeTimerParent.get(), waiting);
    if (!waiting) SetupActiveChallengeData(activeChallenge);
    const bool canReroll = look == Look::Running && ChallengeData::Instance().rerollAvailable &&
                           DailyChallengeManager::GetAvailableRerolls() > 0;
    SetButton(rerollButton.get(), canReroll);
    // A claimed row keeps its claim look for a moment, without a button that would do nothing.
    SetButton(claimRewardButton.get(), look == Look::Claimable && !activeChallenge.collected);
    if (look != Look::Running) SetActive(challengeProgressParent.get(), false);
    for (auto& object : claimRewardObjects) SetActive(object.get(), look == Look::Claimable);
    // The text is worked out only when the look is applied; nothing here ticks it down between
    // refreshes.
    if (waiting && resetTimer)
        resetTimer->text =
            TimerText(activeChallenge.GetResetTime().SecondsSince(engine::Clock::CorrectedNow()));
}

std::string DailyChallengeLayout::TimerText(double secondsLeft) {
    // Past times give 00:00 and a single remaining second gives 00:01. Hours do not wrap into
    // days: 90000 seconds are 1500 minutes, shown as 25:00.
    const long long minutes = secondsLeft > 0 ? static_cast<long long>(std::ceil(secondsLeft / 60.0)) : 0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", minutes / 60, minutes % 60);
    return buffer;
}

std::string DailyChallengeLayout::DescriptionText(const ActiveChallenge& challenge) {
    // Translation comes first because the stored description is the lookup key; the numbers go
    // into the translated text.
    return ActiveChallenge::FillPlaceholders(
        engine::Localization::Translate(challenge.challenge.challengeDescription),
        challenge.finalChallengeGoal, challenge.challenge.hasSecondValue, challenge.finalSecondValue);
}

void DailyChallengeLayout::SetupActiveChallengeData(const ActiveChallenge& challenge) {
    if (challengeName) challengeName->text = DescriptionText(challenge);
    if (rewardImage) {
        const std::string& type = challenge.challenge.dailyReward.generalRewardData.GetRewardType();
        // The icon comes from the registered reward component, so that component must be alive
        // when the row is drawn. Otherwise the error is logged and the previous sprite stays.
        if (RewardCustomValue* reward = DailyChallengeManager::GetRewardValueByName(type)) {
            rewardImage->sprite(engine::Resources::GetSprite(reward->rewardIcon));
        } else {
            engine::Log::Error("Custom reward type :" + type +
                               " could not be found, must be active in the scene");
        }
    }
    const bool fill = challenge.challenge.challengeType == ChallengeTypes::Fill;
    // In the Claimable look ShowLook hides the progress parent itself, so it is left alone here.
    if (look_ != Look::Claimable) SetActive(challengeProgressParent.get(), fill);
    if (challengeProgress)
        challengeProgress->text = fill ? ActiveChallenge::FormatNumber(challenge.challengeProgress) + "/" +
                                             ActiveChallenge::FormatNumber(challenge.finalChallengeGoal)
                                       : std::string();
    // The goal check prevents a division by zero. Progress 3 of 12 sets the slider to 0.25,
    // without firing its change listeners.
    if (challengeProgressSlider && fill && challenge.finalChallengeGoal > 0)
        challengeProgressSlider->SetValueWithoutNotify(
            static_cast<float>(challenge.challengeProgress / challenge.finalChallengeGoal));
    if (rewardAmount) rewardAmount->text = ActiveChallenge::FormatNumber(challenge.finalRewardValue);
    if (mainRewardAmount) mainRewardAmount->text = std::to_string(challenge.challenge.mainRewardProgress);
}

void DailyChallengeLayout::ClaimRewardPressed() {
    // Stops a second claim when the stored copy is already marked as collected.
    if (activeChallenge.collected) return;
    // The hooks run before the manager collects, so they receive the challenge as it was when the
    // button was pressed.
    for (auto& hook : gameSpecificLayouts)
        if (hook) hook->ClaimRewardPressed(activeChallenge);
    SetButton(claimRewardButton.get(), false);
    // Started ahead of the collection and the refresh, since UpdateLayout looks at
    // collectRewardTimer to hold the claim look.
    StartCoroutine(CollectRewardDelay());
    DailyChallengeManager::CollectDailyChallenge(activeChallenge.challengeID);
    if (parent) parent->UpdatePrompt();
}

void DailyChallengeLayout::RerollChallengePressed() {
    // The hooks get the challenge that is about to be replaced.
    for (auto& hook : gameSpecificLayouts)
        if (hook) hook->RerollChallengePressed(activeChallenge);
    DailyChallengeManager::ReRollChallenge(activeChallenge.challengeID);
    if (parent) parent->UpdatePrompt();
}

engine::Routine DailyChallengeLayout::CollectRewardDelay() {
    collectRewardTimer = collectRewardTime;
    while (collectRewardTimer > 0) {
        co_await engine::NextFrame();
        collectRewardTimer -= engine::Time::deltaTime();
    }
    // By now the timer is zero or slightly below, so this refresh lets the row leave the claim
    // look. With a 2 second delay and frames of 0.5 seconds that is after four frames.
    if (parent) parent->UpdatePrompt();
}

}  // namespace DailyChallenges
