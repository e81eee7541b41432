/*
 * Turns the JSON level list into checked entries, which LevelManager::FromLevelList can make into
 * settings. Text is parsed, its outer shape is tested, and each row is then read in order. Row
 * checks throw, and the parser catches this and returns a message instead, so callers get either a
 * full list or an error, never part of a list.
 */
#include "game/level/LevelManagerLevelList.h"

#include "engine/platform/FileSystem.h"
#include "engine/platform/Json.h"
#include "engine/platform/JsonNumber.h"
#include "game/economy/LevelConfigLoader.h"

namespace {

using Json = engine::OrderedJson;

// Only a missing key gives the fallback; a key that is present, even with null, goes through the
// conversion.
template <class T>
T Field(const Json& row, const char* key, T fallback) {
    auto it = row.find(key);
    return it == row.end() ? fallback : engine::JsonNumber::As<T>(*it, key);
}

LevelListEntry ReadEntry(const Json& row, size_t index) {
    if (!row.is_object()) throw std::invalid_argument("level " + std::to_string(index) + " is not an object");
    LevelListEntry entry;
    entry.sceneName = Field<std::string>(row, "sceneName", "");
    if (entry.sceneName.empty())
        throw std::invalid_argument("level " + std::to_string(index) + " has no sceneName");
    entry.buildIndex = Field<int>(row, "buildIndex", -1);
    // A missing index falls back to -1 and fails here too, which makes the key required.
    // LevelManager::RecordFocus ignores scenes below 2, so such a level would get no focus changes
    // recorded while it is played.
    if (entry.buildIndex < 2)
        throw std::invalid_argument("level " + entry.sceneName + " needs a buildIndex of 2 or more");
    entry.saveFileSuffix = Field<std::string>(row, "saveFileSuffix", "");
    entry.theme = Field<std::string>(row, "theme", "");
    entry.analyticsName = Field<std::string>(row, "analyticsName", entry.sceneName);
    entry.unlocked = Field<bool>(row, "unlocked", false);
    entry.loadingScreenIcon = Field<std::string>(row, "loadingScreenIcon", "");
    const std::string color = Field<std::string>(row, "loadingScreenColor", "#ffffff");
    auto parsed = LevelConfigLoader::ParseColor(color);
    if (!parsed) throw std::invalid_argument("level " + entry.sceneName + " has a bad colour: " + color);
    entry.loadingScreenColor = *parsed;
    return entry;
}

}  // namespace

LevelManagerLevelList::Result LevelManagerLevelList::FromText(std::string_view jsonText) {
    auto parsed = engine::Json::Parse(jsonText);
    if (!parsed.ok()) return {std::nullopt, "level list: " + parsed.error};
    try {
        const Json& root = *parsed.value;
        if (!root.is_object() || !root.contains("levels") || !root["levels"].is_array())
            return {std::nullopt, "level list: expected an object with an array \"levels\""};
        std::vector<LevelListEntry> levels;
        // Rows are numbered from 0 in messages, so "level 1" is the second. One bad row rejects
        // the whole list, which keeps the positions of the others from shifting.
        for (size_t i = 0; i < root["levels"].size(); ++i) levels.push_back(ReadEntry(root["levels"][i], i));
        if (levels.empty()) return {std::nullopt, "level list: no levels"};
        return {std::move(levels), ""};
    } catch (const std::exception& e) {
        return {std::nullopt, std::string("level list: ") + e.what()};
    }
}

LevelManagerLevelList::Result LevelManagerLevelList::FromFile(const std::string& path) {
    auto text = engine::FileSystem::ReadAllText(path);
    if (!text) return {std::nullopt, "level list: cannot read " + path};
    return FromText(*text);
}

std::string LevelManagerLevelList::PathIn(const std::string& assetsRoot) {
    return assetsRoot + "/levels/levels.json";
}
