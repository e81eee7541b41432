/*
 * Loads the first level with the real translation tables and checks that captions change with the
 * language and that no table lacks a term. Localization is reached through static calls, so the
 * fixture resets it before and after each test. One test switches language on a running scene,
 * while the other gathers the terms from the scene's labels and looks them up in the JSON files
 * directly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/localisation/Localization.h"
#include "engine/render/Resources.h"
#include "engine/ui/Text.h"
#include "game/scenes/LevelSceneBuilder.h"

namespace {

// SetUp expects as many tables as there are codes here, so a new language changes both places.
const std::vector<std::string> kLanguageCodes = {"en", "zh-CH", "zh-TW", "fr", "de",
                                                 "it", "ja",    "pt-PT", "ru", "es"};

std::string TablePath(const std::string& code) {
    return MD_SOURCE_DIR "/assets/localization/" + code + ".json";
}

}  // namespace

// The first level as the game builds it, with the real translation tables.
class LocalisedCaptions : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Localization::Reset();
        // The tables are in place before the scene is built.
        ASSERT_EQ(engine::Localization::LoadTables(MD_SOURCE_DIR "/assets/localization"), 10);
        engine::Resources::Clear();
        engine::Resources::SetAssetRoots({MD_BINARY_DIR "/generated", MD_SOURCE_DIR "/assets"});
        ASSERT_TRUE(engine::Resources::LoadAtlases(MD_BINARY_DIR "/generated/art"));
        world.time().targetFrameRate = 30;
        LevelSceneBuilder::Register(world);
        ASSERT_TRUE(world.scenes().LoadSceneImmediate(LevelSceneBuilder::kMainScene));
        backend.StepFrames(10);
    }
    void TearDown() override { engine::Localization::Reset(); }

    // Inactive objects are searched too, since a caption may sit on a closed popup. Null means
    // either no such object or no Text on it.
    engine::Text* Label(const std::string& objectName) {
        engine::GameObject* go = world.FindIncludingInactive(objectName);
        return go ? go->GetComponent<engine::Text>() : nullptr;
    }

    // The backend is built on the world, so the world must be declared first; it is then also
    // destroyed last.
    engine::World world;
    engine::HeadlessBackend backend{world};
};

TEST_F(LocalisedCaptions, CaptionsFollowTheLanguageLive) {
    engine::Text* buy = Label("BuyCaption");
    engine::Text* unlocked = Label("Level2");
    ASSERT_NE(buy, nullptr);
    ASSERT_NE(unlocked, nullptr);
    EXPECT_EQ(buy->shownText(), "BUY");
    EXPECT_EQ(unlocked->shownText(), "Level 2 unlocked");

    // No frame is stepped after the switch, so shownText must follow the language at once.
    ASSERT_TRUE(engine::Localization::SetLanguageCode("de"));
    EXPECT_EQ(buy->shownText(), "KAUFEN");
    EXPECT_EQ(unlocked->shownText(), "Level 2 freigeschaltet");

    ASSERT_TRUE(engine::Localization::SetLanguageCode("en"));
    EXPECT_EQ(buy->shownText(), "BUY");
    EXPECT_EQ(unlocked->shownText(), "Level 2 unlocked");
}

TEST_F(LocalisedCaptions, EveryLocalisedTermIsInAllTenTables) {
    std::vector<std::string> terms;
    // For a localised label, text holds the lookup key, whatever language is shown.
    for (engine::Text* label : world.FindObjectsOfType<engine::Text>(true))
        if (label->localise) terms.push_back(label->text);
    // Guards against an empty or tiny list, with which the loop below would pass without checking
    // much.
    ASSERT_GT(terms.size(), 15u);
    for (const std::string& code : kLanguageCodes) {
        std::ifstream file(TablePath(code));
        ASSERT_TRUE(file) << code;
        // With exceptions turned off, malformed JSON gives a discarded value, which fails the
        // is_object check and names the language.
        const nlohmann::json table = nlohmann::json::parse(file, nullptr, false);
        ASSERT_TRUE(table.is_object()) << code;
        for (const std::string& term : terms) {
            auto entry = table.find(term);
            ASSERT_NE(entry, table.end()) << "'" << term << "' missing from " << code;
            EXPECT_FALSE(entry->get<std::string>().empty()) << "'" << term << "' empty in " << code;
        }
    }
}
