/*
 * ReadPlainAtlasIndex either returns the atlases of an index in the plain form or returns nothing.
 * The tests compare its result with an nlohmann document of the same text, then check which
 * departures it tolerates and which it hands back. The last test goes through
 * Resources::LoadAtlases, where an index refused by the plain reading can still load by way of the
 * document.
 */
#include "engine/render/AtlasIndex.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/Resources.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

// A file that cannot be opened gives an empty string, which the caller asserts against before
// reading on.
std::string GeneratedIndex() {
    std::ifstream in(std::string(MD_BINARY_DIR) + "/generated/art/atlas.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// The build's own index is in the plain form, and reads as its document says.
TEST(AtlasIndex, ReadsTheBuildsIndexAsItsDocumentSays) {
    const std::string text = GeneratedIndex();
    ASSERT_FALSE(text.empty());
    auto plain = ReadPlainAtlasIndex(text);
    ASSERT_TRUE(plain);
    const nlohmann::json doc = nlohmann::json::parse(text);
    // The sizes are asserted, not just expected, because the loops index both sides by the same
    // position.
    ASSERT_EQ(plain->size(), doc.at("atlases").size());
    for (size_t a = 0; a < plain->size(); ++a) {
        const auto& atlas = doc.at("atlases")[a];
        EXPECT_EQ((*plain)[a].image, atlas.at("image").get<std::string>());
        EXPECT_EQ((*plain)[a].width, atlas.value("width", 0));
        ASSERT_EQ((*plain)[a].sprites.size(), atlas.at("sprites").size());
        for (size_t i = 0; i < (*plain)[a].sprites.size(); ++i) {
            const Sprite& s = (*plain)[a].sprites[i];
            // at() throws on a missing key, so name, x and h are required here, while value()
            // supplies the default for an absent pivotX or ppu. Floats are compared exactly, so
            // both readings must round alike.
            const auto& j = atlas.at("sprites")[i];
            EXPECT_EQ(s.name, j.at("name").get<std::string>());
            EXPECT_EQ(s.x, j.at("x").get<int>());
            EXPECT_EQ(s.h, j.at("h").get<int>());
            EXPECT_EQ(s.pivot.x, j.value("pivotX", 0.5f));
            EXPECT_EQ(s.ppu, j.value("ppu", 100.0f));
        }
    }
}

TEST(AtlasIndex, ReadsDefaultsBordersAndPassesOverUnknownKeys) {
    // The three literals join into one document. Unknown keys sit at each level, "note" at the
    // top, "extra" in the atlas and "more" in a sprite, and nested values must be skipped whole.
    auto plain = ReadPlainAtlasIndex(
        R"({"note":{"a":[1,{"b":2}]},"atlases":[{"image":"a.png","extra":[1,2],"sprites":[)"
        R"({"name":"s","x":1,"y":2,"w":3,"h":4,"ppu":-1,"border":[1,2.5,3,4],"more":"x"},)"
        R"({"name":"t","x":0,"y":0,"w":1,"h":1,"border":[1,2,3]}]}]})");
    ASSERT_TRUE(plain);
    ASSERT_EQ(plain->size(), 1u);
    EXPECT_EQ((*plain)[0].width, 0);  // no size in the index: read from the picture
    const Sprite& s = (*plain)[0].sprites[0];
    EXPECT_EQ(s.pivot, Vec2(0.5f, 0.5f));
    EXPECT_EQ(s.ppu, 100.0f);  // not positive: the default
    EXPECT_EQ(s.border[1], 2.5f);
    EXPECT_EQ((*plain)[0].sprites[1].border[2], 0.0f);  // three numbers are no border
}

// Anything but the plain form is left to the document, which knows what to do with it.
TEST(AtlasIndex, LeavesAnythingElseToTheDocument) {
    // One departure per text. A repeated "x" is refused even though both values are 1, and a
    // border that is an object or holds text is refused, whereas the three-number border above is
    // merely ignored.
    for (
        const char* text :
        {R"({"atlases":[{"image":"a.png","sprites":[{"name":"s","x":1,"y":2,"w":3}]}]})",          // no h
         R"({"atlases":[{"image":"a.png","sprites":[{"name":"s","x":"1","y":2,"w":3,"h":4}]}]})",  // text
         R"({"atlases":[{"image":"a.png","sprites":[{"name":"s","x":1,"x":1,"y":2,"w":3,"h":4}]}]})",
         R"({"atlases":[{"image":"a.png","sprites":[{"name":"s","x":1,"y":2,"w":3,"h":4,"border":{}}]}]})",
         R"({"atlases":[{"image":"a.png","sprites":[{"name":"s","x":1,"y":2,"w":3,"h":4,"border":[1,2,3,"a"]}]}]})",
         R"({"atlases":[{"image":"a.png","sprites":[{"name":"s","x":true,"y":2,"w":3,"h":4}]}]})",
         R"({"atlases":[{"sprites":[]}]})", R"({"atlases":{}})", R"({"other":[]})", R"([])",
         R"({"atlases":[)", R"({"atlases":[{"image":"a.png","width":"2","sprites":[]}]})"}) {
        EXPECT_FALSE(ReadPlainAtlasIndex(text)) << text;
    }
}

// An index the plain reading leaves alone still loads, and one that is wrong still says why.
TEST(AtlasIndex, ResourcesReadTheOtherFormsAsBefore) {
    TempFolder dir;
    {
        // The unnamed stream is destroyed at the end of the statement, so the file is written and
        // closed before LoadAtlases reads it.
        std::ofstream(dir / "a.png") << "not read: the index gives the size";
        std::ofstream(dir / "atlas.json")
            << R"({"atlases":[{"image":"a.png","width":8,"height":8,"sprites":[)"
            << R"({"name":"s","x":1,"y":2,"w":3,"h":4,"border":{"left":1}}]}]})";
    }
    // The border is an object, which the plain reading refuses, so this load succeeds through the
    // document; "left" is not taken over and the border stays 0.
    ASSERT_TRUE(Resources::LoadAtlases(dir.str()));
    EXPECT_TRUE(Resources::GetSprite("s").valid());
    EXPECT_EQ(Resources::GetSprite("s").border[0], 0.0f);
    {
        // Opening the stream again empties the old index first. With "x" as text, both the plain
        // reading and the document reject it.
        std::ofstream(dir / "atlas.json")
            << R"({"atlases":[{"image":"a.png","width":8,"height":8,"sprites":[)"
            << R"({"name":"s","x":"1","y":2,"w":3,"h":4}]}]})";
    }
    LogCapture log;
    EXPECT_FALSE(Resources::LoadAtlases(dir.str()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad atlas index"));
    // Resources is reached through static calls, so sprite "s" would otherwise still be there for
    // later tests.
    Resources::Clear();
}
