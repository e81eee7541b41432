/*
 * Checks the fold-out settings menu: choosing a language, switching sound and switching reminders.
 * Each test builds a complete menu in its own world, calls the same handlers the buttons would,
 * and reads the results from the menu's fields, the sprite names and the static audio, settings,
 * language and notification services. Those services outlive a test, so the fixture resets them on
 * both sides. Language presses count only while the list is open, so tests open it first or set
 * its flags themselves.
 */
#include "game/ui/FoldoutMenu.h"

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/localisation/Localization.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/notifications/NotificationManager.h"
#include "tests/support/FreshDataFolder.h"
#include "tests/support/ToneFile.h"

namespace {

// Tests tell sprites apart by name alone, so no picture has to be loaded.
engine::Sprite Named(const char* name) {
    engine::Sprite sprite;
    sprite.name = name;
    return sprite;
}

// A menu with ten language buttons, two labels, one sound and one reminder toggle.
class FoldoutMenuTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::Localization::Reset();
        engine::Audio::UnmuteAll();
        NotificationManager::Reset();
        // The file name matters: the menu plays its press sound as "sfx_button", and the play
        // counts need a sound that exists.
        WriteTone(dir / "sfx_button.wav");
        engine::Audio::LoadSounds(dir.path().string());
        // The scenes build nothing. What counts is their number, since the sound test expects
        // scene 1 to stay audible and scene 2 to be muted.
        world.scenes().Register("Start", 1, [](engine::World&) {});
        world.scenes().Register("Main", 2, [](engine::World&) {});
    }
    void TearDown() override {
        engine::Audio::UnmuteAll();
        engine::Localization::Reset();
        NotificationManager::Reset();
    }

    FoldoutMenu* MakeMenu() {
        engine::GameObject* object = world.Create("FoldoutMenu");
        // The object stays inactive while its fields are filled, so the menu wakes at
        // SetActive(true) below with its buttons and sprites in place. Waking earlier, it would
        // find empty lists and have nothing to highlight.
        object->SetActive(false);
        auto* menu = object->AddComponent<FoldoutMenu>();
        menu->activeLanguageButton = Named("lang_on");
        menu->inactiveLanguageButton = Named("lang_off");
        menu->activeSFX = Named("sfx_on");
        menu->inactiveSFX = Named("sfx_off");
        menu->activeNotifications = Named("bell_on");
        menu->inactiveNotifications = Named("bell_off");
        for (int i = 0; i < 10; ++i)
            menu->languageButtons.push_back(Image("Language" + std::to_string(i), object));
        for (int i = 0; i < 2; ++i)
            menu->languageButton.push_back(
                world.Create("Label", object->transform())->AddComponent<engine::Text>());
        menu->sfxButtons.push_back(Image("SfxButton", object));
        // The reminder button gets a parent of its own because the menu hides that parent. Placed
        // directly under the menu, hiding it would switch off the whole menu.
        engine::GameObject* bellGroup = world.Create("BellGroup", object->transform());
        menu->notificationsButtons.push_back(Image("BellButton", bellGroup));
        object->SetActive(true);
        return menu;
    }
    engine::Image* Image(const std::string& name, engine::GameObject* parent) {
        return world.Create(name, parent->transform())->AddComponent<engine::Image>();
    }
    // An empty name means that the menu has never set a sprite on this image.
    static std::string SpriteOf(const engine::Ref<engine::Image>& image) { return image->sprite().name; }

    FreshDataFolder dir;
    engine::World world;
};

// Codes must match exactly, including case and region: "pt-PT" gives 7, but "pt", "zh-CN" and "EN"
// all fall back to 0.
TEST_F(FoldoutMenuTest, LanguageCodesMapToTheirIndexAndUnknownOnesToEnglish) {
    const std::pair<const char*, int> cases[] = {{"en", 0}, {"zh-CH", 1}, {"zh-TW", 2}, {"fr", 3}, {"de", 4},
                                                 {"it", 5}, {"ja", 6},    {"pt-PT", 7}, {"ru", 8}, {"es", 9},
                                                 {"pt", 0}, {"zh-CN", 0}, {"", 0},      {"EN", 0}};
    for (auto [code, index] : cases) EXPECT_EQ(FoldoutMenu::GetLanguageId(code), index) << code;
}

