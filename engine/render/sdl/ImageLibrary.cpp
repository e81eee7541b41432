/*
 * Opens SDL_image on the first call and keeps the outcome, good or bad, for the rest of the
 * process.
 */
#include "engine/render/sdl/ImageLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace engine {

const ImageApi* ImageLibrary::Load(std::string& why) {
    static ImageApi api{};
    static std::string failure;
    static const bool loaded = [] {
        void* library = SharedLibrary::OpenFirst({"libSDL2_image-2.0.so.0", "libSDL2_image.so"}, failure);
        return library && SharedLibrary::Resolve(library, "IMG_Load", api.Load, failure);
    }();
    // Later calls get the reason from that one attempt too.
    why = failure;
    return loaded ? &api : nullptr;
}

}  // namespace engine
