/*
 * Reads the places of the HUD elements from JSON and lays them over a built-in table. Parsing
 * starts from a copy of that table and replaces whole entries, so a partial file is enough.
 * Loading is all or nothing, though: one malformed entry throws, and the loader then drops the
 * entries already read and returns the plain table.
 */
#include "game/scenes/HudLayout.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/Resources.h"

using namespace engine;

namespace {

constexpr const char* kFile = "layout/hud.json";

// The shipped places, for when the file cannot be read.
const std::map<std::string, HudLayout::Rect>& Defaults() {
    // Built on first use and then shared. It is both the starting layout and the list of known
    // names, so a new HUD element needs an entry here. For example, "TopStrip" is centred 50 below
    // the top edge and is 100 high, so it just touches that edge.
    static const std::map<std::string, HudLayout::Rect> defaults{
        {"TopStrip", {{0.5f, 1}, {0, -50}, {540, 100}}},
        {"Balance", {{0, 1}, {128, -36}, {228, 52}}},
        {"BalanceBack", {{0.5f, 0.5f}, {8, 0}, {212, 46}}},
        {"CoinIcon", {{0, 0.5f}, {12, 0}, {56, 56}}},
        {"Currency", {{0, 0.5f}, {130, 0}, {160, 44}}},
        {"RateIcon", {{0, 1}, {50, -80}, {22, 22}}},
        {"CurrencyPerSec", {{0, 1}, {118, -80}, {110, 24}}},
        {"PerSecCaption", {{0, 1}, {200, -80}, {60, 22}}},
        {"LevelCaption", {{1, 1}, {-176, -24}, {120, 22}}},
        {"LevelBar", {{1, 1}, {-166, -50}, {150, 20}}},
        {"LevelIndicator", {{1, 1}, {-60, -92}, {40, 16}}},
        {"LevelRing", {{1, 1}, {-52, -50}, {88, 88}}},
        {"LevelFill", {{1, 1}, {-52, -50}, {88, 88}}},
        {"LevelBadge", {{1, 1}, {-52, -50}, {70, 70}}},
        {"LevelNumber", {{1, 1}, {-52, -48}, {60, 50}}},
        {"Tens", {{0.5f, 0.5f}, {-22, 0}, {38, 50}}},
        {"Ones", {{0.5f, 0.5f}, {6, 0}, {38, 50}}},
        {"ExpParticleTarget", {{1, 1}, {-52, -50}, {10, 10}}},
        {"BottomStrip", {{0.5f, 0}, {0, 55}, {540, 110}}},
        {"BuyShadow", {{0.5f, 0}, {0, 18}, {210, 30}}},
        {"BuyButton", {{0.5f, 0}, {0, 60}, {230, 92}}},
        {"PictureBack", {{0, 0.5f}, {50, 4}, {72, 72}}},
        {"BuyPicture", {{0, 0.5f}, {50, 4}, {60, 60}}},
        {"BuyCaption", {{0.5f, 0.5f}, {38, 16}, {120, 34}}},
        {"PriceCoin", {{0.5f, 0.5f}, {-6, -18}, {28, 28}}},
        {"CarPrice", {{0.5f, 0.5f}, {54, -18}, {96, 28}}},
        {"SellButton", {{0, 0}, {72, 62}, {96, 96}}},
        {"SellCaption", {{0.5f, 0}, {0, 12}, {70, 20}}},
        {"ShopButton", {{1, 0}, {-72, 62}, {96, 96}}},
        {"ShopCaption", {{0.5f, 0}, {0, 12}, {70, 20}}},
    };
    return defaults;
}

// A missing key throws from at(), and anything but exactly two numbers throws here. Whole numbers
// are accepted and converted to float.
Vec2 ReadPair(const nlohmann::json& entry, const char* key) {
    const nlohmann::json& j = entry.at(key);
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        throw std::invalid_argument(std::string("\"") + key + "\" must be [x, y]");
    return {j[0].get<float>(), j[1].get<float>()};
}

}  // namespace

HudLayout HudLayout::BuiltIn() {
    HudLayout layout;
    layout.rects_ = Defaults();
    return layout;
}

HudLayout HudLayout::Parse(const nlohmann::json& j) {
    if (!j.is_object()) throw std::invalid_argument("not an object of element places");
    HudLayout layout = BuiltIn();
    for (const auto& [name, entry] : j.items()) {
        // A misspelt name would otherwise move nothing without a word.
        if (!Defaults().contains(name)) Log::Warning(std::string(kFile) + ": no HUD element '" + name + "'");
        // Caught and thrown again only to put the element's name in front, since the inner message
        // knows just the key.
        try {
            // All three keys are required; an entry cannot change the position alone and inherit
            // the size. An unknown name is stored as well, after its warning.
            layout.rects_[name] = {ReadPair(entry, "anchor"), ReadPair(entry, "at"), ReadPair(entry, "size")};
        } catch (const std::exception& e) {
            throw std::invalid_argument(name + ": " + e.what());
        }
    }
    return layout;
}

HudLayout HudLayout::Load() {
    const std::string path = Resources::FindAsset(kFile);
    if (path.empty()) {
        Log::Error(std::string(kFile) + " not found; the HUD uses its built-in layout");
        return BuiltIn();
    }
    try {
        // A file that cannot be opened gives an empty stream, which fails to parse and so ends in
        // the same fallback as a syntax error.
        std::ifstream in(path);
        return Parse(nlohmann::json::parse(in));
    } catch (const std::exception& e) {
        Log::Error(path + ": " + e.what() + "; the HUD uses its built-in layout");
        return BuiltIn();
    }
}

const HudLayout::Rect& HudLayout::operator[](const std::string& name) const {
    // Static, so that the returned reference stays valid. Other references point into this
    // layout's map and must not outlive it.
    static const Rect kNowhere{{0.5f, 0.5f}, {0, 0}, {0, 0}};
    auto it = rects_.find(name);
    if (it != rects_.end()) return it->second;
    Log::Error(std::string(kFile) + ": no place for HUD element '" + name + "'");
    return kNowhere;
}
