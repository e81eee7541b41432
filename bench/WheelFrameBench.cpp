// One frame of a level scene with the reward wheel open and its rings turning, next to the same
// level frame with the wheel shut, headless (nothing drawn). The wheel must stay within the level
// frame's budget (under 100 us a frame): both rings, sixteen segments and their labels on top.
#include <benchmark/benchmark.h>

#include "app/GameApp.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Resources.h"
#include "game/level/GameController.h"
#include "game/rewards/DoubleSpinner.h"
#include "game/rewards/RewardWheelPopup.h"
#include "game/scenes/LevelSceneBuilder.h"

namespace {

using Quarrystone::Module::DoubleSpinner::DoubleSpinner;

struct Level {
    engine::World world;
    engine::HeadlessBackend backend{world};
    Level() {
        engine::Log::SetEchoToStderr(false);
        engine::Resources::SetAssetRoots({GameApp::GeneratedDir(), GameApp::AssetsDir()});
        engine::Resources::LoadAtlases(GameApp::GeneratedDir() + "/art");
        world.time().targetFrameRate = 30;
        LevelSceneBuilder::Register(world);
        world.scenes().LoadSceneImmediate(LevelSceneBuilder::kMainScene);
        backend.StepFrames(5);
    }
};

void BM_LevelFrameWheelShut(benchmark::State& state) {
    Level level;
    for (auto _ : state) level.backend.RunFrame();
}
BENCHMARK(BM_LevelFrameWheelShut)->Unit(benchmark::kMicrosecond);

// A spin lasts a few seconds; a new one starts whenever the last has stopped, so every measured
// frame has a ring at full speed, slowing or settling.
void BM_LevelFrameWheelSpinning(benchmark::State& state) {
    Level level;
    RewardWheelPopup::Instance()->ShowSpinner();
    level.backend.StepSeconds(0.5);
    DoubleSpinner* wheel = DoubleSpinner::Instance();
    wheel->SpinStartCount = 1000000;
    wheel->ForceOverwriteSave = true;
    wheel->SpinCount(1000000);
    int spins = 0;
    for (auto _ : state) {
        if (!wheel->AnyRingSpinning()) {
            if (wheel->RewardOpen()) wheel->OnCollectPress();
            wheel->OnSpinPress();
            ++spins;
        }
        level.backend.RunFrame();
    }
    state.counters["spins"] = spins;
}
BENCHMARK(BM_LevelFrameWheelSpinning)->Unit(benchmark::kMicrosecond);

}  // namespace
