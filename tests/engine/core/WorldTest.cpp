#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace engine;

namespace {
std::vector<std::string> g_calls;

// Records every lifecycle call with its object's name; the tutorial for how components live.
class Recorder : public Component {
public:
    void Awake() override { g_calls.push_back(name() + ".Awake"); }
    void OnEnable() override { g_calls.push_back(name() + ".OnEnable"); }
    void Start() override { g_calls.push_back(name() + ".Start"); }
    void Update() override { g_calls.push_back(name() + ".Update"); }
    void LateUpdate() override { g_calls.push_back(name() + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(name() + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(name() + ".OnDestroy"); }
};
}  // namespace

TEST(World, HelloWorld) {
    g_calls.clear();
    World world;
    GameObject* a = world.Create("A");
    a->AddComponent<Recorder>();
    world.Step(1 / 30.f);
    world.Destroy(a);
    world.Step(1 / 30.f);
    std::vector<std::string> expected{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate",
                                      "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"};
    EXPECT_EQ(g_calls, expected);
}