TEST_F(FoldoutMenuTest, WakingInPortugueseHighlightsItsButtonAndLabelsWithoutASound) {
    // The language has to be set before the menu is made, because the menu reads it while waking.
    ASSERT_TRUE(engine::Localization::SetLanguageCode("pt-PT"));
    // The play count is a running total, so tests compare it with a value taken beforehand instead
    // of with zero.
    const long long sounds = engine::Audio::PlayCount();
    FoldoutMenu* menu = MakeMenu();
    EXPECT_EQ(menu->laguaID, 7);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(SpriteOf(menu->languageButtons[i]), i == 7 ? "lang_on" : i == 0 ? "lang_off" : "") << i;
    for (const auto& label : menu->languageButton) EXPECT_EQ(label->text, "Portuguese (Portugal)");
    EXPECT_EQ(engine::Audio::PlayCount(), sounds);
    // The flag must be cleared once waking is over, so that it doesn't affect later presses.
    EXPECT_FALSE(menu->fromAwake);
    EXPECT_EQ(engine::Localization::CurrentLanguageCode(), "pt-PT");
}

TEST_F(FoldoutMenuTest, ALanguageButtonDoesNothingWhileTheListIsClosed) {
    FoldoutMenu* menu = MakeMenu();
    menu->PressedLanguage(3);
    EXPECT_EQ(menu->laguaID, 0);
    EXPECT_EQ(engine::Localization::CurrentLanguageCode(), "en");
    // The press is ignored before it touches anything, so not even the sprite of button 3 is set.
    EXPECT_EQ(SpriteOf(menu->languageButtons[3]), "");
}

TEST_F(FoldoutMenuTest, ChoosingFromTheOpenListSwitchesLanguageLiveAndClosesTheList) {
    FoldoutMenu* menu = MakeMenu();
    int changes = 0;
    // Added after the menu has woken, so only changes caused by the presses below are counted.
    engine::Localization::AddLanguageChanged([&changes] { ++changes; });
    menu->PressedShowFoldout();
    menu->PressedLanguageFoldout();
    ASSERT_TRUE(menu->languageFoldoutVisible);
    // Taken after the two opening presses, so the one extra sound belongs to the language choice
    // alone.
    const long long sounds = engine::Audio::PlayCount();
    menu->PressedLanguage(3);
    EXPECT_EQ(engine::Audio::PlayCount(), sounds + 1);
    EXPECT_EQ(menu->laguaID, 3);
    EXPECT_EQ(engine::Localization::CurrentLanguageCode(), "fr");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(SpriteOf(menu->languageButtons[0]), "lang_off");
    EXPECT_EQ(SpriteOf(menu->languageButtons[3]), "lang_on");
    EXPECT_EQ(menu->languageButton[0]->text, "French");
    EXPECT_FALSE(menu->languageFoldoutVisible);
}

TEST_F(FoldoutMenuTest, AnIndexOutsideTheTableIsEnglishAndNeverOutOfBounds) {
    FoldoutMenu* menu = MakeMenu();
    // Valid indexes run from 0 to 9, so -1 and 10 are the nearest values outside on each side, and
    // 42 is far beyond.
    for (int id : {-1, 10, 42}) {
        // Choosing a language closes the list, so both flags are set again each round. Otherwise
        // the second and third press would be ignored and prove nothing.
        menu->isVisible = true;
        menu->languageFoldoutVisible = true;
        menu->PressedLanguage(id);
        EXPECT_EQ(menu->laguaID, 0) << id;
        EXPECT_EQ(menu->prevIndex, 0) << id;
        // English is both the old and the new choice here, so the same button is turned off and
        // lit. It has to end up lit, which means the new one is set last.
        EXPECT_EQ(SpriteOf(menu->languageButtons[0]), "lang_on");
        EXPECT_EQ(menu->languageButton[0]->text, "English");
    }
}

