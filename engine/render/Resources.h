#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// Sprites by name from the texture atlases, and sound/data files by path.
// Asset roots are searched in order: generated art first, then assets/.
//
// The atlas index and asset roots belong to the current world (engine/core/WorldOwnedState.h),
// which starts from what was loaded before it; with no world a store outside any world is used.
// The atlas pixels are a cache of the process.
class Resources {
  public:
    // Loads the atlas index (atlas.json and its PNGs) from `artDir`. Returns false
    // (and logs why) when it is missing or unreadable; sprites then read as invalid.
    static bool LoadAtlases(const std::string& artDir);
    // Loads the atlases from the first asset root that has an "atlas.json".
    static bool LoadAtlasesFromRoots();
    static void SetAssetRoots(std::vector<std::string> roots);
    static const std::vector<std::string>& AssetRoots();
    // Full path of an asset file, or empty when no root has it.
    static std::string FindAsset(std::string_view relativePath);

    // A missing sprite logs a warning once and returns an invalid sprite. References and
    // pointers to sprites last until the atlases are loaded again or cleared.
    static const Sprite& GetSprite(std::string_view name);
    static bool HasSprite(std::string_view name);
    // Every sprite whose name starts with `path` + "/", sorted by name.
    static std::vector<const Sprite*> LoadAll(std::string_view path);

    struct AtlasSize {
        int width = 0;
        int height = 0;
    };

    static int atlasCount();
    // The atlas image's size in pixels, as the index gives it; zero for no such atlas.
    static AtlasSize AtlasSizeOf(int atlas);
    // The image file of an atlas, empty when there is no such atlas.
    static std::string AtlasFile(int atlas);
    // Frees the atlas pixels once every renderer that draws has its textures
    // (the window keeps them on the graphics side); sprites stay valid.
    static void ReleaseAtlasPixels(int atlas = -1);  // -1: all of them
    static void Clear();
    // Grows every time the atlases change, so texture caches know to upload again.
    static int generation();
};

}  // namespace engine
