#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// The localisation package: the current language and the translation of terms.
//
// A term is the text as the game writes it (mostly its English wording); each
// language has a flat table term -> text in <folder>/<code>.json. A term with no
// translation, or with an empty one, is shown as written.
//
// The chosen language is remembered in the stored settings (saved with them) and
// restored by RestoreSavedLanguage at start; without one the game is in English.
//
// The language, tables and listeners belong to the current world
// (engine/core/WorldOwnedState.h), which starts from what was loaded before it; with no world
// a store outside any world is used.
class Localization {
  public:
    struct Language {
        std::string name;
        std::string code;
    };
    // The ten languages of the settings menu, in its index order.
    static const std::vector<Language>& Languages();

    // Reads the table of every language from `folder`; a missing or broken file is a
    // warning and leaves that language untranslated. Returns how many loaded.
    static int LoadTables(const std::string& folder);
    // Replaces one language's table (tests, tools).
    static void SetTable(const std::string& code, std::vector<std::pair<std::string, std::string>> entries);

    static const std::string& CurrentLanguage();
    static const std::string& CurrentLanguageCode();
    // Choose a language by its name or code; either sets both. An unknown one is a
    // warning and changes nothing. Listeners hear of a real change only.
    static bool SetLanguage(const std::string& name);
    static bool SetLanguageCode(const std::string& code);
    static void RestoreSavedLanguage();

    static std::string Translate(const std::string& term);
    static bool HasTranslation(const std::string& term);

    // Called after every change of language. A listener whose owner has been
    // destroyed is skipped and forgotten; with no owner it lives until removed.
    static int AddLanguageChanged(std::function<void()> listener, std::shared_ptr<LifeToken> owner = nullptr);
    static void RemoveLanguageChanged(int id);
    // How many listeners are registered, forgotten ones included until the next change (tests).
    static std::size_t ListenerCount();

    // Back to English with no tables and no listeners (tests).
    static void Reset();

    static constexpr const char* kLanguageSettingKey = "Localization_LanguageCode";
};

}  // namespace engine
