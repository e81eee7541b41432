/*
 * Loads the challenge catalogue from its JSON asset and keeps a single copy for every caller.
 * Instance() loads on demand through LoadAsset, which finds and reads the file, hands the text to
 * FromText and then compares the result with the stat list. Failures end in a log entry and an
 * empty catalogue, so callers get a usable object either way.
 */
#include "game/challenges/ChallengeData.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Resources.h"
#include "game/challenges/StatsData.h"

namespace DailyChallenges {

namespace {

// An empty optional means "not loaded yet", which differs from a loaded but empty catalogue: after
// a failed load Instance() does not try the file again.
std::optional<ChallengeData>& Loaded() {
    static std::optional<ChallengeData> loaded;
    return loaded;
}

// A challenge watching a statistic the stat list does not offer is loaded all the same: the
// manager simply never moves it. An empty list was already logged as an error.
void WarnAboutUnlistedStats(const ChallengeData& data, const StatsData& statList) {
    const std::vector<std::string> options = statList.GetOptions();
    if (options.empty()) return;
    for (const Challenge& challenge : data.challenges) {
        if (std::find(options.begin(), options.end(), challenge.statType) != options.end()) continue;
        engine::Log::Warning("ChallengeData: challenge " + challenge.challengeName +
                             " watches the statistic " + challenge.statType + ", which " +
                             StatsData::kAssetPath + " does not list");
    }
}

ChallengeData LoadAsset() {
    const std::string path = engine::Resources::FindAsset(ChallengeData::kAssetPath);
    std::optional<std::string> text = path.empty() ? std::nullopt : engine::FileSystem::ReadAllText(path);
    if (!text) {
        engine::Log::Error(std::string("ChallengeData: ") + ChallengeData::kAssetPath +
                           " not found; the daily challenges have no catalogue");
        return {};
    }
    std::string error;
    ChallengeData data = ChallengeData::FromText(*text, &error);
    if (!error.empty())
        engine::Log::Error("ChallengeData: " + path + " is not a challenge catalogue (" + error +
                           "); the daily challenges have no catalogue");
    else
        WarnAboutUnlistedStats(data, StatsData::Load());
    return data;
}

}  // namespace

// `error` may be null, in which case an empty catalogue is the only sign of failure.
ChallengeData ChallengeData::FromText(const std::string& text, std::string* error) {
    engine::JsonParseResult parsed = engine::Json::Parse(text);
    if (!parsed.ok()) {
        if (error) *error = parsed.error;
        return {};
    }
    std::optional<ChallengeData> data = engine::Json::To<ChallengeData>(*parsed.value, error);
    // Zero slots is a valid catalogue; a negative count rejects the whole text, not just this
    // field.
    if (data && data->dailyChallengeAmount < 0) {
        if (error) *error = "dailyChallengeAmount is negative";
        return {};
    }
    return data.value_or(ChallengeData{});
}

const ChallengeData& ChallengeData::Instance() {
    if (!Loaded()) Loaded() = LoadAsset();
    return *Loaded();
}

// An already loaded catalogue is assigned in place: references from Instance() stay valid but show
// the new content, while references to its list elements do not survive.
void ChallengeData::SetInstance(ChallengeData data) {
    Loaded() = std::move(data);
}

void ChallengeData::Reload() {
    Loaded() = LoadAsset();
}

}  // namespace DailyChallenges
