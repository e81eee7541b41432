// One frame of a level scene with every parking spot taken, headless (nothing drawn): the cost
// the game pays thirty times a second while idle on a full board, the hand-over of the answers
// queued by native code included (nothing is queued). Target: under 100 us a frame.
#include <benchmark/benchmark.h>

#include "app/GameApp.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Resources.h"
#include "game/board/ParkingController.h"
#include "game/level/GameController.h"
#include "game/scenes/LevelSceneBuilder.h"

namespace {

void FillBoard(engine::HeadlessBackend& backend) {
    ParkingController* board = ParkingController::Instance();
    GameController* game = GameController::Instance();
    while (board->GetFirstInactiveSpot()) board->UnlockParkingSpot();
    int level = 0;
    while (board->GetFirstAvailableSpot()) game->SpawnBuyNewCar(level++ % 6, false, false, true, false);
    backend.StepSeconds(3);  // the pieces glide home and the pop-ins end
}

void BM_LevelFrameFullBoard(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    engine::Resources::SetAssetRoots({GameApp::GeneratedDir(), GameApp::AssetsDir()});
    engine::Resources::LoadAtlases(GameApp::GeneratedDir() + "/art");
    engine::World world;
    world.time().targetFrameRate = 30;
    LevelSceneBuilder::Register(world);
    world.scenes().LoadSceneImmediate(LevelSceneBuilder::kMainScene);
    engine::HeadlessBackend backend(world);
    backend.StepFrames(5);
    FillBoard(backend);
    state.counters["pieces"] = ParkingController::Instance()->GetCarCount();
    for (auto _ : state) backend.RunFrame();
}

BENCHMARK(BM_LevelFrameFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
