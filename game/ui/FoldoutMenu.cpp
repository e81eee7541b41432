/*
 * Runs the settings menu as two nested foldouts, a main panel and a language list, each with a
 * visibility flag that button handlers check. Awake applies the current language and subscribes to
 * scene loads, and OnDestroy ends that subscription. The Pressed methods add click sounds around
 * the Show, Hide and Toggle methods. Opening or closing the panel also signals BoardBlock, while
 * the sound switch lives in the stored settings and is reapplied when scenes load.
 */
#include "game/ui/FoldoutMenu.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/localisation/Localization.h"
#include "engine/platform/Settings.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/notifications/NotificationManager.h"
#include "game/ui/BoardBlock.h"

namespace {

void PlayButtonSound() {
    engine::Audio::Play(FoldoutMenu::kButtonSound);
}

}  // namespace

FoldoutMenu* FoldoutMenu::Instance() {
    return instance_.get();
}

std::vector<std::string> FoldoutMenu::DefaultLanguageTexts() {
    std::vector<std::string> texts;
    for (const LanguageRow& row : kLanguages) texts.emplace_back(row.name);
    return texts;
}

int FoldoutMenu::GetLanguageId(const std::string& _langCode) {
    // The bound must match the size of kLanguages. A match returns its index, so "fr" gives 3.
    for (int i = 0; i < 10; ++i)
        if (_langCode == kLanguages[i].code) return i;
    return 0;
}

void FoldoutMenu::Awake() {
    // The first menu to wake becomes the instance; a later one does not displace it while it is
    // set.
    if (!instance_) instance_ = this;
    if (iosUI) iosUI->SetActive(false);
    if (androidUI) androidUI->SetActive(true);
    laguaID = GetLanguageId(engine::Localization::CurrentLanguageCode());
    // Runs while fromAwake is still true, which lets the choice through with the list closed and
    // without a click. Clearing the flag earlier would make PressedLanguage return before applying
    // anything.
    PressedLanguage(laguaID);
    fromAwake = false;
    sceneLoadedId_ = engine::World::Current().scenes().AddSceneLoaded(
        [this](const engine::Scene& scene) { OnSceneLoaded(scene); }, Token());
}

void FoldoutMenu::OnDestroy() {
    // Zero marks no subscription. The handler captures this, so it must be removed before the menu
    // is gone; the world may already have ended, hence the null check.
    if (sceneLoadedId_ == 0) return;
    if (auto* world = engine::World::CurrentOrNull()) world->scenes().RemoveSceneLoaded(sceneLoadedId_);
    sceneLoadedId_ = 0;
}

// --- button handlers ------------------------------------------------------------------

void FoldoutMenu::PressedShowFoldout() {
    PlayButtonSound();
    if (isVisible)
        HideFoldout();
    else
        ShowFoldout();
}

void FoldoutMenu::PressedCloseFoldout() {
    PlayButtonSound();
    HideFoldout();
}

void FoldoutMenu::PressedToggleSFX() {
    ToggleSFX();
    PlayButtonSound();  // after the toggle: turning sound on is heard, turning it off is not
}

void FoldoutMenu::PressedToggleNotifications() {
    ToggleNotifications();
    PlayButtonSound();
}

void FoldoutMenu::PressedLanguageFoldout() {
    if (!isVisible) return;
    PlayButtonSound();
    if (languageFoldoutVisible) {
        HideLanguageFoldout();
    } else {
        // Opened directly because ShowLanguageFoldout would play the click a second time.
        languageFoldoutVisible = true;
        engine::TweenAnimation::PlayForwardAll(kLanguageAnimation);
    }
}

void FoldoutMenu::PressedLanguage(int _langId) {
    if (languageFoldoutVisible) {
        if (!fromAwake) PlayButtonSound();
    } else if (!fromAwake) {
        // Outside Awake, a choice counts only while the language list is open.
        return;
    }
    // The old button is reset before the new one is lit. Choosing the same language again touches
    // one button twice, and the reverse order would leave it unlit.
    SetLanguageButton(prevIndex, inactiveLanguageButton);
    // Anything outside the table is English, and is highlighted and labelled as English.
    const int id = (_langId < 1 || _langId > 9) ? 0 : _langId;
    prevIndex = id;
    SetLanguageButton(id, activeLanguageButton);
    // The localisation package is given the table's name, such as "French", not the code "fr".
    engine::Localization::SetLanguage(kLanguages[id].name);
    laguaID = id;
    // languageTexts can be replaced by scene wiring, so a list shorter than the table falls back
    // to the table's name.
    const std::string label =
        id < static_cast<int>(languageTexts.size()) ? languageTexts[id] : kLanguages[id].name;
    for (const auto& text : languageButton)
        if (text) text->text = label;
    HideLanguageFoldout();
}

