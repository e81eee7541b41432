#include "game/challenges/ChallengeData.h"

#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Resources.h"

namespace DailyChallenges {

namespace {

std::optional<ChallengeData>& Loaded() {
    static std::optional<ChallengeData> loaded;
    return loaded;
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
    return data;
}

}  // namespace

ChallengeData ChallengeData::FromText(const std::string& text, std::string* error) {
    engine::JsonParseResult parsed = engine::Json::Parse(text);
    if (!parsed.ok()) {
        if (error) *error = parsed.error;
        return {};
    }
    std::optional<ChallengeData> data = engine::Json::To<ChallengeData>(*parsed.value, error);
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

void ChallengeData::SetInstance(ChallengeData data) {
    Loaded() = std::move(data);
}

void ChallengeData::Reload() {
    Loaded() = LoadAsset();
}

}  // namespace DailyChallenges
