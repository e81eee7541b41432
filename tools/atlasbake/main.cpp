// Writes, next to every atlas image the index lists, its half-size picture in the form the
// game reads without a PNG decode. The halving is the engine's own, so a window drawing from
// these files shows exactly what it showed when it halved the decoded image itself.
//
//   md_atlasbake ART_DIR
#include <cstdio>
#include <string>

#include "engine/render/Resources.h"
#include "engine/render/sdl/AtlasPixelFile.h"
#include "engine/render/sdl/AtlasSurfaces.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: md_atlasbake ART_DIR\n");
        return 2;
    }
    using namespace engine;
    if (!Resources::LoadAtlases(argv[1])) return 1;
    for (int atlas = 0; atlas < Resources::atlasCount(); ++atlas) {
        SDL_Surface* half = AtlasPixelFile::Halve(AtlasSurfaces::Get(atlas));
        const std::string file = AtlasPixelFile::HalfSizeFor(Resources::AtlasFile(atlas));
        const bool written = half && AtlasPixelFile::Write(file, half);
        SDL_FreeSurface(half);
        AtlasSurfaces::Release(atlas);
        if (!written) return 1;
    }
    return 0;
}
