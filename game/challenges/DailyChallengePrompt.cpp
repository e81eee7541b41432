/*
 * Runs the challenge panel from its button through opening, periodic refresh and closing, drawing
 * what it shows from the manager's save record. Opening builds the rows once and starts a
 * coroutine that updates the manager first and then the texts and rows. Closing plays the
 * animations backwards and leaves promptOpen true until a delayed call switches the panel off, so
 * the refresh goes on meanwhile. Hiding for other screens is counted, and an open panel is closed
 * before its button animates away. The delayed calls go by method name, which Awake has to
 * register first.
 */
#include "game/challenges/DailyChallengePrompt.h"
#include "engine/core/Check.h"
#include "game/ui/FoldoutMenu.h"
#include "game/ui/Popup.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/localisation/Localization.h"
#include "engine/platform/Application.h"
#include "engine/render/Resources.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/challenges/DailyChallengeLayout.h"
#include "game/challenges/DailyChallengeManager.h"
#include "game/challenges/RewardCustomValue.h"

namespace DailyChallenges {

// Null before the first Awake and after the holding panel is destroyed.
DailyChallengePrompt* DailyChallengePrompt::Instance() {
    return instance_.get();
}

void DailyChallengePrompt::Awake() {
    // The first panel to wake keeps the place; a later one does not replace it.
    if (!instance_) instance_ = this;
    RegisterMethod(kDisableMethod, [this] { DisableAfterAnimation(); });
    RegisterMethod(kHideMethod, [this] { PlayHideAnimation(); });
}

void DailyChallengePrompt::Start() {
    if (Prompt) Prompt->SetActive(false);
    if (!DailyChallengeManager::ChallengesActive()) {
        if (openPromptButton) openPromptButton->SetActive(false);
        // Marks the button as already hidden, so PlayHideAnimation has nothing to animate.
        isHidden = true;
        return;
    }
    if (openPromptButton) openPromptButton->SetActive(true);
    isHidden = false;
    DailyChallengeManager::InitializeDailyChallengeManager();
    // A challenge completed while the panel is closed lights the button's indicator.
    engine::Ref<DailyChallengePrompt> self(this);
    // The manager outlives the scene, so the listener holds a Ref and checks it before use. The id
    // is kept for OnDestroy, where 0 means that no listener was added.
    completedListener_ = DailyChallengeManager::AddOnChallengeCompleteListener([self] {
        if (self && !self->promptOpen) Raise(self->UpdateChallengeIndicators);
    });
    Raise(UpdateChallengeIndicators);
}

void DailyChallengePrompt::OnApplicationFocus(bool hasFocus) {
    // Saves when focus is lost, as the app may not get another chance to write before it is ended.
    if (!hasFocus) DailyChallengeManager::SaveChallengeData();
}

void DailyChallengePrompt::OnDestroy() {
    DailyChallengeManager::SaveChallengeData();
    if (completedListener_) DailyChallengeManager::RemoveOnChallengeCompleteListener(completedListener_);
    // Only the panel that holds the place gives it up; destroying a second one must not clear it.
    if (instance_.get() == this) instance_.reset();
}

// Empty entries are skipped because calling an empty std::function throws. A call must not add to
// or remove from the list it is raised from, since that would invalidate the loop.
void DailyChallengePrompt::Raise(const std::vector<std::function<void()>>& event) {
    for (const auto& call : event)
        if (call) call();
}

// --- opening and closing -------------------------------------------------------------------------

void DailyChallengePrompt::OpenPrompt() {
    // While any screen still hides the HUD, the panel cannot be opened.
    if (!DailyChallengeManager::ChallengesActive() || isHiddenCount > 0) return;
    // Reopening during the closing animation must drop the pending switch-off, or it would shut
    // the panel just opened.
    CancelInvoke(kDisableMethod);
    engine::Audio::Play(kOpenSound);
    // The settings gear folds away as it does for every popup, so it never sits over the panel.
    if (FoldoutMenu* menu = MD_REQUIRE(FoldoutMenu::Instance(), "a level scene builds it"))
        menu->DeactivateFoldout();
    if (Prompt) Prompt->SetActive(true);
    if (!initialized) InitializeDailyChallengePrompt();
    // Still true during a closing animation, in which case the running refresh simply carries on
    // and no new one is started.
    const bool wasOpen = promptOpen;
    promptOpen = true;
    // A reopening soon after a close would otherwise leave the old refresh running beside the new.
    if (!wasOpen) {
        if (refreshRoutine_) StopCoroutine(refreshRoutine_);
        refreshRoutine_ = StartCoroutine(RefreshWhileOpen());
    }
    initialized = true;
    for (auto& [object, id] : defaultMenuAnimations)
        if (object) engine::TweenAnimation::RestartById(object.get(), id, true, true);
    Raise(DisableChallengeIndicators);
}

// Rows are made once, at the first opening, and kept.
void DailyChallengePrompt::InitializeDailyChallengePrompt() {
    UpdateMainReward();
    // Runs before the rows are made, so they start with the refreshed slots.
    DailyChallengeManager::UpdateDailyChallenges();
    UpdateRerollsLeft();
    ChallengeSaveData* record = DailyChallengeManager::GetSaveData();
    if (!record || !dailyChallengePrefab) return;
    for (const ActiveChallenge& slot : record->activeChallenges) {
        engine::GameObject* row = dailyChallengePrefab(container ? container->transform() : nullptr);
        auto* layout = row ? row->GetComponent<DailyChallengeLayout>() : nullptr;
        if (!layout) continue;
        layout->UpdateLayout(slot, this);
        layouts.emplace_back(layout);
    }
}

// The refresh counts game time, so it pauses with the game (a time scale of 0). It ends at the
// first check after the panel has closed.
engine::Routine DailyChallengePrompt::RefreshWhileOpen() {
    while (promptOpen) {
        UpdatePrompt();
        co_await engine::WaitForSeconds(1);
    }
}

// The manager goes first: it may refill slots, and the texts and rows below then show the result
// at once.
void DailyChallengePrompt::UpdatePrompt() {
    DailyChallengeManager::UpdateDailyChallenges();
    UpdateMainReward();
    UpdateRerollsLeft();
    ChallengeSaveData* record = DailyChallengeManager::GetSaveData();
    if (!record) return;
    // Rows and slots are paired by position, so layouts must keep the order of activeChallenges.
    // The smaller count keeps both indexes in range.
    const size_t rows = std::min(layouts.size(), record->activeChallenges.size());
    for (size_t i = 0; i < rows; ++i)
        if (layouts[i]) layouts[i]->UpdateLayout(record->activeChallenges[i], this);
}

void DailyChallengePrompt::UpdateRerollsLeft() {
    if (!rerollsLeft) return;
    const ChallengeSaveData* record = DailyChallengeManager::GetSaveData();
    std::string text =
        record && record->reRollsActive ? engine::Localization::Translate(kRerollsLeftTerm) : std::string();
    // Replaces the three characters of the placeholder: with 2 left, "Rerolls left: {0}" becomes
    // "Rerolls left: 2". A text without the placeholder, including the empty one used when rerolls
    // are off, is shown unchanged.
    if (const size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(DailyChallengeManager::GetAvailableRerolls()));
    rerollsLeft->text = text;
}

void DailyChallengePrompt::UpdateMainReward() {
    const ChallengeSaveData* record = DailyChallengeManager::GetSaveData();
    const bool active = record && record->mainRewardActive;
    if (mainReward) mainReward->SetActive(active);
    if (!active) return;
    const MainRewardData& reward = record->currentReward;
    if (mainRewardProgress)
        mainRewardProgress->text =
            std::to_string(record->mainRewardProgress) + "/" + std::to_string(reward.goal);
    // The goal check avoids a division by zero. Progress 3 of 12 sets the slider to 0.25, without
    // notifying its listeners.
    if (mainRewardSlider && reward.goal > 0)
        mainRewardSlider->SetValueWithoutNotify(static_cast<float>(record->mainRewardProgress) /
                                                static_cast<float>(reward.goal));
    if (mainRewardText) mainRewardText->text = engine::Localization::Translate(reward.rewardTitle);
    if (mainRewardDescription)
        mainRewardDescription->text = engine::Localization::Translate(reward.rewardDecription);
    // When the reward's component is not registered, the icon keeps its previous sprite.
    if (mainRewardIcon)
        if (RewardCustomValue* component =
                DailyChallengeManager::GetRewardValueByName(reward.generalRewardData.GetRewardType()))
            mainRewardIcon->sprite(engine::Resources::GetSprite(component->rewardIcon));
}

float DailyChallengePrompt::ClosePrompt() {
    engine::Audio::Play(kOpenSound);
    // The gear stays folded while a popup is still open, since that popup needs it out of the way
    // too.
    if (FoldoutMenu* menu = MD_REQUIRE(FoldoutMenu::Instance(), "a level scene builds it");
        menu && !Popup::AnyOpen())
        menu->ActivateFoldout();
    float t = 0;
    for (auto& [object, id] : defaultMenuAnimations) {
        if (!object) continue;
        engine::TweenAnimation::PlayBackwardsById(object.get(), id, true);
        t = std::max(t, engine::TweenAnimation::DurationById(object.get(), id, true));
    }
    Raise(UpdateChallengeIndicators);
    // Replaces a switch-off left from an earlier close, so only one is pending.
    CancelInvoke(kDisableMethod);
    Invoke(kDisableMethod, t);
    return t;
}

void DailyChallengePrompt::TogglePrompt() {
    if (promptOpen) {
        ClosePrompt();
    } else {
        OpenPrompt();
    }
}

void DailyChallengePrompt::DisableAfterAnimation() {
    // Ends the refresh loop at its next check and lets the next opening start a new one.
    promptOpen = false;
    if (Prompt) Prompt->SetActive(false);
}

// --- hiding with the other screens ---------------------------------------------------------------

void DailyChallengePrompt::HideHUD() {
    ++isHiddenCount;
    engine::Log::Info("HideHUD!isHiddenCount:" + std::to_string(isHiddenCount));
    // Only the first of nested hides acts; later ones just raise the count.
    if (isHiddenCount != 1) return;
    if (promptOpen) {
        // The button's hide animation waits until the panel has finished closing.
        const float t = ClosePrompt();
        CancelInvoke(kHideMethod);
        Invoke(kHideMethod, t);
    } else {
        PlayHideAnimation();
    }
}

void DailyChallengePrompt::PlayHideAnimation() {
    // Keeps the animation from restarting when the button is already hidden.
    if (isHidden) return;
    isHidden = true;
    for (auto& [object, id] : hideAnimations)
        if (object) engine::TweenAnimation::RestartById(object.get(), id, true, true);
}

// The panel itself stays closed: what comes back is the button that opens it.
void DailyChallengePrompt::ShowHUD() {
    --isHiddenCount;
    engine::Log::Info("ShowHUD!isHiddenCount:" + std::to_string(isHiddenCount));
    // After two hides the first show leaves 1 and changes nothing; the second brings the button
    // back.
    if (isHiddenCount > 0) return;
    // A show without a matching hide would leave -1, and the next HideHUD would then reach 0
    // instead of 1 and be ignored.
    isHiddenCount = 0;
    // Stops a hide still waiting for the panel to close, which would otherwise take the button
    // away again.
    CancelInvoke(kHideMethod);
    isHidden = false;
    for (auto& [object, id] : hideAnimations)
        if (object) engine::TweenAnimation::PlayBackwardsById(object.get(), id, true);
    Raise(UpdateChallengeIndicators);
}

bool DailyChallengePrompt::ShouldShowButton() const {
    return engine::Application::isPlaying() && DailyChallengeManager::ChallengesActive();
}

// Both sentences appear when both conditions fail; the message is empty exactly when
// ShouldShowButton is true.
std::string DailyChallengePrompt::GetWarningMessage() const {
    std::string message;
    if (!engine::Application::isPlaying()) message += "Game must be playing to open challenge prompt. ";
    if (!DailyChallengeManager::ChallengesActive())
        message += "Player must be part of challenge cohort to open challenge prompt. ";
    return message;
}

}  // namespace DailyChallenges
