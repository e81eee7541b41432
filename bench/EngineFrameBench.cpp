// Frame cost of a headless scene the size of a busy level: 300 objects with a
// per-frame behaviour, 150 running tweens (a third of them looping lap paths)
// and 100 routines that wait or loop. Target: under 100 microseconds a frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// The objects are shared out by index: 0 to 49 follow paths, 50 to 149 have the other tweens and
// 150 to 249 host routines. There must be at least 250, and the routine offset is a literal 150
// that has to follow the tween counts.
constexpr int kObjects = 300;
constexpr int kPathTweens = 50;
constexpr int kOtherTweens = 100;
constexpr int kRoutines = 100;
constexpr float kFrame = 1.0f / 30.0f;

class Idler : public Component {
  public:
    void Update() override { ticks += 1; }
    int ticks = 0;
};

Routine WaitLoop(double seconds) {
    for (;;) co_await WaitForSeconds(seconds);
}

// The coroutine keeps the reference between frames, so the integer must still exist at every
// resume; Scene passes its own member.
Routine FrameLoop(int& counter) {
    for (;;) {
        ++counter;
        co_await NextFrame();
    }
}

std::vector<Vec3> Track() {
    std::vector<Vec3> points;
    for (int i = 0; i < 15; ++i) {
        // The cast comes before the division, as i / 15 in integers would be 0 for every point.
        // The last angle is 336 degrees, so the first point is not repeated.
        float a = static_cast<float>(i) / 15 * 2 * kPi;
        points.push_back({3 * std::cos(a), 5 * std::sin(a), 0});
    }
    return points;
}

struct Scene {
    World world;
    std::vector<GameObject*> objects;
    int frameLoops = 0;

    Scene() {
        for (int i = 0; i < kObjects; ++i) {
            GameObject* go = world.Create("Object");
            go->AddComponent<Idler>();
            objects.push_back(go);
        }
        std::vector<Vec3> track = Track();
        for (int i = 0; i < kPathTweens; ++i)
            Tweens::DOPath(objects[i]->transform(), track, 6, PathType::CatmullRom, PathMode::TopDown2D, 10)
                .SetEase(Ease::Linear)
                .SetLoops(-1);
        for (int i = 0; i < kOtherTweens; ++i) {
            Transform* t = objects[kPathTweens + i]->transform();
            if (i % 2 == 0)
                Tweens::DOScale(t, 1.1f, 0.25f).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
            else
                Tweens::DOMove(t, {1, 2, 0}, 0.5f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([] {});
        }
        for (int i = 0; i < kRoutines; ++i) {
            auto* host = objects[150 + i]->GetComponent<Idler>();
            // Even indices wait from 0.1 to 1.08 seconds, so their wake-ups are spread over many
            // frames; odd ones resume on each frame.
            if (i % 2 == 0)
                host->StartCoroutine(WaitLoop(0.1 + 0.01 * i));
            else
                host->StartCoroutine(FrameLoop(frameLoops));
        }
        for (int i = 0; i < 30; ++i) world.Step(kFrame);  // past every Start
    }
};

void BM_EngineFrame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.world.Step(kFrame);
    // The tweens and routines loop without end, so the load should stay at 150 and 100; counting
    // after the timed loop would show any that stopped.
    state.counters["tweens"] = scene.world.Get<TweenManager>().TotalPlaying();
    state.counters["routines"] = static_cast<double>(scene.world.scheduler().Count());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