void FoldoutMenu::PressedToggleMusic() {
    if (isVisible) PlayButtonSound();
}

// --- called by other screens --------------------------------------------------------------

void FoldoutMenu::ActivateFoldout() {
    engine::Log::Info("ActivateFoldout+++++++++++++++");
    gameObject()->SetActive(true);
}

void FoldoutMenu::DeactivateFoldout() {
    gameObject()->SetActive(false);
}

void FoldoutMenu::ShowFoldout() {
    SetUIIsOpen(true);
    PlayButtonSound();
    if (bgAnim) bgAnim->gameObject()->SetActive(true);
    isVisible = true;
    engine::TweenAnimation::PlayForwardAll(kPanelAnimation);
    // Outside the reminder cohort the whole row is hidden by switching off each button's parent,
    // not just the button.
    if (!NotificationManager::IsInCohort(NotificationManager::kCohort))
        for (const auto& button : notificationsButtons)
            if (button && button->transform()->parent())
                button->transform()->parent()->gameObject()->SetActive(false);
    // The sprites are refreshed at every opening, since the notification state may have changed
    // elsewhere in the meantime.
    SetSprites(notificationsButtons,
               NotificationManager::AreNotificationsEnabled() ? activeNotifications : inactiveNotifications);
}

void FoldoutMenu::HideFoldout() {
    SetUIIsOpen(false);
    PlayButtonSound();
    isVisible = false;
    engine::TweenAnimation::PlayBackwardsAll(kPanelAnimation);
    // The language list closes with the panel, so the next opening does not start with it
    // unfolded.
    HideLanguageFoldout();
}

void FoldoutMenu::ShowLanguageFoldout() {
    if (!isVisible) return;
    PlayButtonSound();
    languageFoldoutVisible = true;
    engine::TweenAnimation::PlayForwardAll(kLanguageAnimation);
}

void FoldoutMenu::HideLanguageFoldout() {
    languageFoldoutVisible = false;
    engine::TweenAnimation::PlayBackwardsAll(kLanguageAnimation);
}

void FoldoutMenu::ToggleSFX() {
    // An unset value reads as 1, so the first toggle mutes and stores 0, and the next one unmutes
    // and stores 1. Any other stored number changes nothing.
    const int sfx = engine::Settings::GetInt(SfxKey, 1);
    if (sfx == 0) {
        SetSprites(sfxButtons, activeSFX);
        engine::Audio::UnmuteAll();
        engine::Settings::SetInt(SfxKey, 1);
    } else if (sfx == 1) {
        SetSprites(sfxButtons, inactiveSFX);
        engine::Audio::MuteAll();
        engine::Settings::SetInt(SfxKey, 0);
    }
}

void FoldoutMenu::ToggleNotifications() {
    // The new state is worked out once, so the sprite and the manager receive the same value.
    const bool enable = !NotificationManager::AreNotificationsEnabled();
    SetSprites(notificationsButtons, enable ? activeNotifications : inactiveNotifications);
    NotificationManager::SetNotificationsActive(enable);
}

void FoldoutMenu::OnSceneLoaded(const engine::Scene& scene) {
    engine::Log::Info("Scene loaded :" + scene.name);
    // Muting is reapplied only for build index 2 and up, and only when the stored value is 0.
    // Scenes 0 and 1 leave audio and sprites alone.
    if (scene.buildIndex < 2 || engine::Settings::GetInt(SfxKey, 1) != 0) return;
    SetSprites(sfxButtons, inactiveSFX);
    engine::Audio::MuteAll();
}

// --- private ------------------------------------------------------------------------------

void FoldoutMenu::SetSprites(const std::vector<engine::Ref<engine::Image>>& images,
                             const engine::Sprite& sprite) {
    for (const auto& image : images)
        if (image) image->sprite(sprite);
}

void FoldoutMenu::SetLanguageButton(int index, const engine::Sprite& sprite) {
    // The list may be shorter than the table or have empty slots; such a language simply gets no
    // highlight.
    if (index >= 0 && index < static_cast<int>(languageButtons.size()) && languageButtons[index])
        languageButtons[index]->sprite(sprite);
}

void FoldoutMenu::SetUIIsOpen(bool open) {
    BoardBlock::Set(open);
}
