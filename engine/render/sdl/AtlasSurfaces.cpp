/*
 * Keeps the decoded atlas pixels in one process-wide list indexed by atlas number. Full pictures
 * are decoded on first request and stay owned by the list until they are released, replaced or
 * cleared, while half-size ones are new surfaces handed to the caller. The half-size path tries
 * the cheapest source first: the worker's read, then the stored file, then halving the full
 * picture.
 */
#include "engine/render/sdl/AtlasSurfaces.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Resources.h"
#include "engine/render/sdl/AtlasPixelFile.h"
#include "engine/render/sdl/HalfAtlasPrefetch.h"
#include "engine/render/sdl/ImageLibrary.h"

namespace engine {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

std::vector<SurfacePtr>& Surfaces() {
    static std::vector<SurfacePtr> surfaces;  // null once released; reloaded from the atlas file on demand
    return surfaces;
}

}  // namespace

// Atlases are kept in one pixel format so every renderer uploads them the same way.
SDL_Surface* AtlasSurfaces::Load(const std::string& file) {
    std::string why;
    const ImageApi* image = ImageLibrary::Load(why);
    SDL_Surface* loaded = image ? image->Load(file.c_str()) : nullptr;
    if (!loaded) {
        Log::Error("Resources: cannot load atlas image '" + file + "': " + (image ? SDL_GetError() : why));
        return nullptr;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!converted) Log::Error("Resources: cannot convert atlas image '" + file + "': " + SDL_GetError());
    return converted;
}

SDL_Surface* AtlasSurfaces::Get(int atlas) {
    if (atlas < 0 || atlas >= Resources::atlasCount()) return nullptr;
    auto& surfaces = Surfaces();
    if (static_cast<int>(surfaces.size()) <= atlas) surfaces.resize(atlas + 1);
    // A failed load leaves the slot null, so the next call tries the file again.
    if (!surfaces[atlas]) surfaces[atlas].reset(Load(Resources::AtlasFile(atlas)));
    return surfaces[atlas].get();
}

SDL_Surface* AtlasSurfaces::LoadHalf(int atlas) {
    if (atlas < 0 || atlas >= Resources::atlasCount()) return nullptr;
    SDL_Surface* prefetched = nullptr;
    switch (HalfAtlasPrefetch::Take(atlas, prefetched)) {
        case HalfAtlasPrefetch::Result::Read:
            return prefetched;
        case HalfAtlasPrefetch::Result::Failed:  // the worker's read has said why
            // Reading the stored file again here would most likely repeat the failure and its
            // warning, so this goes straight to halving.
            return AtlasPixelFile::Halve(Get(atlas));
        case HalfAtlasPrefetch::Result::NotAsked:
            break;
    }
    Resources::AtlasSize size = Resources::AtlasSizeOf(atlas);
    std::string baked = AtlasPixelFile::HalfSizeFor(Resources::AtlasFile(atlas));
    if (SDL_Surface* half =
            AtlasPixelFile::Read(baked, std::max(1, size.width / 2), std::max(1, size.height / 2)))
        return half;
    return AtlasPixelFile::Halve(Get(atlas));
}

// Takes ownership and frees any picture already in the slot. `atlas` must not be negative, and it
// isn't checked against Resources' count.
void AtlasSurfaces::Adopt(int atlas, SDL_Surface* surface) {
    auto& surfaces = Surfaces();
    if (static_cast<int>(surfaces.size()) <= atlas) surfaces.resize(atlas + 1);
    surfaces[atlas].reset(surface);
}

void AtlasSurfaces::Release(int atlas) {
    auto& surfaces = Surfaces();
    for (int i = 0; i < static_cast<int>(surfaces.size()); ++i)
        if (atlas < 0 || atlas == i) surfaces[i].reset();
#ifdef __GLIBC__
    malloc_trim(0);  // the atlases are large; hand their pages back to the system
#endif
}

void AtlasSurfaces::Clear() {
    // A prefetch still running belongs to the old index, and its picture could otherwise be handed
    // out for a new atlas with the same number.
    HalfAtlasPrefetch::Cancel();
    Surfaces().clear();
}

}  // namespace engine
