/*
 * Reads the shop's geometry from JSON over the struct's defaults. Load() finds the file and hands
 * it to Parse(), whose readers skip absent keys and throw on malformed ones; Load() turns any such
 * exception into a log line and a fully default layout.
 */
#include "game/scenes/ShopLayout.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Resources.h"

namespace {

constexpr const char* kFile = "layout/shop.json";

// An absent key leaves `out` as it was; a wrong shape throws before `out` is touched.
void ReadPair(const nlohmann::json& j, const char* key, engine::Vec2& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        throw std::invalid_argument(std::string("\"") + key + "\" must be [x, y]");
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

void ReadNumber(const nlohmann::json& j, const char* key, float& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_number()) throw std::invalid_argument(std::string("\"") + key + "\" must be a number");
    out = it->get<float>();
}

}  // namespace

// {"rowSpacing": 12} changes that one value, but {"rowSize": [464]} throws and discards the pairs
// already read too.
ShopLayout ShopLayout::Parse(const nlohmann::json& j) {
    if (!j.is_object()) throw std::invalid_argument("not an object");
    ShopLayout layout;
    ReadPair(j, "panelAt", layout.panelAt);
    ReadPair(j, "panelSize", layout.panelSize);
    ReadPair(j, "viewportAt", layout.viewportAt);
    ReadPair(j, "viewportSize", layout.viewportSize);
    ReadPair(j, "rowSize", layout.rowSize);
    ReadNumber(j, "rowSpacing", layout.rowSpacing);
    ReadNumber(j, "wheelStep", layout.wheelStep);
    return layout;
}

ShopLayout ShopLayout::Load() {
    const std::string path = engine::Resources::FindAsset(kFile);
    if (path.empty()) {
        engine::Log::Error(std::string(kFile) + " not found; the shop uses its built-in layout");
        return {};
    }
    try {
        // A file that cannot be opened makes the parser throw on empty input, so it ends in the
        // same catch as bad JSON.
        std::ifstream in(path);
        return Parse(nlohmann::json::parse(in));
    } catch (const std::exception& e) {
        engine::Log::Error(path + ": " + e.what() + "; the shop uses its built-in layout");
        return {};
    }
}
