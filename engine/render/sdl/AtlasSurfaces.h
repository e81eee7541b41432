#pragma once
#include <SDL.h>

#include <string>

namespace engine {

// The pixels of the atlases Resources indexed, read from their files when a
// renderer first uploads them and released once every renderer has its
// textures. Sprites never need them; only the SDL renderers do.
class AtlasSurfaces {
  public:
    // Null (and logged) when the atlas does not exist or its file cannot be read.
    static SDL_Surface* Get(int atlas);
    // A new picture of the atlas at half its size, which the caller frees: read from the
    // file the build made when there is a sound one, else halved from the decoded image.
    static SDL_Surface* LoadHalf(int atlas);
    // Reads one image as the atlases are kept: 32-bit ARGB. Null (and logged) when it fails.
    static SDL_Surface* Load(const std::string& file);
    // Keeps an already loaded picture for `atlas` (Resources reads a picture to learn its size).
    static void Adopt(int atlas, SDL_Surface* surface);
    static void Release(int atlas = -1);  // -1: all of them
    static void Clear();
};

}  // namespace engine
