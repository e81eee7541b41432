/*
 * Steps a World by hand and compares the calls its components receive, as strings in order, with
 * the order expected. The fixture points LifecycleRecorder's static log at its own vector; Frame
 * advances the world by kFrame and Take hands over what was written since the last Take, so an
 * expectation covers just the calls between two of them. Small local components look for a
 * sibling, throw or spawn an object during the frame. Later tests cover destruction, lookup,
 * application events, a throwing Update and scene loads, and the last one checks placement through
 * a parent without the fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/FrameTime.h"
#include "tests/support/LifecycleRecorder.h"

using namespace engine;

namespace {

// Looks up its sibling in Awake: only works if the whole tree exists first.
class NeedsSibling : public Component {
  public:
    bool sawSibling = false;
    void Awake() override { sawSibling = GetComponent<LifecycleRecorder>() != nullptr; }
};

// Counts before it throws, so the counter shows that Update was entered even though it never
// returns normally.
class Thrower : public Component {
  public:
    int updates = 0;
    void Update() override {
        ++updates;
        throw std::runtime_error("boom");
    }
};

// The flag is set before the object is made, so just the first Update spawns. It reaches the world
// through World::Current(), as component code has no fixture to ask.
class Spawner : public Component {
  public:
    void Update() override {
        if (spawned) return;
        spawned = true;
        World::Current().Create("Late")->AddComponent<LifecycleRecorder>();
    }
    bool spawned = false;
};

// The recorder's static pointer is set before the test body and cleared in TearDown, which gtest
// runs before the members are destroyed, so the pointer never outlives the vector it names.
struct LifecycleTest : ::testing::Test {
    std::vector<std::string> log;
    World world;
    void SetUp() override { LifecycleRecorder::log = &log; }
    void TearDown() override { LifecycleRecorder::log = nullptr; }
    void Frame() { world.Step(kFrame); }
    // Exchanging with an empty vector returns the calls and clears the log in one step. A Take
    // whose result is ignored is used to drop calls a test does not care about.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

}  // namespace

// Instantiate wakes the copy before it returns: object by object in creation order, Awake directly
// followed by OnEnable. Start is absent from the first log because it belongs to the next frame.
TEST_F(LifecycleTest, TemplatesWakeOnlyOnceTheWholeTreeIsBuiltInCreationOrder) {
    Prefab prefab{"Piece", [](Transform* parent) {
                      // The builder's own name for the root, "Root", does not survive: the copy is
                      // called after the prefab plus "(Clone)", and already so when the first
                      // Awake is recorded.
                      GameObject* root = World::Current().Create("Root", parent);
                      root->AddComponent<LifecycleRecorder>();
                      root->AddComponent<NeedsSibling>();
                      World::Current().Create("Child", root->transform())->AddComponent<LifecycleRecorder>();
                      return root;
                  }};
    GameObject* copy = world.Instantiate(prefab);
    EXPECT_EQ(copy->name(), "Piece(Clone)");
    EXPECT_TRUE(copy->GetComponent<NeedsSibling>()->sawSibling);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Piece(Clone).Awake", "Piece(Clone).OnEnable", "Child.Awake",
                                                "Child.OnEnable"}));
    // One frame goes phase by phase across objects: both Starts, then both Updates, then both
    // LateUpdates, rather than finishing one object before the next.
    Frame();
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"Piece(Clone).Start", "Child.Start", "Piece(Clone).Update",
                                        "Child.Update", "Piece(Clone).LateUpdate", "Child.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnFirstActivationAndStartBeforeTheirFirstUpdate) {
    GameObject* go = world.Create("Sleeper");
    // The object must be inactive before the recorder is added, otherwise the recorder would wake
    // on being added and there would be no first activation to observe.
    go->SetActive(false);
    go->AddComponent<LifecycleRecorder>();
    Frame();
    EXPECT_TRUE(Take().empty());
    // Activation calls Awake and OnEnable inside SetActive itself, while Start is held back until
    // the next frame, just ahead of the first Update.
    go->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Sleeper.Awake", "Sleeper.OnEnable"}));
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Sleeper.Start", "Sleeper.Update", "Sleeper.LateUpdate"}));
    go->SetActive(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Sleeper.OnDisable"}));
    go->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Sleeper.OnEnable"}));  // no second Awake or Start
}

// The frame walks only started components, joining each as it starts: one made first but woken
// late still updates before those made after it, and a disabled one starts the frame it is enabled.
TEST_F(LifecycleTest, ComponentsThatStartLateStillUpdateInCreationOrder) {
    GameObject* first = world.Create("First");
    first->SetActive(false);
    first->AddComponent<LifecycleRecorder>();
    auto* disabled = world.Create("Second")->AddComponent<LifecycleRecorder>();
    // Switched off after it was added, so Second has already woken but not started. First, added
    // to an inactive object, has not even woken. The two therefore join the frame from different
    // states.
    disabled->enabled(false);
    world.Create("Third")->AddComponent<LifecycleRecorder>();
    Take();
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Third.Start", "Third.Update", "Third.LateUpdate"}));
    first->SetActive(true);
    disabled->enabled(true);
    // Drops the wake and enable calls made by the two lines above, leaving just what the frame
    // itself sends.
    Take();
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"First.Start", "Second.Start", "First.Update",
                                                "Second.Update", "Third.Update", "First.LateUpdate",
                                                "Second.LateUpdate", "Third.LateUpdate"}));
}

// Kid's own active flag is never touched; it is switched off through its parent. The OnDisable
// arrives during SetActive, before another frame runs, and the following frame sends Kid nothing.
TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndTheirComponentsSkipUpdate) {
    GameObject* parent = world.Create("Parent");
    world.Create("Kid", parent->transform())->AddComponent<LifecycleRecorder>();
    Frame();
    Take();
    parent->SetActive(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Kid.OnDisable"}));
    Frame();
    EXPECT_TRUE(Take().empty());
}

// An object made in the middle of the Update phase wakes at once but gets none of Start, Update or
// LateUpdate in that frame, so its first frame is a whole one.
TEST_F(LifecycleTest, ComponentsAddedDuringUpdateStartNextFrame) {
    world.Create("Spawner")->AddComponent<Spawner>();
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Late.Awake", "Late.OnEnable"}));
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Late.Start", "Late.Update", "Late.LateUpdate"}));
}

// Destroy only queues the object. The frame that follows removes it together with its child and
// components, and a Ref to either the object or a component then tests false and gives null.
TEST_F(LifecycleTest, DestroyHappensAtTheEndOfTheFrameAndRefsThenReadNull) {
    GameObject* go = world.Create("Doomed");
    world.Create("Kid", go->transform())->AddComponent<LifecycleRecorder>();
    auto* probe = go->AddComponent<LifecycleRecorder>();
    Ref<GameObject> ref(go);
    Ref<LifecycleRecorder> probeRef(probe);
    Frame();
    Take();
    world.Destroy(go);
    EXPECT_TRUE(ref);  // still there until the frame ends
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(probeRef.get(), nullptr);
    EXPECT_EQ(world.Find("Doomed"), nullptr);
    EXPECT_EQ(world.Find("Kid"), nullptr);
    // Searching the log instead of comparing it whole leaves the other calls of that last frame,
    // and the order of the two OnDestroy calls, open.
    std::vector<std::string> calls = Take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Doomed.OnDestroy"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Kid.OnDestroy"), calls.end());
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    GameObject* go = world.Create("Later");
    Ref<GameObject> ref(go);
    world.Destroy(go, 0.5f);
    for (int i = 0; i < 14; ++i) Frame();  // 0.467 s
    EXPECT_TRUE(ref);
    // Fifteen frames come to about 0.5 s, where float rounding may fall on either side of the
    // delay. Two more frames, about 0.533 s in all, put the check clearly past it.
    Frame();
    Frame();
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, FindByNameTagAndType) {
    GameObject* a = world.Create("Alpha");
    a->tag("Finish");
    a->AddComponent<LifecycleRecorder>();
    GameObject* b = world.Create("Beta");
    b->AddComponent<LifecycleRecorder>();
    b->SetActive(false);
    EXPECT_EQ(world.Find("Alpha"), a);
    EXPECT_EQ(world.Find("Beta"), nullptr);  // inactive objects are not found by name
    EXPECT_EQ(world.FindIncludingInactive("Beta"), b);
    EXPECT_EQ(world.FindWithTag("Finish"), a);
    // Without an argument the search skips Beta's recorder, since Beta is inactive; passing true
    // counts both.
    EXPECT_EQ(world.FindObjectsOfType<LifecycleRecorder>().size(), 1u);
    EXPECT_EQ(world.FindObjectsOfType<LifecycleRecorder>(true).size(), 2u);
    EXPECT_EQ(a->transform()->Find("nothing"), nullptr);
}

TEST_F(LifecycleTest, ApplicationEventsReachEveryComponentOfActiveObjects) {
    world.Create("On")->AddComponent<LifecycleRecorder>();
    GameObject* off = world.Create("Off");
    off->AddComponent<LifecycleRecorder>();
    off->SetActive(false);
    Take();
    world.SendApplicationFocus(false);
    world.SendApplicationPause(true);
    world.SendApplicationQuit();
    EXPECT_EQ(Take(), (std::vector<std::string>{"On.Focus0", "On.Pause1", "On.Quit"}));
}

// Thrower is made first and so updates first, which means After.Update can be recorded only if the
// frame carries on past the exception. The second frame shows that a component that threw is still
// updated: its counter reaches 2.
TEST_F(LifecycleTest, AnExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    LogCapture capture;
    auto* thrower = world.Create("Thrower")->AddComponent<Thrower>();
    world.Create("After")->AddComponent<LifecycleRecorder>();
    Frame();
    Frame();
    EXPECT_EQ(thrower->updates, 2);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "boom"));
    std::vector<std::string> calls = Take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "After.Update"), 2);
}

TEST_F(LifecycleTest, SceneLoadsReplaceTheSceneButKeepSurvivors) {
    world.scenes().Register("First", 2,
                            [](World& w) { w.Create("FirstThing")->AddComponent<LifecycleRecorder>(); });
    world.scenes().Register("Second", 3,
                            [](World& w) { w.Create("SecondThing")->AddComponent<LifecycleRecorder>(); });
    std::vector<std::pair<std::string, int>> loaded;
    // The callback runs for the immediate load as well as for the queued one, so the list ends
    // with First and Second in that order, with their registered build indices.
    world.scenes().AddSceneLoaded([&](const Scene& s) { loaded.emplace_back(s.name, s.buildIndex); });
    ASSERT_TRUE(world.scenes().LoadSceneImmediate("First"));
    GameObject* keeper = world.Create("Keeper");
    // Marks Keeper to outlive the change of scene. FirstThing is not marked and is held by a Ref,
    // so its removal can be seen without touching a dead object.
    world.DontDestroyOnLoad(keeper);
    Ref<GameObject> first(world.Find("FirstThing"));
    EXPECT_TRUE(world.scenes().LoadScene("Second"));
    EXPECT_TRUE(first);  // loads happen at the end of the frame
    Frame();
    EXPECT_FALSE(first);
    EXPECT_NE(world.Find("SecondThing"), nullptr);
    EXPECT_NE(world.Find("Keeper"), nullptr);
    EXPECT_EQ(world.scenes().GetActiveScene().name, "Second");
    EXPECT_EQ(loaded, (std::vector<std::pair<std::string, int>>{{"First", 2}, {"Second", 3}}));
    LogCapture capture;
    // An unregistered name is refused at the call, not at the end of the frame: the result is
    // false and the error names the scene.
    EXPECT_FALSE(world.scenes().LoadScene("Nowhere"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Nowhere"));
}

TEST(Transform, WorldPlacementComposesThroughParents) {
    World world;
    GameObject* parent = world.Create("Parent");
    parent->transform()->position({1, 2, 0});
    parent->transform()->localScale({2, 2, 1});
    parent->transform()->localEulerAngles({0, 0, 90});
    GameObject* child = world.Create("Child", parent->transform());
    child->transform()->localPosition({1, 0, 0});
    // The child's local (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by
    // the parent's (1, 2), giving (1, 4).
    Vec3 p = child->transform()->position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 4, 1e-5);
    // Passing true keeps the world placement, so the child's own local values must take over what
    // the parent gave: y stays 4 and the scale stays 2 with no parent left.
    child->transform()->SetParent(nullptr, true);
    EXPECT_NEAR(child->transform()->position().y, 4, 1e-5);
    EXPECT_NEAR(child->transform()->lossyScale().x, 2, 1e-5);
}
