/*
 * Loads an atlas index into a table of sprites by name and answers lookups from it. LoadAtlases
 * empties the old state, reads atlas.json by the plain reader or else as a JSON document, and both
 * ways feed AddAtlases, which checks and stores the sprites. The pixels live apart in
 * AtlasSurfaces, under the same atlas numbers. Sprite references and pointers given out point into
 * the table, so they last no longer than the next Clear or load.
 */
#include "engine/render/Resources.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/WorldOwnedState.h"
#include "engine/render/AtlasIndex.h"
#include "engine/render/sdl/AtlasSurfaces.h"

namespace engine {
namespace {

// atlasFiles and atlasSizes run in parallel, and a sprite's `atlas` is a position in both. The
// sprite map is ordered, which LoadAll relies on for its prefix search.
struct ResourceState {
    std::vector<std::string> roots;
    bool rootsSet = false;
    std::vector<std::filesystem::path> atlasFiles;
    std::vector<Resources::AtlasSize> atlasSizes;
    std::map<std::string, Sprite, std::less<>> sprites;
    std::set<std::string, std::less<>> warnedMissing;
    int generation = 0;
};

// The static is the fallback handed to WorldOwnedState, so the state returned may be another one;
// fetch it through here rather than keeping it.
ResourceState& State() {
    static ResourceState fallback;
    return WorldOwnedState<ResourceState>::Of(fallback);
}

// The order is the priority, since FindAsset takes the first root that holds the file. SDL may
// give no base path, which leaves just the root relative to the working directory.
std::vector<std::string> DefaultRoots() {
    std::vector<std::string> roots;
    if (char* base = SDL_GetBasePath()) {
        std::string b = base;
        SDL_free(base);
        roots.push_back(b + "generated/art");
        roots.push_back(b + "generated");
        roots.push_back(b + "assets");
        roots.push_back(b + "../assets");
    }
    roots.push_back("assets");
    return roots;
}

// One lasting object, so that GetSprite can return a reference even for an unknown name.
const Sprite& InvalidSprite() {
    static const Sprite invalid;
    return invalid;
}

// Name and rectangle are required, and at() throws without them, which LoadAtlases reports. Pivot
// and ppu have defaults, and a ppu of zero or less becomes 100. A border that is not an array of
// exactly four is ignored.
Sprite ParseSprite(const nlohmann::json& j, int atlas) {
    Sprite s;
    s.name = j.at("name").get<std::string>();
    s.atlas = atlas;
    s.x = j.at("x").get<int>();
    s.y = j.at("y").get<int>();
    s.w = j.at("w").get<int>();
    s.h = j.at("h").get<int>();
    s.pivot = {j.value("pivotX", 0.5f), j.value("pivotY", 0.5f)};
    s.ppu = j.value("ppu", 100.0f);
    if (s.ppu <= 0) s.ppu = 100.0f;
    if (auto b = j.find("border"); b != j.end() && b->is_array() && b->size() == 4)
        for (int i = 0; i < 4; ++i) s.border[i] = (*b)[i].get<float>();
    return s;
}

struct AtlasHead {
    std::string image;
    int width = 0, height = 0;
};

// The atlases of an index into `st`, from the document or from the plain reading of its text:
// `head(a)` gives an atlas's image and size, `eachSprite(a, add)` hands its sprites to `add` in
// order. Both may throw on a field the document lacks, at the point the document is read.
template <class Atlases, class Head, class EachSprite>
bool AddAtlases(const std::filesystem::path& dir, const Atlases& atlases, Head head, EachSprite eachSprite,
                ResourceState& st) {
    for (const auto& a : atlases) {
        // The number this atlas will have once it is pushed at the end of the pass; pushing file
        // and size together keeps the two lists in step. Returning false midway leaves `st` partly
        // filled, and LoadAtlases clears it.
        int atlasIndex = static_cast<int>(st.atlasFiles.size());
        const AtlasHead atlasHead = head(a);
        std::filesystem::path file = dir / atlasHead.image;
        int width = atlasHead.width, height = atlasHead.height;
        // With its size in the index, an atlas's pixels wait until something draws from it,
        // so start-up never holds every picture in memory at once.
        if (width <= 0 || height <= 0) {
            // Without a size in the index the picture must be opened to learn it. The surface is
            // then handed to AtlasSurfaces under this number and not freed here.
            SDL_Surface* surface = AtlasSurfaces::Load(file.string());
            if (!surface) return false;
            width = surface->w;
            height = surface->h;
            AtlasSurfaces::Adopt(atlasIndex, surface);
        } else if (!std::filesystem::exists(file)) {
            Log::Error("Resources: atlas image '" + file.string() + "' is missing");
            return false;
        }
        eachSprite(a, [&](Sprite s) {
            s.atlas = atlasIndex;
            // The far edge may touch the border: in an atlas 256 wide, x 200 with w 56 fits and w
            // 57 does not. A sprite outside is skipped while the rest of its atlas still loads.
            if (s.x < 0 || s.y < 0 || s.x + s.w > width || s.y + s.h > height) {
                Log::Error("Resources: sprite '" + s.name + "' lies outside its atlas image");
                return;
            }
            // The key is a separate copy because the sprite, name included, is moved in the same
            // call. When a name repeats, the later sprite replaces the earlier.
            std::string name = s.name;
            st.sprites.insert_or_assign(std::move(name), std::move(s));
        });
        st.atlasFiles.push_back(file);
        st.atlasSizes.push_back({width, height});
    }
    return true;
}

bool ParseIndex(const std::filesystem::path& dir, const nlohmann::json& index, ResourceState& st) {
    return AddAtlases(
        dir, index.at("atlases"),
        [](const nlohmann::json& a) {
            AtlasHead h;
            h.image = a.at("image").get<std::string>();
            h.width = a.value("width", 0);
            h.height = a.value("height", 0);
            return h;
        },
        [](const nlohmann::json& a, auto add) {
            // The -1 is a placeholder; `add` sets the real atlas number.
            for (const auto& js : a.at("sprites")) add(ParseSprite(js, -1));
        },
        st);
}

bool AddPlainIndex(const std::filesystem::path& dir, std::vector<AtlasIndexEntry>& atlases,
                   ResourceState& st) {
    return AddAtlases(
        dir, atlases,
        [](const AtlasIndexEntry& a) {
            return AtlasHead{a.image, a.width, a.height};
        },
        [](const AtlasIndexEntry& a, auto add) {
            for (const Sprite& s : a.sprites) add(s);
        },
        st);
}

}  // namespace

// Clears first, so a failed load leaves no sprites at all, not the previous ones. `st` stays valid
// across Clear, which empties the members in place.
bool Resources::LoadAtlases(const std::string& artDir) {
    Clear();
    ResourceState& st = State();
    std::filesystem::path dir(artDir);
    std::filesystem::path indexPath = dir / "atlas.json";
    std::ifstream in(indexPath, std::ios::binary);
    if (!in) {
        Log::Error("Resources: no atlas index at '" + indexPath.string() + "'");
        return false;
    }
    try {
        std::ostringstream text;
        text << in.rdbuf();
        // The plain index is read without its document; anything else through the document,
        // which says what is wrong with it.
        std::optional<std::vector<AtlasIndexEntry>> plain = ReadPlainAtlasIndex(text.view());
        // view() reads the stream's own buffer without copying it, so `text` must outlive both
        // readings.
        if (plain ? !AddPlainIndex(dir, *plain, st)
                  : !ParseIndex(dir, nlohmann::json::parse(text.view()), st)) {
            Clear();
            return false;
        }
    } catch (const std::exception& e) {
        Log::Error("Resources: bad atlas index '" + indexPath.string() + "': " + e.what());
        Clear();
        return false;
    }
    Log::Info("Resources: " + std::to_string(st.sprites.size()) + " sprites in " +
              std::to_string(st.atlasFiles.size()) + " atlases from '" + artDir + "'");
    return true;
}

bool Resources::LoadAtlasesFromRoots() {
    std::string index = FindAsset("atlas.json");
    if (index.empty()) {
        Log::Error("Resources: no asset root holds an atlas.json");
        Clear();
        return false;
    }
    return LoadAtlases(std::filesystem::path(index).parent_path().string());
}

// rootsSet marks the list as chosen, so even an empty list is kept and not replaced by the
// defaults. Atlases already loaded stay as they are.
void Resources::SetAssetRoots(std::vector<std::string> roots) {
    State().roots = std::move(roots);
    State().rootsSet = true;
}

const std::vector<std::string>& Resources::AssetRoots() {
    ResourceState& st = State();
    if (!st.rootsSet) {
        st.roots = DefaultRoots();
        st.rootsSet = true;
    }
    return st.roots;
}

std::string Resources::FindAsset(std::string_view relativePath) {
    std::error_code ec;
    for (const std::string& root : AssetRoots()) {
        std::filesystem::path p = std::filesystem::path(root) / std::filesystem::path(relativePath);
        // The error_code overload makes a root that cannot be examined count as not holding the
        // file, where the other would throw.
        if (std::filesystem::exists(p, ec)) return p.string();
    }
    return {};
}

const Sprite& Resources::GetSprite(std::string_view name) {
    ResourceState& st = State();
    if (auto it = st.sprites.find(name); it != st.sprites.end()) return it->second;
    // insert reports true just the first time, so a missing name is logged once until Clear, even
    // if it is asked for every frame.
    if (st.warnedMissing.insert(std::string(name)).second)
        Log::Warning("Resources: no sprite named '" + std::string(name) + "'");
    return InvalidSprite();
}

bool Resources::HasSprite(std::string_view name) {
    return State().sprites.contains(name);
}

std::vector<const Sprite*> Resources::LoadAll(std::string_view path) {
    std::string prefix(path);
    // The added slash keeps to whole path parts: "ui" finds "ui/ok" but not "uikit/ok". An empty
    // path matches every sprite.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<const Sprite*> out;
    auto& sprites = State().sprites;
    // Names sharing a prefix lie side by side in the ordered map, so the walk starts at the first
    // and stops at the first that differs. The result is sorted by name.
    for (auto it = sprites.lower_bound(prefix); it != sprites.end() && it->first.starts_with(prefix); ++it)
        out.push_back(&it->second);
    return out;
}

int Resources::atlasCount() {
    return static_cast<int>(State().atlasFiles.size());
}

Resources::AtlasSize Resources::AtlasSizeOf(int atlas) {
    const auto& sizes = State().atlasSizes;
    return atlas >= 0 && atlas < static_cast<int>(sizes.size()) ? sizes[atlas] : AtlasSize{};
}

std::string Resources::AtlasFile(int atlas) {
    const auto& files = State().atlasFiles;
    return atlas >= 0 && atlas < static_cast<int>(files.size()) ? files[atlas].string() : std::string();
}

void Resources::ReleaseAtlasPixels(int atlas) {
    AtlasSurfaces::Release(atlas);
}

// Asset roots survive. The raised generation lets holders of sprite pointers or atlas numbers
// notice that these are out of date; a load that fails after opening the index raises it twice.
void Resources::Clear() {
    ResourceState& st = State();
    AtlasSurfaces::Clear();
    st.atlasFiles.clear();
    st.atlasSizes.clear();
    st.sprites.clear();
    st.warnedMissing.clear();
    ++st.generation;
}

int Resources::generation() {
    return State().generation;
}

}  // namespace engine
