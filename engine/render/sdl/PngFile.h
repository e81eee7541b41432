#pragma once
#include <SDL.h>

#include <string>

namespace engine {

// Writes a picture as PNG with zlib, which the game links anyway, so that a screenshot needs no
// image library: SDL_image brings the libraries of half a dozen formats (and a second C++ runtime
// with them), which a headless run loaded for its first screenshot only to write one PNG. The file
// holds the same pixels SDL_image wrote: eight-bit RGBA, or RGB for a picture without alpha.
class PngFile {
  public:
    // False (with `why` set) when the picture cannot be converted or the file cannot be written.
    static bool Write(SDL_Surface* surface, const std::string& path, std::string& why);
};

}  // namespace engine
