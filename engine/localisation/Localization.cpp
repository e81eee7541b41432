/*
 * Keeps the current language, one term table per language code and the listeners to run when the
 * language changes. All of it sits in one `LocalizationState` reached through `State()`, so each
 * call works on the current world's copy, or on the fallback when there is no world. Tables come
 * from JSON files or from `SetTable`, and `Translate` looks a term up in the table of the current
 * code. Both language setters go through `Select`, which stores the choice in the settings before
 * it notifies listeners. Filling tables does not notify anyone, so load them before choosing a
 * language if listeners are to read the new texts.
 */
#include "engine/localisation/Localization.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/WorldOwnedState.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Json.h"
#include "engine/platform/PlainJsonScanner.h"
#include "engine/platform/Settings.h"

namespace engine {

namespace {

// `hasOwner` tells a listener registered without an owner, which lasts until it is removed or the
// state is reset, from one that expires with its `LifeToken`.
struct Listener {
    int id;
    std::function<void()> callback;
    std::shared_ptr<LifeToken> owner;
    bool hasOwner;
};

// Must stay copyable: a new world's state is assigned from the fallback or the enclosing world's
// state, listeners and ids included. From then on the copies are separate, so removing a listener
// in one leaves it in the other.
struct LocalizationState {
    size_t current = 0;                                                             // index into Languages()
    std::map<std::string, std::map<std::string, std::string, std::less<>>> tables;  // by code
    std::vector<Listener> listeners;
    int nextListenerId = 1;
};

LocalizationState& State() {
    static LocalizationState fallback;
    return WorldOwnedState<LocalizationState>::Of(fallback);
}

// Gives the index of the first match, for example 3 for the code "fr", or -1, which `Select` turns
// into a false result.
template <class Match>
int FindLanguage(Match match) {
    const auto& languages = Localization::Languages();
    for (size_t i = 0; i < languages.size(); ++i)
        if (match(languages[i])) return static_cast<int>(i);
    return -1;
}

bool IsDead(const Listener& listener) {
    return listener.hasOwner && (!listener.owner || !listener.owner->alive);
}

void NotifyChanged() {
    LocalizationState& state = State();
    std::erase_if(state.listeners, IsDead);
    // A listener added during the round waits for the next change, while one removed during it is
    // still called unless its owner has died.
    const std::vector<Listener> snapshot = state.listeners;  // a listener may add or remove listeners
    for (const Listener& listener : snapshot) {
        // Asked again because an earlier callback may have ended this owner; the snapshot shares
        // the token, so it sees that.
        if (IsDead(listener)) continue;
        try {
            listener.callback();
        } catch (const std::exception& e) {
            Log::Error(std::string("Localization: a language-change listener failed: ") + e.what());
        }
    }
}

bool Select(int index) {
    if (index < 0) return false;
    LocalizationState& state = State();
    const bool changed = static_cast<size_t>(index) != state.current;
    // Set before the code is read below, since `CurrentLanguageCode` looks it up through this
    // index.
    state.current = static_cast<size_t>(index);
    const std::string& code = Localization::CurrentLanguageCode();
    // Runs even when the language did not change: choosing "en" on a fresh state stores it if the
    // setting differs, but notifies nobody.
    if (Settings::GetString(Localization::kLanguageSettingKey) != code)
        Settings::SetString(Localization::kLanguageSettingKey, code);
    if (changed) NotifyChanged();
    return true;
}

using Table = std::map<std::string, std::string, std::less<>>;

// A table read straight from its text when it is a plain object of texts, as the game's are
// (engine/platform/PlainJsonScanner.h); anything else is refused and read as a document, which
// reports what is wrong with it.
class PlainTable : public nlohmann::json_sax<nlohmann::json> {
  public:
    // May be half filled when a scan is refused, so it is taken over only after a successful one.
    Table table;

