// The daily challenges' two recurring costs in a level scene: a statistic report (every merge,
// purchase, lap and boost makes one) with every slot watching that statistic, and the panel's
// once-a-second refresh of its rows. Both must stay far below the level frame's 100 us budget.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/GameApp.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "engine/render/Resources.h"
#include "game/challenges/ChallengeData.h"
#include "game/challenges/DailyChallengeManager.h"
#include "game/challenges/DailyChallengePrompt.h"
#include "game/scenes/LevelSceneBuilder.h"

namespace {

using namespace DailyChallenges;

// Every slot counts merges towards a goal no report reaches, so no report completes (and writes).
ChallengeData AllWatchingMerges() {
    ChallengeData data;
    data.dailyChallengeAmount = 3;
    data.rerollAvailable = true;
    data.dailyRerolls = 1;
    for (int i = 0; i < 4; ++i) {
        Challenge c;
        c.challengeName = "Merges " + std::to_string(i);
        c.challengeDescription = "Merge {X} times";
        c.statType = "CarMerged";
        c.goalData.statValue = 1e12;
        c.dailyReward.generalRewardData.rewardType = "CurrencyReward";
        data.challenges.push_back(c);
    }
    return data;
}

struct Scene {
    engine::World world;
    engine::HeadlessBackend backend{world};
    Scene() {
        engine::Log::SetEchoToStderr(false);
        const std::string dir = (std::filesystem::temp_directory_path() / "md-challenge-bench").string();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Application::SetPersistentDataPath(dir);
        engine::Settings::Open(dir);
        engine::Resources::SetAssetRoots({GameApp::GeneratedDir(), GameApp::AssetsDir()});
        engine::Resources::LoadAtlases(GameApp::GeneratedDir() + "/art");
        DailyChallengeManager::Reset();
        ChallengeData::SetInstance(AllWatchingMerges());
        world.time().targetFrameRate = 30;
        LevelSceneBuilder::Register(world);
        world.scenes().LoadSceneImmediate(LevelSceneBuilder::kMainScene);
        backend.StepFrames(5);
    }
};

void BM_StatReportFullSlots(benchmark::State& state) {
    Scene scene;
    state.counters["slots"] =
        static_cast<double>(DailyChallengeManager::GetSaveData()->activeChallenges.size());
    for (auto _ : state) DailyChallengeManager::UpdateStat(StatOptions::CarMerged, 1, 0);
}
BENCHMARK(BM_StatReportFullSlots)->Unit(benchmark::kMicrosecond);

void BM_PanelRefresh(benchmark::State& state) {
    Scene scene;
    DailyChallengePrompt* prompt = DailyChallengePrompt::Instance();
    prompt->OpenPrompt();
    scene.backend.StepSeconds(0.5);
    state.counters["rows"] = static_cast<double>(prompt->layouts.size());
    for (auto _ : state) prompt->UpdatePrompt();
}
BENCHMARK(BM_PanelRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
