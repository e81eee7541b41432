/*
 * Checks how art is loaded and looked up, against a throwaway atlas folder. The tests load the
 * good atlas or a deliberately damaged one, then query sprites by name and read the captured log.
 * Resources keeps its sprites and asset roots in static state, so teardown clears the sprites and
 * the test that changes the roots puts them back itself.
 */
#include "engine/render/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/TinyAtlas.h"
#include "engine/render/sdl/AtlasSurfaces.h"

using namespace engine;
using testing_support::TinyAtlas;

namespace {

// Counts lines where Contains would just tell that one exists, which is what a "warns once" check
// needs.
int CountLines(const LogCapture& log, LogLevel level, std::string_view fragment) {
    int n = 0;
    for (const LogLine& l : log.Lines())
        if (l.level == level && l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

class ResourcesTest : public ::testing::Test {
  protected:
    void TearDown() override { Resources::Clear(); }
    TinyAtlas atlas;
};

}  // namespace

TEST_F(ResourcesTest, LoadsSpritesWithTheirPlaceInTheAtlas) {
    ASSERT_TRUE(Resources::LoadAtlases(atlas.dir()));
    const Sprite& blue = Resources::GetSprite("test/blue");
    ASSERT_TRUE(blue.valid());
    // Blue is the third sprite in a row of 20 pixel squares, so it starts at 2 * 20 = 40. The
    // whole image is 4 * 20 = 80 wide.
    EXPECT_EQ(blue.x, 40);
    EXPECT_EQ(blue.w, 20);
    EXPECT_FLOAT_EQ(blue.ppu, 20);
    EXPECT_FLOAT_EQ(blue.border[3], 5);
    EXPECT_EQ(blue.worldSize(), Vec2(1, 1));
    ASSERT_EQ(Resources::atlasCount(), 1);
    EXPECT_EQ(AtlasSurfaces::Get(0)->w, 80);
}

TEST_F(ResourcesTest, MissingSpriteIsInvalidAndWarnsOnce) {
    ASSERT_TRUE(Resources::LoadAtlases(atlas.dir()));
    LogCapture log;
    EXPECT_FALSE(Resources::GetSprite("dragons/board_99").valid());
    EXPECT_FALSE(Resources::GetSprite("dragons/board_99").valid());
    EXPECT_FALSE(Resources::HasSprite("dragons/board_99"));
    // Counted after both lookups and the HasSprite call, so a warning from any of the three would
    // show.
    EXPECT_EQ(CountLines(log, LogLevel::Warning, "dragons/board_99"), 1);
}

TEST_F(ResourcesTest, LoadAllTakesOnlyTheFolderSortedByName) {
    ASSERT_TRUE(Resources::LoadAtlases(atlas.dir()));
    auto sprites = Resources::LoadAll("test");
    ASSERT_EQ(sprites.size(), 3u);
    // The atlas index lists red, green, blue, so this order can come from sorting alone.
    EXPECT_EQ(sprites[0]->name, "test/blue");
    EXPECT_EQ(sprites[1]->name, "test/green");
    EXPECT_EQ(sprites[2]->name, "test/red");
    // "tes" is a prefix of the folder's name but not the folder, and must match nothing.
    EXPECT_TRUE(Resources::LoadAll("tes").empty());
}

TEST_F(ResourcesTest, BrokenArtLogsAnErrorAndLeavesSpritesInvalid) {
    struct Case {
        const char* what;
        std::string index;  // empty: no atlas.json at all
    };
    const Case cases[] = {
        {"missing folder", ""},
        {"bad json", "{\"atlases\": [ {\"image\": "},
        {"missing image", R"({"atlases":[{"image":"nope.png","sprites":[]}]})"},
        {"missing field", R"({"atlases":[{"image":"atlas0.png","sprites":[{"name":"a"}]}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Good art is loaded before each broken case, so the checks at the end also prove that a
        // failed load drops the sprites held before.
        ASSERT_TRUE(Resources::LoadAtlases(atlas.dir()));
        std::filesystem::path dir = std::filesystem::path(atlas.dir()) / "broken";
        // Removes the previous case's folder; copy_file below would throw on an image that already
        // exists.
        std::filesystem::remove_all(dir);
        if (!c.index.empty()) {
            std::filesystem::create_directories(dir);
            std::filesystem::copy_file(std::filesystem::path(atlas.dir()) / "atlas0.png", dir / "atlas0.png");
            // The temporary stream is closed at the end of this statement, so the index is
            // complete on disk before it is loaded.
            std::ofstream(dir / "atlas.json") << c.index;
        }
        LogCapture log;
        EXPECT_FALSE(Resources::LoadAtlases(dir.string()));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Resources"));
        EXPECT_FALSE(Resources::GetSprite("test/red").valid());
        EXPECT_EQ(Resources::atlasCount(), 0);
    }
}

TEST_F(ResourcesTest, SpriteOutsideItsImageIsSkipped) {
    // Replaces the index of the good atlas. The sprite spans x 70 to 90 in an image 80 wide; it
    // alone is dropped and the load as a whole still succeeds.
    std::filesystem::path dir = std::filesystem::path(atlas.dir());
    std::ofstream(dir / "atlas.json")
        << R"({"atlases":[{"image":"atlas0.png","sprites":[{"name":"a","x":70,"y":0,"w":20,"h":20}]}]})";
    LogCapture log;
    EXPECT_TRUE(Resources::LoadAtlases(dir.string()));
    EXPECT_FALSE(Resources::HasSprite("a"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "outside"));
}

TEST_F(ResourcesTest, FindAssetSearchesRootsInOrder) {
    std::filesystem::path a = std::filesystem::path(atlas.dir()) / "a",
                          b = std::filesystem::path(atlas.dir()) / "b";
    std::filesystem::create_directories(a);
    std::filesystem::create_directories(b / "levels");
    std::ofstream(b / "levels" / "Main.json") << "{}";
    std::vector<std::string> saved = Resources::AssetRoots();
    Resources::SetAssetRoots({a.string(), b.string()});
    // Root a has no such file, so the search goes on to root b.
    EXPECT_EQ(Resources::FindAsset("levels/Main.json"), (b / "levels" / "Main.json").string());
    EXPECT_EQ(Resources::FindAsset("levels/None.json"), "");
    // Neither root holds an atlas.json at this point.
    EXPECT_FALSE(Resources::LoadAtlasesFromRoots());
    Resources::SetAssetRoots({a.string(), atlas.dir()});
    EXPECT_TRUE(Resources::LoadAtlasesFromRoots());
    EXPECT_TRUE(Resources::HasSprite("test/red"));
    // The checks above are EXPECTs, which do not leave the test when they fail, so this restore is
    // still reached.
    Resources::SetAssetRoots(saved);
}
