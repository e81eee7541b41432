/*
 * Runs one object through creation, two world steps and a destroy, then compares the full call
 * order: Destroy is deferred, so the second step still updates the object before it is disabled
 * and destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/FrameTime.h"
#include "tests/support/LifecycleRecorder.h"

using namespace engine;

TEST(World, HelloWorld) {
    std::vector<std::string> calls;
    LifecycleRecorder::log = &calls;
    World world;
    GameObject* a = world.Create("A");
    a->AddComponent<LifecycleRecorder>();
    world.Step(kFrame);
    world.Destroy(a);
    world.Step(kFrame);
    std::vector<std::string> expected{"A.Awake",  "A.OnEnable",   "A.Start",     "A.Update",   "A.LateUpdate",
                                      "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"};
    EXPECT_EQ(calls, expected);
    LifecycleRecorder::log = nullptr;
}
