/*
 * Combines a popup's built-in element places with those from its layout file and looks them up by
 * name. Load handles the file and reports failures, Parse checks and merges the entries, and
 * operator[] serves the builders. One bad entry rejects the whole file, so a popup is never laid
 * out from a half-read one.
 */
#include "game/scenes/PopupLayout.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/Resources.h"

namespace {

// A missing key throws from at(), and a wrong shape throws with the key's name, so [10, 20] passes
// while [10] or ["a", 20] does not.
engine::Vec2 ReadPair(const nlohmann::json& entry, const char* key) {
    const nlohmann::json& j = entry.at(key);
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        throw std::invalid_argument(std::string("\"") + key + "\" must be [x, y]");
    return {j[0].get<float>(), j[1].get<float>()};
}

}  // namespace

PopupLayout PopupLayout::Parse(const std::string& file, const nlohmann::json& j, const Places& builtIn) {
    if (!j.is_object()) throw std::invalid_argument("not an object of element places");
    PopupLayout layout;
    layout.file_ = file;
    // Starting from the built-in places lets the file list only the elements it moves.
    layout.rects_ = builtIn;
    for (const auto& [name, entry] : j.items()) {
        // An unknown name is usually a misspelling, so it is warned about, but its place is still
        // stored and can be looked up.
        if (!builtIn.contains(name)) engine::Log::Warning(file + ": no element '" + name + "'");
        try {
            // An entry replaces all three values at once, so a file cannot change just the size.
            // The catch below puts the element's name in front of the error, which Load logs after
            // the path.
            layout.rects_[name] = {ReadPair(entry, "anchor"), ReadPair(entry, "at"), ReadPair(entry, "size")};
        } catch (const std::exception& e) {
            throw std::invalid_argument(name + ": " + e.what());
        }
    }
    return layout;
}

PopupLayout PopupLayout::Load(const std::string& file, const Places& builtIn) {
    PopupLayout fallback;
    fallback.file_ = file;
    fallback.rects_ = builtIn;
    const std::string path = engine::Resources::FindAsset(file);
    if (path.empty()) {
        engine::Log::Error(file + " not found; the popup uses its built-in layout");
        return fallback;
    }
    try {
        std::ifstream in(path);
        return Parse(file, nlohmann::json::parse(in), builtIn);
    } catch (const std::exception& e) {
        engine::Log::Error(path + ": " + e.what() + "; the popup uses its built-in layout");
        return fallback;
    }
}

const PopupLayout::Rect& PopupLayout::operator[](const std::string& name) const {
    // Static because the function returns a reference, which must stay valid after the call.
    static const Rect kNowhere{{0.5f, 0.5f}, {0, 0}, {0, 0}};
    auto it = rects_.find(name);
    if (it != rects_.end()) return it->second;
    engine::Log::Error(file_ + ": no place for element '" + name + "'");
    return kNowhere;
}
