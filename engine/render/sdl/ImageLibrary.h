#pragma once
#include <SDL_image.h>

#include <string>

namespace engine {

// The calls the renderer makes into SDL_image, with SDL_image's own signatures.
struct ImageApi {
    decltype(&::IMG_Load) Load;
    decltype(&::IMG_SavePNG) SavePNG;
};

// SDL_image is loaded at the first PNG read or written, not with the program: it brings the
// libraries of half a dozen image formats, and a start that reads the stored atlas pictures
// and takes no screenshot needs none of them.
class ImageLibrary {
  public:
    // The loaded calls; null (with `why` set) when the library or one of its calls is missing.
    static const ImageApi* Load(std::string& why);
};

}  // namespace engine
