// What leaving the game and coming back costs on the main thread: the focus loss saves the
// game data, the level data, the challenges and the settings and schedules the reminders; the
// return reads the save's time back and cancels the reminders. It is measured beside its
// reference, one PBKDF2-HMAC-SHA1 derivation (1000 rounds, 48 bytes, the save key's) by
// OpenSSL, and the last row prints the ratio. Target: at most 1.5. The game derives its key with
// its own code, on the processor's SHA instructions where it has them, a few times faster: it is
// timed too, with the ratio to it beside, but it is not the yardstick, or every gain in the
// derivation would raise the bar for the save.
//
// The disk flush runs on a worker (engine/platform/DiskFlusher.h), outside the main thread's
// time; the counters give the files written and the fsyncs made per focus loss and return, and
// the ratio of main-thread CPU times beside the ratio of wall times.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/DiskFlusher.h"
#include "engine/platform/DurableFile.h"
#include "engine/platform/Settings.h"
#include "engine/render/Resources.h"
#include "game/BuildSettings.h"
#include "game/board/ParkingController.h"
#include "game/level/GameController.h"
#include "game/persistence/Pbkdf2HmacSha1.h"
#include "game/scenes/GameScenes.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Wall and main-thread CPU seconds of one iteration; on a busy machine the CPU time is the
// steadier of the two, and the disk flush on the worker is in neither.
struct Cost {
    double wall = 0;
    double cpu = 0;
};
Cost keyDerivation;
Cost gameKeyDerivation;
Cost focusCycle;

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

class CostMeter {
  public:
    Cost PerIteration(const benchmark::State& state) const {
        const double n = static_cast<double>(state.iterations());
        return {std::chrono::duration<double>(Clock::now() - wall_).count() / n,
                (ThreadCpuSeconds() - cpu_) / n};
    }

  private:
    Clock::time_point wall_ = Clock::now();
    double cpu_ = ThreadCpuSeconds();
};

void BM_KeyDerivation(benchmark::State& state) {
    const std::string_view password = buildsettings::kSavePassword, salt = buildsettings::kSaveSalt;
    std::vector<unsigned char> key(48);
    const CostMeter meter;
    for (auto _ : state) {
        const int done = PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()),
                                                reinterpret_cast<const unsigned char*>(salt.data()),
                                                static_cast<int>(salt.size()), 1000,
                                                static_cast<int>(key.size()), key.data());
        if (done != 1) state.SkipWithError("PBKDF2 failed");
        benchmark::DoNotOptimize(key.data());
    }
    keyDerivation = meter.PerIteration(state);
    // The same key as the game's, or the two are not doing the same work.
    const std::vector<uint8_t> games = Pbkdf2HmacSha1::Derive(password, salt, 1000, 48);
    if (!std::equal(games.begin(), games.end(), key.begin(), key.end()))
        state.SkipWithError("the game's key differs from OpenSSL's");
}

void BM_GameKeyDerivation(benchmark::State& state) {
    const CostMeter meter;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Pbkdf2HmacSha1::Derive(buildsettings::kSavePassword, buildsettings::kSaveSalt, 1000, 48));
    gameKeyDerivation = meter.PerIteration(state);
}

// The game as a player has it after a while: started from the splash screen into the first
// level, every spot unlocked and holding a piece.
struct PlayingGame {
    fs::path dir = fs::temp_directory_path() / "md-focus-save-bench";
    engine::World world;
    engine::HeadlessBackend backend{world};

    PlayingGame() {
        engine::Log::SetEchoToStderr(false);
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::Application::SetPersistentDataPath(dir.string());
        engine::Settings::Open(dir.string());
        engine::Resources::SetAssetRoots({GameApp::GeneratedDir(), GameApp::AssetsDir()});
        engine::Resources::LoadAtlases(GameApp::GeneratedDir() + "/art");
        world.time().targetFrameRate = 30;
        GameScenes::RegisterAll(world);
        world.scenes().LoadSceneImmediate(GameScenes::FirstSceneName());
        backend.StepSeconds(12);
        FillBoard();
    }
    ~PlayingGame() {
        engine::DiskFlusher::WaitIdle();
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    void FillBoard() {
        ParkingController* board = ParkingController::Instance();
        GameController* game = GameController::Instance();
        if (!board || !game) return;
        while (board->GetFirstInactiveSpot()) board->UnlockParkingSpot();
        int level = 0;
        while (board->GetFirstAvailableSpot()) game->SpawnBuyNewCar(level++ % 6, false, false, true, false);
        backend.StepSeconds(3);
    }
};

void BM_FocusLossAndReturn(benchmark::State& state) {
    PlayingGame game;
    if (!GameController::Instance()) state.SkipWithError("no level scene");
    int filesWritten = 0;
    engine::DurableFile::stepHook = [&](const char* step) { filesWritten += std::string(step) == "flush"; };
    engine::DiskFlusher::WaitIdle();
    const uint64_t syncsBefore = engine::DiskFlusher::SyncCount();
    const CostMeter meter;
    for (auto _ : state) {
        game.world.SendApplicationFocus(false);
        game.world.SendApplicationFocus(true);
    }
    focusCycle = meter.PerIteration(state);
    engine::DurableFile::stepHook = nullptr;
    engine::DiskFlusher::WaitIdle();
    const double cycles = static_cast<double>(state.iterations());
    state.counters["files_written"] = filesWritten / cycles;
    state.counters["worker_fsyncs"] =
        static_cast<double>(engine::DiskFlusher::SyncCount() - syncsBefore) / cycles;
}

void BM_RatioToKeyDerivation(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(focusCycle);
    state.counters["focus_cycle_us"] = focusCycle.wall * 1e6;
    state.counters["key_derivation_us"] = keyDerivation.wall * 1e6;
    state.counters["ratio"] = keyDerivation.wall > 0 ? focusCycle.wall / keyDerivation.wall : 0;
    state.counters["cpu_ratio"] = keyDerivation.cpu > 0 ? focusCycle.cpu / keyDerivation.cpu : 0;
    state.counters["game_key_derivation_us"] = gameKeyDerivation.wall * 1e6;
    state.counters["ratio_to_game_derivation"] =
        gameKeyDerivation.wall > 0 ? focusCycle.wall / gameKeyDerivation.wall : 0;
}

BENCHMARK(BM_KeyDerivation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameKeyDerivation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FocusLossAndReturn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RatioToKeyDerivation)->Iterations(1);

}  // namespace
