/*
 * Checks coroutines run by the world's scheduler. A routine runs up to its first wait when
 * started, and stepping the world resumes it when that wait is over. The parameterised tests
 * repeat this at time scales 0, 1 and 2 to separate game time from real time. The rest cover
 * nesting, the tie between a routine and its owner, exceptions, and the place of the end-of-frame
 * wait within a frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "tests/support/FrameTime.h"

using namespace engine;

namespace {

// Doubles as the result of FramesUntil when the limit runs out, so an expected "never" compares
// equal.
constexpr int kNever = -1;

// Each case: the game's time scale and the frame (of 0.1 s each) in which a
// one-second wait of game time and of real time ends.
struct ScaleCase {
    float timeScale;
    int gameSecondFrame;
    int realSecondFrame;
};

void PrintTo(const ScaleCase& c, std::ostream* out) {
    *out << "time scale " << c.timeScale;
}
// At scale 2 each 0.1 s frame adds 0.2 s of game time, so a second takes 5 frames; real time needs
// 10 at any scale.
const ScaleCase kScales[] = {{0, kNever, 10}, {1, 10, 10}, {2, 5, 10}};

class Host : public Component {};

class RoutineTest : public ::testing::TestWithParam<ScaleCase> {
  protected:
    void SetUp() override {
        world.time().timeScale = GetParam().timeScale;
        host = world.Create("Host")->AddComponent<Host>();
    }
    // Steps until `done` or `limit` frames; returns the frame it became true in, or kNever.
    template <class F>
    int FramesUntil(F&& done, int limit = 40) {
        // Counting starts at 1 because the routine's first part has already run before the first
        // step. The default limit of 40 frames is 4 real seconds, well past the longest expected
        // wait of 10 frames.
        for (int frame = 1; frame <= limit; ++frame) {
            world.Step(kTenthSecondFrame);
            if (done()) return frame;
        }
        return kNever;
    }

    World world;
    Host* host = nullptr;
};

// The routine keeps the reference across its wait, so the caller's variable must live until the
// last step that may resume it.
Routine WaitGame(bool& done, double seconds) {
    co_await WaitForSeconds(seconds);
    done = true;
}

Routine WaitReal(bool& done, double seconds) {
    co_await WaitForSecondsRealtime(seconds);
    done = true;
}

Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner start");
    // Real time lets the nested test finish at scale 0 as well.
    co_await WaitForSecondsRealtime(0.5);
    log.push_back("inner end");
}

Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer start");
    co_await Inner(log);
    log.push_back("outer after inner");
    co_await NextFrame();
    log.push_back("outer end");
}

// It has no end of its own, so a count that stops rising shows that the routine was stopped from
// outside.
Routine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await NextFrame();
    }
}

Routine Throws(int& reached) {
    // Waiting first moves the throw out of StartCoroutine and into a later world step.
    co_await NextFrame();
    ++reached;
    throw std::runtime_error("routine failed");
}

}  // namespace

TEST_P(RoutineTest, WaitForSecondsFollowsGameTime) {
    bool done = false;
    host->StartCoroutine(WaitGame(done, 1));
    EXPECT_EQ(FramesUntil([&] { return done; }), GetParam().gameSecondFrame);
}

TEST_P(RoutineTest, WaitForSecondsRealtimeIgnoresTheTimeScale) {
    bool done = false;
    host->StartCoroutine(WaitReal(done, 1));
    EXPECT_EQ(FramesUntil([&] { return done; }), GetParam().realSecondFrame);
}

TEST_P(RoutineTest, NextFrameRunsOncePerFrameWhateverTheScale) {
    int frames = 0;
    host->StartCoroutine(CountFrames(frames));
    EXPECT_EQ(frames, 1) << "runs up to its first wait when started";
    for (int i = 0; i < 5; ++i) world.Step(kTenthSecondFrame);
    // One run on starting plus one for each of the five steps.
    EXPECT_EQ(frames, 6);
}

TEST_P(RoutineTest, NestedRoutineRunsToTheEndBeforeItsCaller) {
    std::vector<std::string> log;
    host->StartCoroutine(Outer(log));
    // The five entries are all that the two routines write, so this stops once the outer one has
    // finished.
    FramesUntil([&] { return log.size() == 5; });
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer after inner",
                                             "outer end"}));
}

TEST_P(RoutineTest, OwnerDestroyedOrDeactivatedStopsTheRoutine) {
    int frames = 0;
    host->StartCoroutine(CountFrames(frames));
    Host* second = world.Create("Second")->AddComponent<Host>();
    int secondFrames = 0;
    second->StartCoroutine(CountFrames(secondFrames));
    world.Step(kTenthSecondFrame);
    world.Destroy(host->gameObject());
    // Both counters stand at 2 here: one run on starting and one in the step above.
    second->gameObject()->SetActive(false);
    world.Step(kTenthSecondFrame);
    // Read after the step that follows Destroy, so the test does not settle whether the routine
    // runs in that step, just that it does not run later.
    int stoppedAt = frames;
    second->gameObject()->SetActive(true);
    for (int i = 0; i < 3; ++i) world.Step(kTenthSecondFrame);
    EXPECT_EQ(frames, stoppedAt);
    EXPECT_EQ(secondFrames, 2) << "a deactivated owner's routines do not come back";
    // Neither routine ends by itself, so zero means that the scheduler dropped both.
    EXPECT_EQ(world.scheduler().Count(), 0u);
}

TEST_P(RoutineTest, ExceptionIsLoggedAndOtherRoutinesGoOn) {
    LogCapture log;
    int reached = 0, frames = 0;
    host->StartCoroutine(Throws(reached));
    host->StartCoroutine(CountFrames(frames));
    for (int i = 0; i < 3; ++i) world.Step(kTenthSecondFrame);
    // Three steps but one arrival: a routine that threw is not resumed.
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "routine failed"));
    // One run on starting plus three steps, none lost to the other routine's exception.
    EXPECT_EQ(frames, 4);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, RoutineTest, ::testing::ValuesIn(kScales), [](const auto& info) {
    return "scale" + std::to_string(static_cast<int>(info.param.timeScale));
});

namespace {

// Shared by the recorder and the routine so that their entries fall into one sequence. It outlives
// a test, which is why the test clears it first.
std::vector<std::string> g_order;

class FrameRecorder : public Component {
  public:
    void Update() override { g_order.push_back("Update"); }
    void LateUpdate() override { g_order.push_back("LateUpdate"); }
};

Routine AtEndOfFrame() {
    co_await EndOfFrame();
    g_order.push_back("EndOfFrame");
}

}  // namespace

TEST(RoutineFrame, EndOfFrameRunsAfterLateUpdateOfTheSameFrame) {
    g_order.clear();
    World world;
    auto* r = world.Create("R")->AddComponent<FrameRecorder>();
    r->StartCoroutine(AtEndOfFrame());
    world.Step(kTenthSecondFrame);
    EXPECT_EQ(g_order, (std::vector<std::string>{"Update", "LateUpdate", "EndOfFrame"}));
}

TEST(RoutineFrame, FreeRoutineRunsWithoutAnOwner) {
    World world;
    bool done = false;
    // Started on the scheduler directly, with no component to own it. At the default time scale
    // 0.2 s takes the two steps below.
    world.scheduler().Start(WaitGame(done, 0.2));
    for (int i = 0; i < 2; ++i) world.Step(kTenthSecondFrame);
    EXPECT_TRUE(done);
}

TEST(RoutineFrame, StartOnInactiveObjectIsRefusedWithAnError) {
    LogCapture log;
    World world;
    GameObject* go = world.Create("Off");
    auto* host = go->AddComponent<Host>();
    go->SetActive(false);
    bool done = false;
    // A refused start returns 0 in place of a routine's id.
    EXPECT_EQ(host->StartCoroutine(WaitGame(done, 0)), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "inactive"));
}
