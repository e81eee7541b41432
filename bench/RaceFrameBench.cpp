// One frame of a level scene with every parking spot taken and ten pieces racing, headless on one
// core (nothing drawn): lap tweens, turning, hypermode sync, the ad controller's clocks and the
// hypermode HUD. Target: under 150 us a frame.
#include <benchmark/benchmark.h>

#include "bench/FullBoardRaceScene.h"

namespace {

void BM_RaceFrameFullBoardTenRacers(benchmark::State& state) {
    full_board_race::LoadArt();
    engine::World world;
    full_board_race::LoadScene(world, "RaceBench");
    engine::HeadlessBackend backend(world);
    full_board_race::FillBoardAndTrack(backend);
    state.counters["pieces"] = ParkingController::Instance()->GetCarCount();
    state.counters["racers"] = static_cast<double>(RaceController::Instance()->activeRacers.size());
    for (auto _ : state) backend.RunFrame();
}
BENCHMARK(BM_RaceFrameFullBoardTenRacers)->Unit(benchmark::kMicrosecond);

}  // namespace
