/*
 * Merges a screen's built-in places with the overrides in its JSON asset, then answers lookups by
 * element name. Load works on a copy and returns it only when the whole file has been read, so a
 * file is applied completely or not at all. Later lookups fall back instead of failing.
 */
#include "game/scenes/ScreenLayout.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/Resources.h"

namespace {

using nlohmann::json;

engine::Vec2 Pair(const json& entry, const char* key) {
    // A missing key throws here too, and Load's handlers catch it.
    const json& j = entry.at(key);
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        throw std::invalid_argument(std::string("\"") + key + "\" must be [x, y]");
    return {j[0].get<float>(), j[1].get<float>()};
}

}  // namespace

ScreenLayout ScreenLayout::Load(const std::string& file, const Places& builtIn) {
    ScreenLayout layout;
    layout.file_ = file;
    layout.places_ = builtIn;
    const std::string path = engine::Resources::FindAsset(file);
    if (path.empty()) {
        engine::Log::Error(file + " not found; the screen uses its built-in layout");
        return layout;
    }
    try {
        std::ifstream in(path);
        const json j = json::parse(in);
        // Overrides go into this copy; `layout` stays untouched for the handler to return, so one
        // bad entry discards the entries read before it.
        ScreenLayout read = layout;
        // Static, because the references below may bind to it.
        static const json kNone = json::object();
        const json& places = j.contains("places") ? j.at("places") : kNone;
        const json& numbers = j.contains("numbers") ? j.at("numbers") : kNone;
        if (!places.is_object() || !numbers.is_object())
            throw std::invalid_argument("\"places\" and \"numbers\" must be objects");
        for (const auto& [name, entry] : places.items()) {
            // An unknown name is only warned about; its place is still stored.
            if (!builtIn.contains(name)) engine::Log::Warning(file + ": no element '" + name + "'");
            try {
                // An entry replaces the whole rect, so all three pairs are required even to change
                // one.
                read.places_[name] = {Pair(entry, "anchor"), Pair(entry, "at"), Pair(entry, "size")};
            } catch (const std::exception& e) {
                // Thrown again to put the element's name in the logged message.
                throw std::invalid_argument(name + ": " + e.what());
            }
        }
        for (const auto& [name, value] : numbers.items()) {
            if (!value.is_number()) throw std::invalid_argument(name + " is not a number");
            read.numbers_[name] = value.get<float>();
        }
        return read;
    } catch (const std::exception& e) {
        engine::Log::Error(path + ": " + e.what() + "; the screen uses its built-in layout");
        return layout;
    }
}

const ScreenLayout::Rect& ScreenLayout::operator[](const std::string& name) const {
    // Static because the operator returns a reference.
    static const Rect kNowhere{{0.5f, 0.5f}, {0, 0}, {0, 0}};
    auto it = places_.find(name);
    if (it != places_.end()) return it->second;
    engine::Log::Error(file_ + ": no place for '" + name + "'");
    return kNowhere;
}

float ScreenLayout::Number(const std::string& name, float fallback) const {
    auto it = numbers_.find(name);
    return it == numbers_.end() ? fallback : it->second;
}
