/*
 * Checks language selection, term lookup, table loading, change listeners and the stored language
 * choice. Localization is static state shared by the whole process, so the fixture resets it
 * around each test and gives the settings a fresh folder. A lookup goes from the term to the
 * current language's table and falls back to the term itself when there is no usable translation.
 * Some tests read the shipped tables, others write their own or set one in memory.
 */
#include "engine/localisation/Localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Json.h"
#include "engine/platform/Settings.h"
#include "tests/support/FreshDataFolder.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

const std::string kTables = std::string(MD_SOURCE_DIR) + "/assets/localization";

// The data folder is a member, so it exists before SetUp and outlives TearDown; both resets
// therefore run while the temporary settings are in place.
class LocalizationTest : public ::testing::Test {
  protected:
    void SetUp() override { Localization::Reset(); }
    void TearDown() override { Localization::Reset(); }
    FreshDataFolder data;  // the chosen language is stored in the settings
};

// An empty component whose only use is to own a listener through its Token.
class Label : public Component {};

}  // namespace

TEST_F(LocalizationTest, StartsInEnglishAndUntranslatedTermsShowAsWritten) {
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_EQ(Localization::CurrentLanguageCode(), "en");
    EXPECT_EQ(Localization::Translate("No more space"), "No more space");
    Localization::LoadTables(kTables);
    ASSERT_TRUE(Localization::SetLanguageCode("de"));
    EXPECT_EQ(Localization::Translate("Some term nobody wrote"), "Some term nobody wrote");
    EXPECT_EQ(Localization::Translate(""), "");
}

TEST_F(LocalizationTest, NameAndCodeSelectTheSameLanguage) {
    struct Case {
        const char* name;
        const char* code;
    };
    for (Case c : {Case{"Chinese Simplified", "zh-CH"}, Case{"Portuguese (Portugal)", "pt-PT"},
                   Case{"Spanish", "es"}}) {
        ASSERT_TRUE(Localization::SetLanguage(c.name));
        EXPECT_EQ(Localization::CurrentLanguageCode(), c.code);
        // Going back to English in between makes the selection by code a real change; otherwise
        // the name check could pass on what SetLanguage left behind.
        ASSERT_TRUE(Localization::SetLanguageCode("en"));
        ASSERT_TRUE(Localization::SetLanguageCode(c.code));
        EXPECT_EQ(Localization::CurrentLanguage(), c.name);
    }
}

TEST_F(LocalizationTest, UnknownLanguageIsAWarningAndChangesNothing) {
    // Starts from French, not the default, so a failed call that fell back to English would be
    // noticed.
    Localization::SetLanguageCode("fr");
    LogCapture log;
    EXPECT_FALSE(Localization::SetLanguageCode("xx"));
    EXPECT_FALSE(Localization::SetLanguage("Klingon"));
    EXPECT_EQ(Localization::CurrentLanguageCode(), "fr");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "xx"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Klingon"));
}

TEST_F(LocalizationTest, ShippedTablesTranslateTheToasts) {
    LogCapture log;
    // The return value counts the tables that were loaded, here one for each of the ten languages.
    EXPECT_EQ(Localization::LoadTables(kTables), 10);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, ""));
    Localization::SetLanguageCode("zh-CH");
    EXPECT_EQ(Localization::Translate("Wait for the fish to finish"), "请等待鱼到达终点");
    Localization::SetLanguageCode("zh-TW");
    EXPECT_EQ(Localization::Translate("Can't sell your last Fish"), "不能賣掉妳最後的魚");
    Localization::SetLanguageCode("en");
    EXPECT_EQ(Localization::Translate("Sorry, Ad is not available"), "Sorry, Ad is not available");
}

