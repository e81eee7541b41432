/*
 * Builds the settings menu: a gear button, a panel of rows and a language list that opens over the
 * panel. The builders store the objects the menu works on in FoldoutMenu's fields, and Bind
 * connects each button to one of the menu's methods. The panel and the list start folded at scale
 * 0 and carry animations identified by the menu's own ids. Build keeps the root inactive until all
 * this is done, so the order of its calls matters.
 */
#include "game/scenes/FoldoutMenuBuilder.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Resources.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UiFactory.h"
#include "game/ui/FoldoutMenu.h"

namespace {

using UF = UiFactory;
constexpr int kMenuSortingOrder = 15;
constexpr float kPanelWidth = 300, kRowHeight = 76;
constexpr float kLanguageButtonHeight = 44;
// The list opens over the panel, which is near the right edge of the screen.
constexpr float kListWidth = 270;

// Each language in its own words, in the menu's index order: whoever looks for their language
// finds it whatever the game is showing now. These are not terms, so they are never translated.
const std::vector<std::string>& OwnLanguageNames() {
    // A name's position is the index its button passes to PressedLanguage, so moving a name makes
    // its button choose another language. The list is static, which keeps the returned reference
    // valid.
    static const std::vector<std::string> names = {"English", "简体中文", "繁體中文", "Français",
                                                   "Deutsch", "Italiano", "日本語",   "Português",
                                                   "Русский", "Español"};
    return names;
}

// Hidden at scale 0; the animation grows the object to full size and shrinks it back.
engine::TweenAnimation* AddUnfold(engine::GameObject* go, const char* id) {
    go->transform()->localScale({0, 0, 1});
    engine::TweenAnimation* animation =
        SceneKit::AddAnimation(go, id, engine::TweenAnimationType::Scale, 0.25f);
    animation->endValue = {1, 1, 1};
    // OutBack runs a little past full size before it settles at 1, which gives the unfolding a
    // slight bounce.
    animation->ease = engine::Ease::OutBack;
    return animation;
}

template <class F>
engine::Button* Bind(engine::Button* button, FoldoutMenu* menu, F handler) {
    // The listener holds a Ref rather than the bare pointer, so a click after the menu is gone
    // does nothing.
    engine::Ref<FoldoutMenu> target(menu);
    button->onClick.AddListener([target, handler] {
        if (target) handler(*target);
    });
    return button;
}

engine::Image* ImageOf(engine::Button* button) {
    return button->gameObject()->GetComponent<engine::Image>();
}

void BuildLanguageList(engine::Transform* panel, FoldoutMenu* menu) {
    // Ten buttons of 44 with a margin of 10 above and below make 460. The 10 here and in the loop
    // has to match the number of names, so a new language changes all three.
    const float height = kLanguageButtonHeight * 10 + 20;
    engine::RectTransform* list =
        UF::Rect(panel, "LanguageFoldout", {0.5f, 0.5f}, {0, 0}, {kListWidth, height});
    AddUnfold(list->gameObject(), FoldoutMenu::kLanguageAnimation);
    UF::MakeImage(list->transform(), "LanguageBack", "ui/panel", {0.5f, 0.5f}, {0, 0}, {kListWidth, height});
    menu->languageFoldoutParent = list->gameObject();
    const std::vector<std::string>& names = OwnLanguageNames();
    for (int i = 0; i < 10; ++i) {
        // Button centres, measured from the middle of the list: 230 - 10 - 22 = 198 for the first,
        // then 44 lower each time, down to -198 for the tenth.
        const float y = height / 2 - 10 - kLanguageButtonHeight * (static_cast<float>(i) + 0.5f);
        engine::Button* button =
            UF::MakeButton(list->transform(), "Language" + std::to_string(i), "ui/button_grey",
                           names[static_cast<size_t>(i)], {0.5f, 0.5f}, {0, y},
                           {kListWidth - 24, kLanguageButtonHeight - 4}, 18, false);
        // The index is captured by value, so each button keeps its own. The images are stored in
        // the same order, which makes languageButtons[i] the button of language i.
        Bind(button, menu, [i](FoldoutMenu& m) { m.PressedLanguage(i); });
        menu->languageButtons.emplace_back(ImageOf(button));
    }
}

// A row with an icon caption and a toggle button whose picture shows the setting.
engine::Button* ToggleRow(engine::Transform* parent, const std::string& name, const std::string& caption,
                          const std::string& icon, float y) {
    // The row hangs from the top edge of its parent, so y is negative and grows more so further
    // down.
    engine::RectTransform* row =
        UF::Rect(parent, name + "Row", {0.5f, 1}, {0, y}, {kPanelWidth - 30, kRowHeight - 8});
    UF::MakeImage(row->transform(), name + "Icon", icon, {0, 0.5f}, {36, 0}, {52, 52});
    UF::LabelStyle style;
    style.fontSize = 22;
    style.localise = true;
    // One line: a long word shrinks to fit rather than breaking in two.
    UF::MakeLabel(row->transform(), name + "Caption", caption, {0, 0.5f}, {120, 0}, {120, 40}, style)->wrap =
        false;
    return UF::MakeButton(row->transform(), name + "Button", "ui/toggle_on", "", {1, 0.5f}, {-46, 0},
                          {80, 44});
}

void BuildPanel(engine::Transform* ui, FoldoutMenu* menu) {
    const float height = kRowHeight * 4 + 40;
    // Placed from the top right corner. The height is 76 * 4 + 40 = 344, so the centre goes to x =
    // -166 and y = -372, which leaves a gap of 16 on the right and 200 at the top.
    engine::RectTransform* panel = UF::Rect(
        ui, "FoldoutPanel", {1, 1}, {-kPanelWidth / 2 - 16, -200 - height / 2}, {kPanelWidth, height});
    menu->bgAnim = AddUnfold(panel->gameObject(), FoldoutMenu::kPanelAnimation);
    UF::MakeImage(panel->transform(), "PanelBack", "ui/panel", {0.5f, 0.5f}, {0, 0}, {kPanelWidth, height});

    engine::RectTransform* android = UF::Fill(panel->transform(), "AndroidUI");
    engine::RectTransform* ios = UF::Fill(panel->transform(), "IosUI");
    // The menu gets both containers, but the rows are built under AndroidUI alone, so hiding that
    // one hides all of them.
    menu->androidUI = android->gameObject();
    menu->iosUI = ios->gameObject();
    engine::Transform* rows = android->transform();

    // Row centres start below a top margin of 20 and step down by 76: -58, -134, -210 and -286.
    engine::Button* sound = ToggleRow(rows, "Sfx", "Sound", "icons/sound_on", -20 - kRowHeight * 0.5f);
    Bind(sound, menu, [](FoldoutMenu& m) { m.PressedToggleSFX(); });
    menu->sfxButtons.emplace_back(ImageOf(sound));

    // The reminder row is its own object: outside the reminder cohort the menu hides it.
    engine::Button* bell =
        ToggleRow(rows, "Notifications", "Reminders", "icons/bell", -20 - kRowHeight * 1.5f);
    Bind(bell, menu, [](FoldoutMenu& m) { m.PressedToggleNotifications(); });
    menu->notificationsButtons.emplace_back(ImageOf(bell));

    engine::Button* language =
        UF::MakeButton(rows, "LanguageButton", "ui/button_blue", "English", {0.5f, 1},
                       {0, -20 - kRowHeight * 2.5f}, {kPanelWidth - 40, kRowHeight - 12}, 22, false);
    Bind(language, menu, [](FoldoutMenu& m) { m.PressedLanguageFoldout(); });
    // The button's text is found through its child named "Label". If that is not there, the button
    // still works, but the menu has no text to update.
    if (auto* label = language->transform()->Find("Label"))
        if (auto* text = label->gameObject()->GetComponent<engine::Text>())
            menu->languageButton.emplace_back(text);

    engine::Button* close = UF::MakeButton(rows, "CloseFoldout", "ui/button_red", "Close", {0.5f, 1},
                                           {0, -20 - kRowHeight * 3.5f}, {160, kRowHeight - 16}, 22);
    Bind(close, menu, [](FoldoutMenu& m) { m.PressedCloseFoldout(); });

    // Added after the rows so that the list, as a later sibling, lies over them when it unfolds.
    BuildLanguageList(panel->transform(), menu);
}

// Sound and notifications use the same two toggle pictures. The active ones match what ToggleRow
// builds with, and the grey one matches the language buttons, so a new picture has to be changed
// in both places.
void SetSprites(FoldoutMenu* menu) {
    using engine::Resources;
    menu->activeLanguageButton = Resources::GetSprite("ui/button_green");
    menu->inactiveLanguageButton = Resources::GetSprite("ui/button_grey");
    menu->activeSFX = Resources::GetSprite("ui/toggle_on");
    menu->inactiveSFX = Resources::GetSprite("ui/toggle_off");
    menu->activeNotifications = Resources::GetSprite("ui/toggle_on");
    menu->inactiveNotifications = Resources::GetSprite("ui/toggle_off");
}

}  // namespace