TEST_F(FoldoutMenuTest, SoundIsMutedOnLevelScenesOnlyWhenSwitchedOff) {
    const std::pair<const char*, bool> cases[] = {{"Start", false}, {"Main", true}};
    FoldoutMenu* menu = MakeMenu();
    // Set after the menu has woken, so the stored switch takes effect only through the scene loads
    // below.
    engine::Settings::SetInt("SFX", 0);
    for (auto [scene, muted] : cases) {
        // Each round starts audible and with the "on" sprite, so what is seen afterwards comes
        // from that scene load and not from the round before.
        engine::Audio::UnmuteAll();
        menu->sfxButtons[0]->sprite(Named("sfx_on"));
        world.scenes().LoadSceneImmediate(scene);
        EXPECT_EQ(engine::Audio::IsMuted(), muted) << scene;
        EXPECT_EQ(SpriteOf(menu->sfxButtons[0]), muted ? "sfx_off" : "sfx_on") << scene;
    }
}

TEST_F(FoldoutMenuTest, TogglingSoundTwiceRestoresSettingAndLookAndOnlyTheOnSwitchIsHeard) {
    FoldoutMenu* menu = MakeMenu();
    menu->sfxButtons[0]->sprite(Named("sfx_on"));
    const long long sounds = engine::Audio::PlayCount();
    menu->PressedToggleSFX();
    // The default of -1 tells a stored 0 from a setting that was never written.
    EXPECT_EQ(engine::Settings::GetInt("SFX", -1), 0);
    EXPECT_TRUE(engine::Audio::IsMuted());
    EXPECT_EQ(SpriteOf(menu->sfxButtons[0]), "sfx_off");
    menu->PressedToggleSFX();
    EXPECT_EQ(engine::Settings::GetInt("SFX", -1), 1);
    EXPECT_FALSE(engine::Audio::IsMuted());
    EXPECT_EQ(SpriteOf(menu->sfxButtons[0]), "sfx_on");
    EXPECT_EQ(engine::Audio::LastPlayed(), "sfx_button");
    EXPECT_EQ(engine::Audio::PlayCount(), sounds + 1);  // the muted press is not heard
}

TEST_F(FoldoutMenuTest, TheReminderToggleFlipsTheStoredSwitch) {
    FoldoutMenu* menu = MakeMenu();
    menu->PressedToggleNotifications();
    // Reminders are on after a reset, so the first press switches them off. The manager's answer,
    // the stored value and the sprite must all agree.
    EXPECT_FALSE(NotificationManager::AreNotificationsEnabled());
    EXPECT_EQ(engine::Settings::GetInt(NotificationManager::NotificationsEnabledSaveKey, -1), 0);
    EXPECT_EQ(SpriteOf(menu->notificationsButtons[0]), "bell_off");
    menu->PressedToggleNotifications();
    EXPECT_TRUE(NotificationManager::AreNotificationsEnabled());
    EXPECT_EQ(SpriteOf(menu->notificationsButtons[0]), "bell_on");
}

TEST_F(FoldoutMenuTest, OpeningOutsideTheReminderCohortHidesTheReminderToggle) {
    // The test function refuses every cohort name, which places the player outside the reminder
    // group whatever name is asked for.
    NotificationManager::SetCohortTest([](const std::string&) { return false; });
    FoldoutMenu* menu = MakeMenu();
    menu->PressedShowFoldout();
    EXPECT_TRUE(menu->isVisible);
    // It is the group around the button that is switched off, not just the button's image.
    EXPECT_FALSE(menu->notificationsButtons[0]->transform()->parent()->gameObject()->activeSelf());
    menu->PressedCloseFoldout();
    EXPECT_FALSE(menu->isVisible);
}

TEST_F(FoldoutMenuTest, TheFirstMenuKeepsTheInstance) {
    FoldoutMenu* first = MakeMenu();
    // The second menu wakes while the first is alive and must not take its place as the instance.
    MakeMenu();
    EXPECT_EQ(FoldoutMenu::Instance(), first);
}

}  // namespace