// Every shipped table carries the same terms as the English one, and keeps the
// placeholders and the title|message split the game relies on.
TEST_F(LocalizationTest, ShippedTablesAgreeWithEnglish) {
    // Parses the file directly and not through Localization, so the fallback to the term cannot
    // hide a gap. A file that does not parse is reported as a failure and read as an empty object.
    auto read = [](const std::string& code) {
        std::ifstream in(kTables + "/" + code + ".json");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        JsonParseResult parsed = Json::Parse(text);
        EXPECT_TRUE(parsed.ok()) << code << ": " << parsed.error;
        return parsed.ok() ? *parsed.value : OrderedJson::object();
    };
    const OrderedJson english = read("en");
    // In the English table a term is its own text, which makes its keys the reference for the
    // other languages.
    for (const auto& [term, text] : english.items()) EXPECT_EQ(text, term);
    for (const Localization::Language& language : Localization::Languages()) {
        const OrderedJson table = read(language.code);
        for (const auto& [term, text] : english.items()) {
            // Must be an ASSERT: the lookup below works on a const table and needs the key to
            // exist.
            ASSERT_TRUE(table.contains(term)) << language.code << " lacks " << term;
            const std::string translation = table[term].get<std::string>();
            // Compares presence in both directions: a translation may neither lose "{0}" nor gain
            // one the term does not have.
            EXPECT_EQ(term.find("{0}") != std::string::npos, translation.find("{0}") != std::string::npos)
                << language.code << ": " << term;
            EXPECT_EQ(term.find('|') != std::string::npos, translation.find('|') != std::string::npos)
                << language.code << ": " << term;
        }
    }
}

TEST_F(LocalizationTest, BrokenOrMissingTableIsAWarning) {
    TempFolder folder;
    // This file is valid JSON, so it counts as the one loaded table, but its numeric "Count" entry
    // draws a warning. The French file does not parse and the remaining languages have no file.
    std::ofstream(folder / "en.json") << R"({"Later": "Later", "Count": 3})";
    std::ofstream(folder / "fr.json") << "{ broken";
    LogCapture log;
    EXPECT_EQ(Localization::LoadTables(folder.str()), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "fr.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Count"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "de.json"));
    // The French table was rejected, yet the language can still be chosen; its terms then show as
    // written.
    Localization::SetLanguageCode("fr");
    EXPECT_EQ(Localization::Translate("Later"), "Later");
}

TEST_F(LocalizationTest, SwitchingLiveTellsListenersOfLiveOwnersOnly) {
    Localization::SetTable("fr", {{"No more space", "Plus de place"}, {"Later", ""}});
    World world;
    GameObject* toast = world.Create("Toast");
    Label* live = toast->AddComponent<Label>();
    Label* doomed = world.Create("Doomed")->AddComponent<Label>();
    std::vector<std::string> heard;
    // The callback translates while it is being called and gets the French text, so the new
    // language must be in force before listeners are told.
    Localization::AddLanguageChanged(
        [&] { heard.push_back("live:" + Localization::Translate("No more space")); }, live->Token());
    Localization::AddLanguageChanged([&] { heard.push_back("doomed"); }, doomed->Token());
    world.Destroy(doomed->gameObject());
    // Destroy only takes effect during a step, so without this one the doomed label would still be
    // alive at the switch.
    world.Step(0.1f);

    Localization::SetLanguageCode("fr");
    Localization::SetLanguage("French");  // no change, no event
    EXPECT_EQ(heard, (std::vector<std::string>{"live:Plus de place"}));
    EXPECT_EQ(Localization::Translate("Later"), "Later");  // an empty translation falls back
}

TEST_F(LocalizationTest, RemovedListenerIsNotCalled) {
    int calls = 0;
    // There is no owner token here, so the returned id is the means of removing the listener. Only
    // the switch to Japanese is counted.
    int id = Localization::AddLanguageChanged([&] { ++calls; });
    Localization::SetLanguageCode("ja");
    Localization::RemoveLanguageChanged(id);
    Localization::SetLanguageCode("ru");
    EXPECT_EQ(calls, 1);
}

TEST_F(LocalizationTest, ChosenLanguageIsRememberedInTheStoredSettings) {
    Localization::SetLanguageCode("pt-PT");
    EXPECT_EQ(Settings::GetString(Localization::kLanguageSettingKey), "pt-PT");
    // Reset returns the running language to English but leaves the stored setting alone, which is
    // what RestoreSavedLanguage then reads.
    Localization::Reset();
    EXPECT_EQ(Localization::CurrentLanguageCode(), "en");
    Localization::RestoreSavedLanguage();
    EXPECT_EQ(Localization::CurrentLanguage(), "Portuguese (Portugal)");
}
