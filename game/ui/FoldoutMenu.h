#pragma once
// The settings menu: a fold-out panel with the sound and reminder toggles and the
// list of ten languages. It owns the current language index `laguaID` that other
// screens read to pick language-specific pictures and texts.
//
// Scene wiring (FoldoutMenuBuilder does it for the standard panel): bgAnim (the
// panel's TweenAnimation "ShowFoldoutMenu"; a "ShowLanguageFoldout" animation on
// the language list), languageButtons (indexed by language), languageButton
// (labels showing the current language), sfxButtons, notificationsButtons,
// iosUI, androidUI, languageFoldoutParent and the sprites.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Text;
class TweenAnimation;
}  // namespace engine

class FoldoutMenu : public engine::Component {
  public:
    struct LanguageRow {
        const char* code;
        const char* name;
    };
    // Index -> code and name, as the localisation package knows them.
    static constexpr LanguageRow kLanguages[10] = {{"en", "English"},
                                                   {"zh-CH", "Chinese Simplified"},
                                                   {"zh-TW", "Chinese Traditional"},
                                                   {"fr", "French"},
                                                   {"de", "German"},
                                                   {"it", "Italian"},
                                                   {"ja", "Japanese"},
                                                   {"pt-PT", "Portuguese (Portugal)"},
                                                   {"ru", "Russian"},
                                                   {"es", "Spanish"}};
    static constexpr const char* SfxKey = "SFX";
    static constexpr const char* kButtonSound = "sfx_button";
    static constexpr const char* kPanelAnimation = "ShowFoldoutMenu";
    static constexpr const char* kLanguageAnimation = "ShowLanguageFoldout";

    static FoldoutMenu* Instance();

    bool isVisible = false;
    bool languageFoldoutVisible = false;
    int laguaID = 0;
    int prevIndex = 0;
    bool fromAwake = true;
    engine::Ref<engine::TweenAnimation> bgAnim;
    std::vector<engine::Ref<engine::Image>> languageButtons;
    engine::Sprite activeLanguageButton, inactiveLanguageButton;
    std::vector<engine::Ref<engine::Text>> languageButton;
    std::vector<std::string> languageTexts = DefaultLanguageTexts();
    std::vector<engine::Ref<engine::Image>> sfxButtons;
    engine::Sprite activeSFX, inactiveSFX;
    std::vector<engine::Ref<engine::Image>> notificationsButtons;
    engine::Sprite activeNotifications, inactiveNotifications;
    engine::Ref<engine::GameObject> iosUI, androidUI;
    engine::Ref<engine::GameObject> languageFoldoutParent;

    void Awake() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "FoldoutMenu"; }

    // Button handlers.
    void PressedShowFoldout();
    void PressedCloseFoldout();
    void PressedToggleSFX();
    void PressedToggleNotifications();
    void PressedLanguageFoldout();
    void PressedLanguage(int _langId);
    void PressedToggleMusic();

    void ActivateFoldout();
    void DeactivateFoldout();
    void ShowFoldout();
    void HideFoldout();
    void ShowLanguageFoldout();
    void HideLanguageFoldout();
    void ToggleSFX();
    void ToggleNotifications();
    void OnSceneLoaded(const engine::Scene& scene);

    // The index of a language code; any code not in the table gives 0 (English).
    static int GetLanguageId(const std::string& _langCode);
    static std::vector<std::string> DefaultLanguageTexts();

  private:
    static void SetSprites(const std::vector<engine::Ref<engine::Image>>& images,
                           const engine::Sprite& sprite);
    void SetLanguageButton(int index, const engine::Sprite& sprite);
    static void SetUIIsOpen(bool open);

    int sceneLoadedId_ = 0;
    inline static engine::Ref<FoldoutMenu> instance_;
};
