// One frame of a level scene with every parking spot taken and ten pieces racing, headless on one
// core (nothing drawn): lap tweens, turning, hypermode sync, the ad controller's clocks and the
// hypermode HUD. Target: under 150 us a frame.
#include <benchmark/benchmark.h>

#include "app/GameApp.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Resources.h"
#include "game/board/Car.h"
#include "game/board/ParkingController.h"
#include "game/board/ParkingSpot.h"
#include "game/board/RaceController.h"
#include "game/level/GameController.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "game/scenes/TrackBuilder.h"

namespace {

constexpr const char* kScene = "RaceBench";

void BuildScene(engine::World& world) {
    LevelSceneBuilder::Build(world, LevelSceneBuilder::kMainScene);
    engine::World::BuildScope scope(world);
    engine::GameObject* space = world.Find("UiSpace");
    TrackBuilder::Build(world, LevelSceneBuilder::kMainScene, space ? space->transform() : nullptr,
                        GameController::Instance(), ParkingController::Instance());
}

void FillBoardAndTrack(engine::HeadlessBackend& backend) {
    ParkingController* board = ParkingController::Instance();
    GameController* game = GameController::Instance();
    while (board->GetFirstInactiveSpot()) board->UnlockParkingSpot();
    int level = 0;
    while (board->GetFirstAvailableSpot()) game->SpawnBuyNewCar(level++ % 6, false, false, true, false);
    backend.StepSeconds(3);
    RaceController* race = RaceController::Instance();
    race->MaxCarsOnTrack(RaceController::kMaxTrackLimit);
    int sent = 0;
    for (const auto& spot : board->GetParkingSpots()) {
        if (sent == RaceController::kMaxTrackLimit) break;
        if (Car* car = spot ? spot->CurrCar() : nullptr) {
            car->HandleRaceStart(false);
            ++sent;
        }
    }
    backend.StepSeconds(8);  // every racer has reached the start point and loops the track
}

void BM_RaceFrameFullBoardTenRacers(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    engine::Resources::SetAssetRoots({GameApp::GeneratedDir(), GameApp::AssetsDir()});
    engine::Resources::LoadAtlases(GameApp::GeneratedDir() + "/art");
    engine::World world;
    world.time().targetFrameRate = 30;
    world.scenes().Register(kScene, LevelSceneBuilder::kMainBuildIndex, BuildScene);
    world.scenes().LoadSceneImmediate(kScene);
    engine::HeadlessBackend backend(world);
    backend.StepFrames(5);
    FillBoardAndTrack(backend);
    state.counters["pieces"] = ParkingController::Instance()->GetCarCount();
    state.counters["racers"] = static_cast<double>(RaceController::Instance()->activeRacers.size());
    for (auto _ : state) backend.RunFrame();
}
BENCHMARK(BM_RaceFrameFullBoardTenRacers)->Unit(benchmark::kMicrosecond);

}  // namespace
