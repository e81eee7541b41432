#include "engine/render/sdl/PngFile.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

// Every pixel as 0xRRGGBBAA, whatever the picture's format.
std::vector<Uint32> Rgba(SDL_Surface* s) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA8888, 0);
    std::vector<Uint32> out;
    for (int y = 0; y < c->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(c->pixels) + y * c->pitch);
        out.insert(out.end(), row, row + c->w);
    }
    SDL_FreeSurface(c);
    return out;
}

SDL_Surface* Noise(Uint32 format, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    std::mt19937 random(3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            // Runs of one colour beside noise, so that every filter has rows it suits.
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = x < w / 3 ? 0xFF336699u : random();
    return s;
}

}  // namespace

// What the game writes reads back, through SDL_image, as the pixels it was given.
TEST(PngFile, WritesThePixelsItIsGiven) {
    TempFolder dir;
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        SDL_Surface* picture = Noise(format, 37, 23);
        const std::string path = (dir / "shot.png").string();
        std::string why;
        ASSERT_TRUE(PngFile::Write(picture, path, why)) << why;
        SDL_Surface* back = IMG_Load(path.c_str());
        ASSERT_NE(back, nullptr) << IMG_GetError();
        EXPECT_EQ(back->w, 37);
        EXPECT_EQ(back->h, 23);
        // A picture with alpha keeps it; one without is written without.
        EXPECT_EQ(back->format->Amask != 0, picture->format->Amask != 0);
        EXPECT_EQ(Rgba(back), Rgba(picture));
        SDL_FreeSurface(back);
        SDL_FreeSurface(picture);
    }
}

TEST(PngFile, SaysWhyWhenTheFileCannotBeWritten) {
    SDL_Surface* picture = Noise(SDL_PIXELFORMAT_ARGB8888, 4, 4);
    std::string why;
    EXPECT_FALSE(PngFile::Write(picture, "/no/such/folder/shot.png", why));
    EXPECT_FALSE(why.empty());
    SDL_FreeSurface(picture);
}
