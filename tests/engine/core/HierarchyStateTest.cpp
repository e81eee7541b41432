// What the world keeps between frames rather than working out on every call: whether an object is
// active in the hierarchy, which components may start, which are asleep to the walk of updates.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "tests/support/FrameTime.h"

using namespace engine;

namespace {

std::vector<std::string> g_log;

class Probe : public Component {
  public:
    void Start() override { g_log.push_back(name() + ".Start"); }
    void Update() override { g_log.push_back(name() + ".Update"); }
};

// Activates `target` in its Start.
class ActivateOnStart : public Component {
  public:
    GameObject* target = nullptr;
    void Start() override {
        g_log.push_back(name() + ".Start");
        target->SetActive(true);
    }
};

// Stays out of the walk of updates until it is woken.
class Sleeper : public Component {
  public:
    bool sleepNow = false;
    void Update() override {
        g_log.push_back(name() + ".Update");
        if (sleepNow) SleepUpdates();
        sleepNow = false;
    }
    void Wake() { WakeUpdates(); }
};

// Wakes `target` in its Update.
class Waker : public Component {
  public:
    Sleeper* target = nullptr;
    bool wakeNow = false;
    void Update() override {
        g_log.push_back(name() + ".Update");
        if (wakeNow && target) target->Wake();
        wakeNow = false;
    }
};

struct HierarchyStateTest : ::testing::Test {
    World world;
    void SetUp() override { g_log.clear(); }
    void Frame() { world.Step(kFrame); }
    std::vector<std::string> Take() { return std::exchange(g_log, {}); }
};

}  // namespace

TEST_F(HierarchyStateTest, ActiveInHierarchyFollowsEveryAncestorAndEveryReparenting) {
    GameObject* root = world.Create("Root");
    GameObject* middle = world.Create("Middle", root->transform());
    GameObject* leaf = world.Create("Leaf", middle->transform());
    Component* part = leaf->AddComponent<Probe>();
    GameObject* elsewhere = world.Create("Elsewhere");
    elsewhere->SetActive(false);

    EXPECT_TRUE(leaf->activeInHierarchy());
    root->SetActive(false);
    EXPECT_FALSE(middle->activeInHierarchy());
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_FALSE(part->isActiveAndEnabled());
    leaf->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(middle->activeInHierarchy());
    EXPECT_FALSE(leaf->activeInHierarchy()) << "its own flag still holds it back";
    leaf->SetActive(true);
    EXPECT_TRUE(part->isActiveAndEnabled());

    // Moved under an inactive parent, and out again.
    middle->transform()->SetParent(elsewhere->transform());
    EXPECT_FALSE(middle->activeInHierarchy());
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_FALSE(part->isActiveAndEnabled());
    EXPECT_TRUE(root->activeInHierarchy());
    leaf->transform()->SetParent(root->transform());
    EXPECT_TRUE(leaf->activeInHierarchy());
    EXPECT_TRUE(part->isActiveAndEnabled());
    EXPECT_FALSE(middle->activeInHierarchy());
    middle->transform()->SetParent(nullptr);
    EXPECT_TRUE(middle->activeInHierarchy());

    // A child created under an inactive parent, then the parent activated.
    GameObject* late = world.Create("Late", elsewhere->transform());
    EXPECT_FALSE(late->activeInHierarchy());
    elsewhere->SetActive(true);
    EXPECT_TRUE(late->activeInHierarchy());

    // A component added to an inactive object reads inactive, and follows the object.
    late->SetActive(false);
    Component* added = late->AddComponent<Probe>();
    EXPECT_FALSE(added->isActiveAndEnabled());
    late->SetActive(true);
    EXPECT_TRUE(added->isActiveAndEnabled());
    added->enabled(false);
    EXPECT_FALSE(added->isActiveAndEnabled());
}

TEST_F(HierarchyStateTest, AComponentStartsOnceItsParentIsActivatedAgain) {
    GameObject* parent = world.Create("Parent");
    GameObject* child = world.Create("Child", parent->transform());
    parent->SetActive(false);
    child->AddComponent<Probe>();
    Frame();
    Frame();
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Child.Start", "Child.Update"}));
}

