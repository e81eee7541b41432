#include "engine/render/sdl/AtlasPixelFile.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Resources.h"
#include "engine/render/sdl/AtlasSurfaces.h"
#include "engine/render/sdl/HalfAtlasPrefetch.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

constexpr int kWidth = 10, kHeight = 6;

std::vector<Uint32> PixelsOf(SDL_Surface* s) {
    std::vector<Uint32> out;
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        out.insert(out.end(), row, row + s->w);
    }
    return out;
}

// A one-atlas art folder whose picture is noise with every alpha, so halving it averages
// unlike neighbours and any difference in how that is done shows.
class BakedAtlas : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        std::mt19937 random(7);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = random();
        IMG_SavePNG(s, image().c_str());
        SDL_FreeSurface(s);
        std::ofstream(dir_ / "atlas.json") << R"({"atlases":[{"image":"atlas0.png","width":10,"height":6,)"
                                           << R"("sprites":[{"name":"a/noise","x":0,"y":0,"w":10,"h":6}]}]})";
        ASSERT_TRUE(Resources::LoadAtlases(dir_.str()));
    }
    void TearDown() override { Resources::Clear(); }
    std::string image() const { return (dir_ / "atlas0.png").string(); }
    std::string baked() const { return AtlasPixelFile::HalfSizeFor(image()); }

    // The half-size picture as the engine makes it when nothing was stored.
    std::vector<Uint32> HalvedFromTheImage() {
        SDL_Surface* half = AtlasPixelFile::Halve(AtlasSurfaces::Get(0));
        std::vector<Uint32> pixels = PixelsOf(half);
        SDL_FreeSurface(half);
        return pixels;
    }
    void Bake() {
        SDL_Surface* half = AtlasPixelFile::Halve(AtlasSurfaces::Get(0));
        ASSERT_TRUE(AtlasPixelFile::Write(baked(), half));
        SDL_FreeSurface(half);
        AtlasSurfaces::Release();
    }

    TempFolder dir_;
};

}  // namespace

TEST_F(BakedAtlas, TheStoredPictureIsExactlyWhatHalvingTheImageGives) {
    const std::vector<Uint32> expected = HalvedFromTheImage();
    ASSERT_EQ(expected.size(), size_t(5 * 3));
    Bake();
    EXPECT_EQ(std::filesystem::file_size(baked()), 12u + 5 * 3 * 4);
    LogCapture log;
    SDL_Surface* half = AtlasSurfaces::LoadHalf(0);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->format->format, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_EQ(PixelsOf(half), expected);
    SDL_FreeSurface(half);
    EXPECT_TRUE(log.Lines().empty());
}

// A stored picture that does not fit the index (art drawn again, a file cut short, another
// file under its name) is never drawn: one warning, and the image is halved as before.
TEST_F(BakedAtlas, AStoredPictureThatDoesNotFitFallsBackToTheImage) {
    const std::vector<Uint32> expected = HalvedFromTheImage();
    Bake();
    std::string good = TempFolder::Read(baked());
    struct Case {
        const char* what;
        std::string content;
    };
    std::string otherSize = good;
    otherSize[4] = 4;  // 4 wide instead of 5
    const Case cases[] = {{"cut short", good.substr(0, good.size() - 1)},
                          {"another size", otherSize},
                          {"not a picture", "PNG? no"}};
    for (const Case& c : cases) {
        TempFolder::Write(baked(), c.content);
        LogCapture log;
        SDL_Surface* half = AtlasSurfaces::LoadHalf(0);
        ASSERT_NE(half, nullptr) << c.what;
        EXPECT_EQ(PixelsOf(half), expected) << c.what;
        SDL_FreeSurface(half);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "decoding the image instead")) << c.what;
        AtlasSurfaces::Release();
    }
}

TEST_F(BakedAtlas, NoStoredPictureHalvesTheImageQuietly) {
    LogCapture log;
    SDL_Surface* half = AtlasSurfaces::LoadHalf(0);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->w, 5);
    EXPECT_EQ(half->h, 3);
    SDL_FreeSurface(half);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(AtlasSurfaces::LoadHalf(1), nullptr);  // no such atlas
}

// Read ahead on the worker, the picture is the same one, handed over once; the repeated and the
// unknown atlases in the request are passed over.
TEST_F(BakedAtlas, APictureReadAheadIsTheStoredOneAndIsHandedOverOnce) {
    const std::vector<Uint32> expected = HalvedFromTheImage();
    Bake();
    LogCapture log;
    HalfAtlasPrefetch::Start({0, 0, 7, -1});
    SDL_Surface* half = AtlasSurfaces::LoadHalf(0);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(PixelsOf(half), expected);
    SDL_FreeSurface(half);
    SDL_Surface* again = nullptr;
    EXPECT_EQ(HalfAtlasPrefetch::Take(0, again), HalfAtlasPrefetch::Result::NotAsked);
    EXPECT_EQ(HalfAtlasPrefetch::Take(7, again), HalfAtlasPrefetch::Result::NotAsked);
    EXPECT_TRUE(log.Lines().empty());
}

// A damaged stored picture read ahead is reported by the worker and halved from the image on
// the main thread, without a second read or a second warning.
TEST_F(BakedAtlas, ADamagedPictureReadAheadFallsBackToTheImageWithOneWarning) {
    const std::vector<Uint32> expected = HalvedFromTheImage();
    Bake();
    TempFolder::Write(baked(), TempFolder::Read(baked()).substr(1));
    LogCapture log;
    HalfAtlasPrefetch::Start({0});
    SDL_Surface* half = AtlasSurfaces::LoadHalf(0);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(PixelsOf(half), expected);
    SDL_FreeSurface(half);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "decoding the image instead"));
}

// A picture read ahead and never asked for (the window drew at full size, the atlases were
// reloaded) goes with the atlases: nothing is handed over afterwards, and nothing leaks.
TEST_F(BakedAtlas, APictureReadAheadAndNotTakenGoesWithTheAtlases) {
    Bake();
    HalfAtlasPrefetch::Start({0});
    Resources::Clear();
    SDL_Surface* surface = nullptr;
    EXPECT_EQ(HalfAtlasPrefetch::Take(0, surface), HalfAtlasPrefetch::Result::NotAsked);
    EXPECT_EQ(surface, nullptr);
}

// The file is little-endian ARGB whatever the machine, so one build's files fit every device.
TEST(AtlasPixelFile, WritesLittleEndianArgbAfterItsHeader) {
    TempFolder dir;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    static_cast<Uint32*>(s->pixels)[0] = 0x80112233;
    static_cast<Uint32*>(s->pixels)[1] = 0xff445566;
    const std::string file = (dir / "p.pixels").string();
    ASSERT_TRUE(AtlasPixelFile::Write(file, s));
    const std::string bytes = TempFolder::Read(file);
    const unsigned char expected[] = {'M', 'D', 'P',  'X',  2,    0,    0,    0,    1,    0,
                                      0,   0,   0x33, 0x22, 0x11, 0x80, 0x66, 0x55, 0x44, 0xff};
    ASSERT_EQ(bytes.size(), sizeof expected);
    EXPECT_EQ(std::memcmp(bytes.data(), expected, sizeof expected), 0);
    LogCapture log;
    EXPECT_FALSE(AtlasPixelFile::Write((dir / "absent" / "p.pixels").string(), s));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot write"));
    SDL_FreeSurface(s);
}
