/*
 * Checks calling a component's methods by name after a delay, once or repeatedly. A test component
 * registers its methods on Awake, the tests queue calls on it, and stepping the world in tenths of
 * a second makes them come due. The parameterised tests run at time scales 0, 1 and 2, since
 * delays count game time.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/World.h"
#include "tests/support/FrameTime.h"

using namespace engine;

namespace {

// A component with the methods it lets be invoked by name.
class Caller : public Component {
  public:
    int calls = 0;
    long long firstCallFrame = -1;
    void Awake() override {
        RegisterMethod("Tick", [this] {
            // Keeps the first frame even if more calls follow.
            if (firstCallFrame < 0) firstCallFrame = Time::frameCount();
            ++calls;
        });
        RegisterMethod("Fail", [] { throw std::runtime_error("invoke failed"); });
    }
};

struct Case {
    float timeScale;
    long long oneSecondFrame;  // -1: never
    int repeatsInTwoRealSeconds;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << "time scale " << c.timeScale;
}
// At scale 2 a frame lasts 0.2 game seconds, so one second ends in frame 5. Twenty frames are then
// 4 game seconds, which hold 4 / 0.5 = 8 repeats.
const Case kCases[] = {{0, -1, 0}, {1, 10, 4}, {2, 5, 8}};

class InvokeTest : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        world.time().timeScale = GetParam().timeScale;
        caller = world.Create("Caller")->AddComponent<Caller>();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(kTenthSecondFrame);
    }
    World world;
    Caller* caller = nullptr;
};

}  // namespace

TEST_P(InvokeTest, InvokeWaitsGameSeconds) {
    caller->Invoke("Tick", 1);
    EXPECT_TRUE(caller->IsInvoking("Tick"));
    Run(20);
    EXPECT_EQ(caller->firstCallFrame, GetParam().oneSecondFrame);
    EXPECT_EQ(caller->calls, GetParam().oneSecondFrame < 0 ? 0 : 1);
    // With time stopped the call is still pending; otherwise a single call leaves nothing behind.
    EXPECT_EQ(caller->IsInvoking("Tick"), GetParam().oneSecondFrame < 0);
}

TEST_P(InvokeTest, InvokeRepeating) {
    caller->InvokeRepeating("Tick", 0.5f, 0.5f);
    Run(20);
    EXPECT_EQ(caller->calls, GetParam().repeatsInTwoRealSeconds);
    EXPECT_TRUE(caller->IsInvoking());
}

TEST_P(InvokeTest, CancelInvokeStopsPendingCalls) {
    caller->Invoke("Tick", 0.5f);
    // Caller registers no "Other". The name is still accepted as pending, and it is cancelled
    // before it could come due.
    caller->InvokeRepeating("Other", 0.5f, 0.5f);
    caller->CancelInvoke("Tick");
    EXPECT_FALSE(caller->IsInvoking("Tick"));
    EXPECT_TRUE(caller->IsInvoking("Other"));
    caller->CancelInvoke();
    EXPECT_FALSE(caller->IsInvoking());
    Run(20);
    EXPECT_EQ(caller->calls, 0);
}

TEST_P(InvokeTest, DestroyedOwnerIsNeverCalled) {
    caller->Invoke("Tick", 0.2f);
    world.Destroy(caller->gameObject());
    Run(20);
    // At scale 0 the call would never come due, so an empty queue there must result from the
    // owner's destruction.
    EXPECT_EQ(world.invoker().Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, InvokeTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    // Test names must be unique and free of dots, hence the cast to int; scales 1 and 1.5 would
    // collide.
    return "scale" + std::to_string(static_cast<int>(info.param.timeScale));
});

TEST(Invoke, ExceptionInAnInvokedMethodIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    World world;
    auto* caller = world.Create("Caller")->AddComponent<Caller>();
    // Queued ahead of "Tick" for the same frame, so the throw has a later call it could have
    // blocked.
    caller->Invoke("Fail", 0);
    caller->Invoke("Tick", 0);
    world.Step(kTenthSecondFrame);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "invoke failed"));
    EXPECT_EQ(caller->calls, 1);
}

TEST(Invoke, UnknownMethodIsAWarning) {
    LogCapture log;
    World world;
    auto* caller = world.Create("Caller")->AddComponent<Caller>();
    caller->Invoke("Missing", 0);
    world.Step(kTenthSecondFrame);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Missing"));
}
