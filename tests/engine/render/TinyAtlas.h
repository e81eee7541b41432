#pragma once
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/core/Math.h"
#include "tests/support/TempFolder.h"

namespace testing_support {

// A throwaway art folder: one atlas with solid-coloured sprites, so render
// tests need no generated art. Each sprite is 20x20 atlas pixels at 20 pixels
// per unit: one world unit, 100 logical pixels with the default camera.
class TinyAtlas {
  public:
    static constexpr int kSpritePixels = 20;

    TinyAtlas() {
        WriteImage();
        WriteIndex();
    }
    TinyAtlas(const TinyAtlas&) = delete;
    TinyAtlas& operator=(const TinyAtlas&) = delete;

    std::string dir() const { return dir_.str(); }

    // Colours of the sprites "test/red", "test/green", "test/blue" and "other/white".
    static constexpr Uint32 kColours[4] = {0xff0000, 0x00ff00, 0x0000ff, 0xffffff};

  private:
    void WriteImage() {
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormat(0, kSpritePixels * 4, kSpritePixels, 32, SDL_PIXELFORMAT_RGBA32);
        for (int i = 0; i < 4; ++i) {
            SDL_Rect r{i * kSpritePixels, 0, kSpritePixels, kSpritePixels};
            Uint32 c = kColours[i];
            SDL_FillRect(s, &r, SDL_MapRGBA(s->format, (c >> 16) & 0xff, (c >> 8) & 0xff, c & 0xff, 255));
        }
        IMG_SavePNG(s, (dir_ / "atlas0.png").string().c_str());
        SDL_FreeSurface(s);
    }
    void WriteIndex() {
        const char* names[4] = {"test/red", "test/green", "test/blue", "other/white"};
        std::string json = R"({"atlases":[{"image":"atlas0.png","sprites":[)";
        for (int i = 0; i < 4; ++i) {
            if (i) json += ",";
            json += R"({"name":")" + std::string(names[i]) + R"(","x":)" + std::to_string(i * kSpritePixels) +
                    R"(,"y":0,"w":20,"h":20,"pivotX":0.5,"pivotY":0.5,"ppu":20,"border":[5,5,5,5]})";
        }
        json += "]}]}";
        std::ofstream(dir_ / "atlas.json") << json;
    }

    TempFolder dir_;
};

// Reads one pixel of a surface as 0xRRGGBB.
inline Uint32 PixelAt(SDL_Surface* s, int x, int y) {
    SDL_LockSurface(s);
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    Uint32 raw = 0;
    switch (s->format->BytesPerPixel) {
        case 1:
            raw = *p;
            break;
        case 2:
            raw = *reinterpret_cast<const Uint16*>(p);
            break;
        case 3:
            raw = SDL_BYTEORDER == SDL_BIG_ENDIAN ? (p[0] << 16 | p[1] << 8 | p[2])
                                                  : (p[0] | p[1] << 8 | p[2] << 16);
            break;
        default:
            raw = *reinterpret_cast<const Uint32*>(p);
            break;
    }
    SDL_UnlockSurface(s);
    Uint8 r, g, b;
    SDL_GetRGB(raw, s->format, &r, &g, &b);
    return (Uint32(r) << 16) | (Uint32(g) << 8) | b;
}

}  // namespace testing_support