// A Start that activates an object whose component comes later in creation order starts it in the
// same pass; one that comes earlier starts in the next pass, still before any Update.
TEST_F(HierarchyStateTest, ComponentsReadiedByAStartStartInCreationOrderBeforeAnyUpdate) {
    GameObject* early = world.Create("Early");
    early->SetActive(false);
    early->AddComponent<Probe>();
    GameObject* opener = world.Create("Opener");
    auto* opens = opener->AddComponent<ActivateOnStart>();
    GameObject* later = world.Create("Later");
    later->SetActive(false);
    later->AddComponent<Probe>();
    GameObject* secondOpener = world.Create("SecondOpener");
    secondOpener->SetActive(false);
    auto* opensLater = secondOpener->AddComponent<ActivateOnStart>();
    opens->target = secondOpener;
    opensLater->target = later;
    GameObject* last = world.Create("Last");
    last->AddComponent<Probe>();
    // Opener starts and readies SecondOpener (after it): same pass; that readies Later, which
    // comes before SecondOpener: next pass. Early never becomes ready.
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Opener.Start", "SecondOpener.Start", "Last.Start",
                                                "Later.Start", "Later.Update", "Last.Update"}));
    opensLater->target = early;
    early->SetActive(false);
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Later.Update", "Last.Update"}));
    early->SetActive(true);
    Frame();
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"Early.Start", "Early.Update", "Later.Update", "Last.Update"}));
}

TEST_F(HierarchyStateTest, ADisabledComponentStartsWhenEnabled) {
    GameObject* go = world.Create("Go");
    auto* probe = go->AddComponent<Probe>();
    probe->enabled(false);
    Frame();
    EXPECT_TRUE(Take().empty());
    probe->enabled(true);
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Go.Start", "Go.Update"}));
}

// A sleeper woken by a component updated before it is updated in the same frame, as if it had never
// left; woken by one updated after it, it is next updated in the next frame.
TEST_F(HierarchyStateTest, ASleeperWokenDuringTheWalkTakesItsPlace) {
    auto* before = world.Create("Before")->AddComponent<Waker>();
    auto* sleeper = world.Create("Sleeper")->AddComponent<Sleeper>();
    auto* after = world.Create("After")->AddComponent<Waker>();
    before->target = after->target = sleeper;
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Before.Update", "Sleeper.Update", "After.Update"}));

    sleeper->sleepNow = true;
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Before.Update", "Sleeper.Update", "After.Update"}));
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Before.Update", "After.Update"}));

    before->wakeNow = true;
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Before.Update", "Sleeper.Update", "After.Update"}));

    sleeper->sleepNow = true;
    Frame();
    Take();
    after->wakeNow = true;
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Before.Update", "After.Update"}));
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Before.Update", "Sleeper.Update", "After.Update"}));

    // Asleep and woken again within one frame, it never leaves.
    sleeper->sleepNow = true;
    after->wakeNow = true;
    Frame();
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Before.Update", "Sleeper.Update", "After.Update",
                                                "Before.Update", "Sleeper.Update", "After.Update"}));

    // Woken from outside the walk; destroyed while asleep.
    sleeper->sleepNow = true;
    Frame();
    Frame();
    Take();
    sleeper->Wake();
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Before.Update", "Sleeper.Update", "After.Update"}));
    sleeper->sleepNow = true;
    Frame();
    world.Destroy(sleeper->gameObject());
    Frame();
    Frame();
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"Before.Update", "Sleeper.Update", "After.Update", "Before.Update",
                                        "After.Update", "Before.Update", "After.Update"}));
}

// A transform keeps the cosine and sine of its rotation for the angle they were taken of.
TEST_F(HierarchyStateTest, PlacementsFollowEveryChangeOfAParentsRotation) {
    GameObject* board = world.Create("Board");
    GameObject* piece = world.Create("Piece", board->transform());
    piece->transform()->localPosition({2, 0, 0});
    for (float angle : {0.0f, 90.0f, 30.0f, 90.0f, -0.0f, 180.0f, 0.0f}) {
        board->transform()->localEulerAngles({0, 0, angle});
        const float rad = angle * kDeg2Rad;
        const Vec3 p = piece->transform()->position();
        EXPECT_EQ(p.x, 2 * std::cos(rad) - 0 * std::sin(rad)) << angle;
        EXPECT_EQ(p.y, 2 * std::sin(rad) + 0 * std::cos(rad)) << angle;
    }
}
