#pragma once
#include <SDL_image.h>

#include <string>

namespace engine {

// The call the renderer makes into SDL_image, with SDL_image's own signature.
struct ImageApi {
    decltype(&::IMG_Load) Load;
};

// SDL_image is loaded at the first PNG read, not with the program: it brings the libraries of
// half a dozen image formats, and a run that reads the stored atlas pictures needs none of them.
// Screenshots are written without it (engine/render/sdl/PngFile.h).
class ImageLibrary {
  public:
    // The loaded calls; null (with `why` set) when the library or one of its calls is missing.
    static const ImageApi* Load(std::string& why);
};

}  // namespace engine
