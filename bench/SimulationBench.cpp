// A simulated hour of a full board with ten racers, run through the automation driver's `wait 3600`
// headless, as a script would run it. Reports simulated seconds per wall second and its ratio to the
// goal of 3,000 (a simulated day in under 30 s); a ratio of at least 1 meets it.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/Driver.h"
#include "app/HeadlessHost.h"
#include "bench/FullBoardRaceScene.h"

namespace {

constexpr double kGoalSimulatedPerWall = 3000;

void BM_SimulatedHourFullBoardTenRacers(benchmark::State& state) {
    full_board_race::LoadArt();
    engine::World world;
    full_board_race::LoadScene(world, "SimulationBench");
    engine::HeadlessBackend backend(world);
    full_board_race::FillBoardAndTrack(backend);
    HeadlessHost host(backend);
    Driver driver(host);
    const double simulated = 3600;
    double wall = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        driver.RunLine("wait 3600");
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(wall);
    }
    const double rate = simulated / wall;
    state.counters["pieces"] = ParkingController::Instance()->GetCarCount();
    state.counters["racers"] = static_cast<double>(RaceController::Instance()->activeRacers.size());
    state.counters["sim_s_per_wall_s"] = rate;
    state.counters["ratio_to_goal_3000"] = rate / kGoalSimulatedPerWall;
}
BENCHMARK(BM_SimulatedHourFullBoardTenRacers)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