FoldoutMenu* FoldoutMenuBuilder::Build(engine::Transform* uiSpace) {
    engine::Canvas* canvas = UF::MakeCanvas("FoldoutMenu", kMenuSortingOrder);
    // Passing false keeps the canvas's local placement under its new parent. With a null uiSpace
    // it stays without one.
    if (uiSpace) canvas->transform()->SetParent(uiSpace, false);
    engine::GameObject* root = canvas->gameObject();
    // Wired while inactive, so the menu wakes with every reference in place.
    root->SetActive(false);
    auto* menu = root->AddComponent<FoldoutMenu>();
    SetSprites(menu);
    menu->languageTexts = OwnLanguageNames();
    engine::Transform* ui = canvas->transform();
    engine::Button* gear =
        UF::MakeButton(ui, "SettingsButton", "ui/button_round", "", {1, 1}, {-50, -150}, {72, 72});
    // The icon covers part of the gear, so it ignores raycasts and lets the click reach the
    // button.
    UF::MakeImage(gear->transform(), "SettingsIcon", "icons/settings", {0.5f, 0.5f}, {0, 0}, {48, 48})
        ->raycastTarget = false;
    Bind(gear, menu, [](FoldoutMenu& m) { m.PressedShowFoldout(); });
    BuildPanel(ui, menu);
    // This wakes the menu, so further wiring belongs above this line.
    root->SetActive(true);
    return menu;
}