    // One object, holding texts only.
    bool start_object(std::size_t) override {
        // A nested object arrives as a second start and is refused, as in {"a": {"b": "c"}}.
        if (started_) return false;
        started_ = true;
        return true;
    }
    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    // A repeated term keeps its last translation, as in the document.
    bool string(string_t& v) override {
        // Refuses a bare text at the top level, which has no key to be stored under.
        if (!started_) return false;
        table[std::move(key_)] = std::move(v);
        return true;
    }
    bool end_object() override { return true; }
    bool null() override { return false; }
    bool boolean(bool) override { return false; }
    bool number_integer(number_integer_t) override { return false; }
    bool number_unsigned(number_unsigned_t) override { return false; }
    bool number_float(number_float_t, const string_t&) override { return false; }
    bool binary(binary_t&) override { return false; }
    bool start_array(std::size_t) override { return false; }
    bool end_array() override { return false; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    bool started_ = false;
    std::string key_;
};

// On a false result `table` keeps what it held, because it is replaced or cleared only once the
// text has proved usable.
bool LoadTable(const std::string& path, Table& table) {
    std::optional<std::string> text = FileSystem::ReadAllText(path);
    if (!text) return false;
    if (PlainTable plain; PlainJsonScanner<PlainTable>::Scan(*text, plain)) {
        table = std::move(plain.table);
        return true;
    }
    JsonParseResult parsed = Json::Parse(*text);
    if (!parsed.ok() || !parsed.value->is_object()) {
        Log::Warning("Localization: '" + path + "' is not a JSON object of terms" +
                     (parsed.ok() ? std::string() : ": " + parsed.error));
        return false;
    }
    table.clear();
    // Bad entries are dropped one by one: {"A": "x", "B": 3} fails the plain scan, then loads here
    // with A kept and a warning for B.
    for (const auto& [term, translation] : parsed.value->items()) {
        if (translation.is_string())
            table[term] = translation.get<std::string>();
        else
            Log::Warning("Localization: '" + path + "': the translation of '" + term + "' is not text");
    }
    return true;
}

}  // namespace

// The position is what `LocalizationState::current` holds, so the first entry is the default
// language. The code serves as table key, file name and saved setting, so changing one orphans
// saved choices and files.
const std::vector<Localization::Language>& Localization::Languages() {
    static const std::vector<Language> languages{
        {"English", "en"},
        {"Chinese Simplified", "zh-CH"},
        {"Chinese Traditional", "zh-TW"},
        {"French", "fr"},
        {"German", "de"},
        {"Italian", "it"},
        {"Japanese", "ja"},
        {"Portuguese (Portugal)", "pt-PT"},
        {"Russian", "ru"},
        {"Spanish", "es"},
    };
    return languages;
}

int Localization::LoadTables(const std::string& folder) {
    int loaded = 0;
    for (const Language& language : Languages()) {
        const std::string path = folder + "/" + language.code + ".json";
        if (!FileSystem::Exists(path)) {
            Log::Warning("Localization: no table for " + language.name + " at '" + path + "'");
            continue;
        }
        // The lookup creates an empty table even if loading then fails; terms in it simply come
        // back untranslated. A table loaded earlier survives a failed reload.
        if (LoadTable(path, State().tables[language.code])) ++loaded;
    }
    return loaded;
}

// Replaces the whole table rather than merging into it; if a term is repeated, the last text wins.
void Localization::SetTable(const std::string& code,
                            std::vector<std::pair<std::string, std::string>> entries) {
    auto& table = State().tables[code];
    table.clear();
    for (auto& [term, text] : entries) table[std::move(term)] = std::move(text);
}

const std::string& Localization::CurrentLanguage() {
    return Languages()[State().current].name;
}
const std::string& Localization::CurrentLanguageCode() {
    return Languages()[State().current].code;
}

bool Localization::SetLanguage(const std::string& name) {
    if (Select(FindLanguage([&](const Language& l) { return l.name == name; }))) return true;
    Log::Warning("Localization: unknown language '" + name + "'");
    return false;
}

bool Localization::SetLanguageCode(const std::string& code) {
    if (Select(FindLanguage([&](const Language& l) { return l.code == code; }))) return true;
    Log::Warning("Localization: unknown language code '" + code + "'");
    return false;
}

// With nothing saved the current language stays, and an unknown saved code only logs a warning. A
// code that differs from the current one runs the listeners.
void Localization::RestoreSavedLanguage() {
    const std::string saved = Settings::GetString(kLanguageSettingKey);
    if (!saved.empty()) SetLanguageCode(saved);
}

std::string Localization::Translate(const std::string& term) {
    const LocalizationState& state = State();
    auto table = state.tables.find(CurrentLanguageCode());
    if (table == state.tables.end()) return term;
    auto entry = table->second.find(term);
    // An empty translation counts as missing: with "Play" as "Jouer" and "Quit" as "", the results
    // are "Jouer" and "Quit".
    return entry == table->second.end() || entry->second.empty() ? term : entry->second;
}

// Uses the same rule as `Translate`, so it tells a real translation that equals its term from the
// fallback.
bool Localization::HasTranslation(const std::string& term) {
    const LocalizationState& state = State();
    auto table = state.tables.find(CurrentLanguageCode());
    if (table == state.tables.end()) return false;
    auto entry = table->second.find(term);
    return entry != table->second.end() && !entry->second.empty();
}

int Localization::AddLanguageChanged(std::function<void()> listener, std::shared_ptr<LifeToken> owner) {
    LocalizationState& state = State();
    const int id = state.nextListenerId++;
    // Read before `owner` is moved from on the next line.
    const bool hasOwner = owner != nullptr;
    state.listeners.push_back(Listener{id, std::move(listener), std::move(owner), hasOwner});
    return id;
}

void Localization::RemoveLanguageChanged(int id) {
    std::erase_if(State().listeners, [id](const Listener& l) { return l.id == id; });
}

// Includes listeners whose owner has died, since they are swept out only at the next language
// change.
std::size_t Localization::ListenerCount() {
    return State().listeners.size();
}

// Drops listeners without calling them and restarts ids at 1, so ids handed out earlier must not
// be used afterwards. The saved language setting is left as it is.
void Localization::Reset() {
    State() = LocalizationState{};
}

}  // namespace engine
