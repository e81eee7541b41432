// One frame of a level scene while a full board of eggs drops in and hatches, headless (nothing
// drawn): every spot unlocked, one crate opened, and the fill running over all the free spots.
// Compare with LevelFrameBench's full-board frame; target: under 100 us a frame as well.
#include <benchmark/benchmark.h>

#include "app/GameApp.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Resources.h"
#include "game/board/Car.h"
#include "game/board/ParkingController.h"
#include "game/board/ParkingSpot.h"
#include "game/board/RandomRewardController.h"
#include "game/level/GameController.h"
#include "game/scenes/LevelSceneBuilder.h"

namespace {

// An empty board with one crate on it, opened: the eggs start to land.
void StartHatching(engine::HeadlessBackend& backend) {
    ParkingController* board = ParkingController::Instance();
    for (const auto& spot : board->GetParkingSpots()) {
        if (Car* car = spot->CurrCar()) {
            spot->Release(car);
            engine::Destroy(car->gameObject());
        }
    }
    backend.RunFrame();
    RandomRewardController::Instance()->MassCrateDrop(1);
    board->GetParkingSpotById(0)->CurrCar()->ClickEgg(false);
}

void BM_HatchFrameFullBoard(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    engine::Resources::SetAssetRoots({GameApp::GeneratedDir(), GameApp::AssetsDir()});
    engine::Resources::LoadAtlases(GameApp::GeneratedDir() + "/art");
    engine::World world;
    world.time().targetFrameRate = 30;
    LevelSceneBuilder::Register(world);
    world.scenes().LoadSceneImmediate(LevelSceneBuilder::kMainScene);
    engine::HeadlessBackend backend(world);
    backend.StepFrames(5);
    ParkingController* board = ParkingController::Instance();
    while (board->GetFirstInactiveSpot()) board->UnlockParkingSpot();
    StartHatching(backend);
    state.counters["spots"] = static_cast<double>(board->GetParkingSpots().size());
    for (auto _ : state) {
        if (!board->IsFilling()) {
            state.PauseTiming();
            StartHatching(backend);
            state.ResumeTiming();
        }
        backend.RunFrame();
    }
}
BENCHMARK(BM_HatchFrameFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
