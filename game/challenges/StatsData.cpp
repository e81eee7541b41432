/*
 * Loads the stat list and hands out its names. Load finds the asset and reads it, then gives the
 * text to FromText, which reports a failure only through its error string; Load adds the path and
 * logs it.
 */
#include "game/challenges/StatsData.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Resources.h"

namespace DailyChallenges {

std::vector<std::string> StatsData::GetOptions() const {
    std::vector<std::string> options;
    options.reserve(stats.size());
    for (const Stat& stat : stats) options.push_back(stat.statType);
    return options;
}

StatsData StatsData::Load() {
    const std::string path = engine::Resources::FindAsset(kAssetPath);
    // An empty path skips the read, so a missing asset and an unreadable one share the message
    // below.
    std::optional<std::string> text = path.empty() ? std::nullopt : engine::FileSystem::ReadAllText(path);
    if (!text) {
        engine::Log::Error(std::string("StatsData: ") + kAssetPath + " not found; the stat list is empty");
        return {};
    }
    std::string error;
    StatsData data = FromText(*text, &error);
    if (!error.empty())
        engine::Log::Error("StatsData: " + path + " is not a stat list (" + error +
                           "); the stat list is empty");
    return data;
}

StatsData StatsData::FromText(const std::string& text, std::string* error) {
    engine::JsonParseResult parsed = engine::Json::Parse(text);
    if (!parsed.ok()) {
        if (error) *error = parsed.error;
        return {};
    }
    // Text that is valid JSON but does not fit the record ends here.
    return engine::Json::To<StatsData>(*parsed.value, error).value_or(StatsData{});
}

}  // namespace DailyChallenges
