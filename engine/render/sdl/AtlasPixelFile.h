#pragma once
#include <SDL.h>

#include <string>

namespace engine {

// An atlas picture stored as it is uploaded: a small header and 32-bit ARGB pixels, so
// loading it is one read instead of a PNG decode. The build writes one at the size a
// window showing at most one pixel per logical pixel draws, next to each atlas image.
//
// Layout: "MDPX", then width and height as 32-bit little-endian numbers, then width x height
// pixels, each a 32-bit little-endian ARGB value, rows top to bottom.
class AtlasPixelFile {
  public:
    // The file that holds the half-size picture of the atlas image `imageFile`.
    static std::string HalfSizeFor(const std::string& imageFile);
    // Null when the file is missing; null and logged when it is not a picture of
    // exactly `width` x `height` (a stale or damaged file).
    static SDL_Surface* Read(const std::string& file, int width, int height);
    // False (and logged) when the file cannot be written.
    static bool Write(const std::string& file, SDL_Surface* surface);
    // The picture at half the size in each direction, each pixel the average of a 2x2 block.
    static SDL_Surface* Halve(SDL_Surface* surface);

  private:
    static SDL_Surface* ReadPixels(SDL_RWops* in, const std::string& file, int width, int height);
};

}  // namespace engine
