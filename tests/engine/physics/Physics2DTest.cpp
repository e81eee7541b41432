/*
 * Steps a world holding colliders and bodies and checks which trigger calls go out, in which order
 * and in which frame. Listeners append strings to one shared list, which the fixture clears before
 * each test; tests move, disable, reparent or destroy objects between steps and compare the list.
 * A crowd test compares the kept contacts with a direct overlap test of each pair that could meet.
 * The remaining tests look at shapes without stepping, and at which collider is picked at a point
 * when sort keys, parents and creation order compete.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Sorting.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/FrameTime.h"

using namespace engine;

namespace {

// Global because listeners are made by the world and have no link to the fixture. Clearing it in
// SetUp also drops anything written while the previous test's world was being torn down.
std::vector<std::string> g_events;

// Writes "frame:Receiver.Phase(otherName/otherTag)" for each trigger call it hears.
class TriggerLog : public Component {
  public:
    void OnTriggerEnter2D(Collider2D* other) override { Note("Enter", other); }
    void OnTriggerStay2D(Collider2D* other) override { Note("Stay", other); }
    void OnTriggerExit2D(Collider2D* other) override { Note("Exit", other); }

  private:
    // Reads the other collider's name and tag during the call, so an exit sent because of a
    // destruction passes just if the other object can still be read then. The frame number shows
    // whether a call came from a step or directly from a change made between steps.
    void Note(const char* phase, Collider2D* other) {
        g_events.push_back(std::to_string(World::Current().time().frameCount) + ":" + name() + "." + phase +
                           "(" + other->name() + "/" + other->gameObject()->tag() + ")");
    }
};

// The members are public because the crowd check is a free function that builds its scene through
// Spot, Car, Step and world.
class Physics2DTest : public ::testing::Test {
  public:
    void SetUp() override { g_events.clear(); }

    // A static trigger: it has no body, so it meets only colliders that have one. With the default
    // size it reaches 0.5 from its centre on each axis.
    GameObject* Spot(const std::string& name, Vec2 at, Vec2 size = {1, 1}) {
        GameObject* go = world.Create(name);
        go->tag("ParkingSpot");
        go->transform()->position(Vec3(at));
        auto* box = go->AddComponent<BoxCollider2D>();
        box->size = size;
        box->isTrigger = true;
        go->AddComponent<TriggerLog>();
        return go;
    }
    // The moving side: a body and a circle that is not a trigger, so it needs a trigger on the
    // other side to be in contact. It overlaps a default spot on the same row when the centres are
    // less than 0.75 apart.
    GameObject* Car(const std::string& name, Vec2 at) {
        GameObject* go = world.Create(name);
        go->tag("Car");
        go->transform()->position(Vec3(at));
        go->AddComponent<CircleCollider2D>()->radius = 0.25f;
        go->AddComponent<Rigidbody2D>();
        go->AddComponent<TriggerLog>();
        return go;
    }
    void Step() { world.Step(kFrame); }
    static void MoveX(GameObject* go, float x) {
        go->transform()->position({x, go->transform()->position().y, 0});
    }

    World world;
};

TEST_F(Physics2DTest, MoverPassingThroughTriggerEntersStaysAndExits) {
    Spot("Spot", {0, 0});
    GameObject* car = Car("Car", {-2, 0});
    Step();  // frame 1: apart
    MoveX(car, -0.6f);
    Step();  // frame 2: 0.25 + 0.5 reaches past 0.6, so they overlap
    MoveX(car, 0.3f);
    Step();  // frame 3: still inside
    MoveX(car, 2);
    Step();  // frame 4: gone
    Step();  // frame 5: nothing more
    // The first overlapping frame sends Enter and then Stay; the frame of the exit sends no Stay.
    // In both phases the spot hears before the car.
    std::vector<std::string> expected{"2:Spot.Enter(Car/Car)", "2:Car.Enter(Spot/ParkingSpot)",
                                      "2:Spot.Stay(Car/Car)",  "2:Car.Stay(Spot/ParkingSpot)",
                                      "3:Spot.Stay(Car/Car)",  "3:Car.Stay(Spot/ParkingSpot)",
                                      "4:Spot.Exit(Car/Car)",  "4:Car.Exit(Spot/ParkingSpot)"};
    EXPECT_EQ(g_events, expected);
}

TEST_F(Physics2DTest, MovingFromOneSpotToTheNextLeavesTheOldOneFirst) {
    // A piece clears what it is over on exit, so the old spot's exit must come before the new spot's calls.
    Spot("A", {0, 0});
    Spot("B", {3, 0});
    GameObject* car = Car("Car", {0, 0});
    Step();
    g_events.clear();
    // One jump takes the car from A to B, whose left edge is at 2.5, so the exit and the enter
    // fall in the same frame and their order can be compared.
    MoveX(car, 3);
    Step();
    std::vector<std::string> expected{"2:A.Exit(Car/Car)",  "2:Car.Exit(A/ParkingSpot)",
                                      "2:B.Enter(Car/Car)", "2:Car.Enter(B/ParkingSpot)",
                                      "2:B.Stay(Car/Car)",  "2:Car.Stay(B/ParkingSpot)"};
    EXPECT_EQ(g_events, expected);
}

// Covers both ways a pair can overlap and still not count: A and B have triggers but no body,
// while Solid and SolidSpot have a body but no trigger. The contact count shows that no silent
// contact is kept either.
TEST_F(Physics2DTest, PairsNeedABodyAndATrigger) {
    Spot("A", {0, 0});
    Spot("B", {0.2f, 0});  // two static triggers on top of each other
    GameObject* solid = Car("Solid", {5, 0});
    GameObject* solidSpot = world.Create("SolidSpot");
    solidSpot->transform()->position({5, 0, 0});
    solidSpot->AddComponent<BoxCollider2D>();  // not a trigger, and neither is the car's circle
    solidSpot->AddComponent<TriggerLog>();
    (void)solid;
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_TRUE(g_events.empty());
    EXPECT_EQ(world.Get<Physics2D>().contactCount(), 0u);
}

// Part has no body of its own and belongs to the car's, the nearest one above it. Its trigger box
// lies right over the car's circle, so only the shared body keeps the two from meeting.
TEST_F(Physics2DTest, CollidersOfOneBodyNeverMeetEachOther) {
    GameObject* car = Car("Car", {0, 0});
    GameObject* part = world.Create("Part", car->transform());
    part->AddComponent<BoxCollider2D>()->isTrigger = true;
    part->AddComponent<TriggerLog>();
    for (int i = 0; i < 2; ++i) Step();
    EXPECT_TRUE(g_events.empty());
}

// The contact pass pairs only colliders whose bounds meet along the axis it sweeps and on the other;
// this crowd (a board of spots of mixed shapes, rotations and sizes, movers among them, some exactly
// edge to edge, some a hair apart) must come out pair for pair as the exact test of every pair says,
// laid out in rows (swept along x) or in columns (swept along y).
void ExpectCrowdPairsAsTheExactTestSays(Physics2DTest& test, bool columns) {
    // Swapping x and y turns the whole crowd onto its side, so both layouts hold the same pairs
    // and differ just in the axis along which they are spread.
    auto at = [columns](Vec2 p) { return columns ? Vec2{p.y, p.x} : p; };
    std::vector<Collider2D*> statics, movers;
    // Eight by five spots of size 1 at spacing 1, so neighbours that are not turned lie exactly
    // edge to edge.
    for (int i = 0; i < 40; ++i) {
        GameObject* go =
            test.Spot("S" + std::to_string(i), at({static_cast<float>(i % 8), static_cast<float>(i / 8)}));
        if (i % 3 == 0) go->transform()->localEulerAngles({0, 0, 15.0f * static_cast<float>(i)});
        // Every fifth spot carries two colliders, and both go into the list because contacts are
        // kept per collider, not per object.
        if (i % 5 == 0) go->AddComponent<CircleCollider2D>()->isTrigger = true;
        for (Collider2D* c : go->GetComponents<Collider2D>()) statics.push_back(c);
    }
    // Chosen around the borders. The mover at (1.75, 0) spans 1.5 to 2 in x: it just touches the
    // right edge of spot 1, which is no overlap, and lies inside spot 2. The one at (100, 100)
    // meets nothing.
    const Vec2 moverAt[] = {{0.5f, 0.5f},     {1.75f, 0}, {3, 2}, {6.5f, 4.5f}, {-1.25f, 0},
                            {-1.2500001f, 1}, {7.75f, 3}, {4, 4}, {2.5f, 1.5f}, {100, 100}};
    for (Vec2 p : moverAt) movers.push_back(test.Car("M", at(p))->GetComponent<Collider2D>());
    test.Step();

    const Physics2D& physics = test.world.Get<Physics2D>();
    int touching = 0;
    for (size_t i = 0; i < movers.size(); ++i) {
        std::vector<Collider2D*> others = statics;
        // Takes only the movers after this one, so no pair is counted twice. Pairs of two statics
        // are left out, since without a body they cannot be in contact.
        others.insert(others.end(), movers.begin() + static_cast<long>(i) + 1, movers.end());
        for (Collider2D* other : others) {
            // Two movers have no trigger between them and never form a contact, so this
            // expectation holds for them only while they are placed apart. The closest two, at (3,
            // 2) and (2.5, 1.5), are about 0.71 apart against 0.5 for both radii; keep that when
            // adding positions.
            bool expected = movers[i]->worldShape().Overlaps(other->worldShape());
            EXPECT_EQ(physics.IsTouching(movers[i], other), expected)
                << "mover " << i << " and " << other->name() << (expected ? " overlap" : " are apart");
            touching += expected;
        }
    }
    // The loop finds wrong answers for the pairs it asks about; the equal totals rule out contacts
    // it never asks about, such as one between two statics.
    EXPECT_EQ(physics.contactCount(), static_cast<size_t>(touching));
    // Keeps the test from passing on a crowd in which hardly anything overlaps.
    EXPECT_GT(touching, 10);
}

TEST_F(Physics2DTest, EveryOverlappingPairOfACrowdIsInContactAndNoOther) {
    ExpectCrowdPairsAsTheExactTestSays(*this, false);
}

TEST_F(Physics2DTest, EveryOverlappingPairOfACrowdInColumnsIsInContactAndNoOther) {
    ExpectCrowdPairsAsTheExactTestSays(*this, true);
}

// Adds a listener to its own object when it hears an enter.
class AddListenerOnEnter : public Component {
  public:
    void OnTriggerEnter2D(Collider2D*) override {
        // The flag limits this to one added listener, however many enters follow.
        if (!added) gameObject()->AddComponent<TriggerLog>();
        added = true;
    }
    bool added = false;
};

// The receivers of an object's contacts are listed once and kept: one added by a callback does not
// hear the call under way, and hears the next one.
TEST_F(Physics2DTest, AListenerAddedInACallbackHearsTheNextCallOfTheSameFrame) {
    GameObject* spot = world.Create("Spot");
    spot->AddComponent<BoxCollider2D>()->isTrigger = true;
    spot->AddComponent<AddListenerOnEnter>();
    Car("Car", {0, 0});
    Step();
    // No Spot.Enter appears, because the spot's only logger was added while that enter was being
    // delivered. It is there for the Stay of the same frame.
    std::vector<std::string> expected{"1:Car.Enter(Spot/Untagged)", "1:Spot.Stay(Car/Car)",
                                      "1:Car.Stay(Spot/Untagged)"};
    EXPECT_EQ(g_events, expected);
    g_events.clear();
    spot->AddComponent<TriggerLog>();  // two now
    Step();
    expected = {"2:Spot.Stay(Car/Car)", "2:Spot.Stay(Car/Car)", "2:Car.Stay(Spot/Untagged)"};
    EXPECT_EQ(g_events, expected);
    g_events.clear();
    world.Destroy(spot->GetComponents<TriggerLog>().front());
    Step();  // queued for the end of the frame: heard once more
    Step();
    expected = {"3:Spot.Stay(Car/Car)", "3:Spot.Stay(Car/Car)", "3:Car.Stay(Spot/Untagged)",
                "4:Spot.Stay(Car/Car)", "4:Car.Stay(Spot/Untagged)"};
    EXPECT_EQ(g_events, expected);
}

// Which body a collider belongs to is kept between frames, and must follow the components and the
// parents of the objects above it.
TEST_F(Physics2DTest, ABodyAddedRemovedOrReparentedChangesWhichPairsMeet) {
    Spot("Spot", {0, 0});
    GameObject* crate = world.Create("Crate");
    auto* box = crate->AddComponent<BoxCollider2D>();
    box->size = {0.5f, 0.5f};
    crate->AddComponent<TriggerLog>();
    Step();
    EXPECT_TRUE(g_events.empty()) << "two static colliders never meet";
    auto* body = crate->AddComponent<Rigidbody2D>();
    Step();
    // Only the first event is compared, since the Stay calls that follow the enter are not what
    // this test is about.
    EXPECT_EQ(g_events.front(), "2:Spot.Enter(Crate/Untagged)");
    g_events.clear();
    // A disabled body counts as no body: the crate becomes static, and two statics do not meet, so
    // the next step ends the contact although nothing moved.
    body->enabled(false);
    Step();
    EXPECT_EQ(g_events.front(), "3:Spot.Exit(Crate/Untagged)");
    body->enabled(true);
    Step();
    g_events.clear();
    world.Destroy(body);
    Step();  // the body counts as gone as soon as it is queued
    EXPECT_EQ(g_events.front(), "5:Spot.Exit(Crate/Untagged)");
    g_events.clear();

    GameObject* truck = world.Create("Truck");
    truck->transform()->position({20, 0, 0});
    truck->AddComponent<Rigidbody2D>();
    // Without a second argument SetParent keeps the world placement, so the crate stays at the
    // origin, over the spot, while its new parent stands at x = 20. Only its body changes.
    crate->transform()->SetParent(truck->transform());
    Step();
    EXPECT_EQ(g_events.front(), "6:Spot.Enter(Crate/Untagged)") << "the crate now rides the truck";
    g_events.clear();
    crate->transform()->SetParent(nullptr);
    Step();
    EXPECT_EQ(g_events.front(), "7:Spot.Exit(Crate/Untagged)");
}

TEST_F(Physics2DTest, DisablingAColliderMidContactExitsAtOnceAndReentersLater) {
    Spot("Spot", {0, 0});
    GameObject* car = Car("Car", {0, 0});
    Step();
    g_events.clear();
    car->GetComponent<CircleCollider2D>()->enabled(false);
    // Both exits carry frame 1, as they are sent from inside enabled(false) and not by the next
    // step.
    std::vector<std::string> exits{"1:Spot.Exit(Car/Car)", "1:Car.Exit(Spot/ParkingSpot)"};
    EXPECT_EQ(g_events, exits);
    Step();
    EXPECT_EQ(g_events.size(), 2u);
    // Enabling sends nothing by itself; the pair is found again by the step, so the enter carries
    // frame 3 and comes third in the list, after the two exits.
    car->GetComponent<CircleCollider2D>()->enabled(true);
    Step();
    EXPECT_EQ(g_events.at(2), "3:Spot.Enter(Car/Car)");
}

TEST_F(Physics2DTest, DeactivatingTheStaticSideEndsTheContact) {
    GameObject* spot = Spot("Spot", {0, 0});
    Car("Car", {0, 0});
    Step();
    g_events.clear();
    // The exits go out during SetActive, still in frame 1, and reach the spot's own listener too.
    // The step afterwards adds nothing.
    spot->SetActive(false);
    Step();
    std::vector<std::string> expected{"1:Spot.Exit(Car/Car)", "1:Car.Exit(Spot/ParkingSpot)"};
    EXPECT_EQ(g_events, expected);
}

TEST_F(Physics2DTest, DestroyedMoverSendsExitWhileItCanStillBeRead) {
    Spot("Spot", {0, 0});
    GameObject* car = Car("Car", {0, 0});
    Step();
    g_events.clear();
    world.Destroy(car);
    Step();  // frame 2: stays, then the end-of-frame removal ends the contact
    Step();
    std::vector<std::string> expected{"2:Spot.Stay(Car/Car)", "2:Car.Stay(Spot/ParkingSpot)",
                                      "2:Spot.Exit(Car/Car)", "2:Car.Exit(Spot/ParkingSpot)"};
    EXPECT_EQ(g_events, expected);
    // The second step added no late calls, and the totals show that the car's collider was taken
    // out along with the contact, leaving just the spot's.
    EXPECT_EQ(world.Get<Physics2D>().contactCount(), 0u);
    EXPECT_EQ(world.Get<Physics2D>().colliderCount(), 1u);
}

TEST_F(Physics2DTest, DestroyingTheStaticSideMidContact) {
    GameObject* spot = Spot("Spot", {0, 0});
    GameObject* car = Car("Car", {0, 0});
    Step();
    g_events.clear();
    // Ends the contact during the call, with no wait for the end of the frame. The car can still
    // read the spot's name and tag in that exit, and the next step must not bring the dead
    // collider up again.
    world.DestroyImmediate(spot);
    EXPECT_EQ(g_events.back(), "1:Car.Exit(Spot/ParkingSpot)");
    g_events.clear();
    Step();
    EXPECT_TRUE(g_events.empty());
    EXPECT_TRUE(car->IsAlive());
}

// Ends the contact from inside the first callback of a frame.
class DisableOtherOnEnter : public Component {
  public:
    // Here other is the car's circle. Disabling it ends the contact before this callback returns,
    // while the enter is still being handed out.
    void OnTriggerEnter2D(Collider2D* other) override { other->enabled(false); }
};

TEST_F(Physics2DTest, ContactEndedInsideACallbackGetsNoFurtherCalls) {
    GameObject* spot = Spot("Spot", {0, 0});
    // Added after the logger that Spot attaches, so the logger notes the enter before the contact
    // is ended. The car then gets an exit without ever having heard an enter.
    spot->AddComponent<DisableOtherOnEnter>();
    Car("Car", {0, 0});
    Step();
    // The spot's first listener hears the enter, the second ends the contact: exit to both, no stay.
    std::vector<std::string> expected{"1:Spot.Enter(Car/Car)", "1:Spot.Exit(Car/Car)",
                                      "1:Car.Exit(Spot/ParkingSpot)"};
    EXPECT_EQ(g_events, expected);
}

class ThrowOnEnter : public Component {
  public:
    void OnTriggerEnter2D(Collider2D*) override { throw std::runtime_error("spot exploded"); }
};

TEST_F(Physics2DTest, AThrowingListenerIsLoggedAndTheOthersStillHear) {
    GameObject* spot = world.Create("Spot");
    spot->AddComponent<BoxCollider2D>()->isTrigger = true;
    // The thrower is added ahead of the logger, so the logger's enter can be recorded only if
    // delivery carries on after the exception.
    spot->AddComponent<ThrowOnEnter>();
    spot->AddComponent<TriggerLog>();
    Car("Car", {0, 0});
    LogCapture log;
    Step();
    EXPECT_TRUE(log.Contains("spot exploded"));
    EXPECT_EQ(g_events.at(0), "1:Spot.Enter(Car/Car)");
}

// The spot leaves with its scene and hears nothing, while the car was marked to stay and is told
// of the exit. The load runs between steps, so that exit still carries frame 1.
TEST_F(Physics2DTest, SceneUnloadEndsContactsSilentlyExceptForSurvivors) {
    GameObject* keeper = Car("Keeper", {0, 0});
    world.DontDestroyOnLoad(keeper);
    world.scenes().Register("Level", 2, [this](World&) { Spot("Spot", {0, 0}); });
    world.scenes().Register("Other", 3, [](World&) {});
    world.scenes().LoadSceneImmediate("Level");
    Step();
    g_events.clear();
    world.scenes().LoadSceneImmediate("Other");
    std::vector<std::string> expected{"1:Keeper.Exit(Spot/ParkingSpot)"};
    EXPECT_EQ(g_events, expected);
}

struct ShapeCase {
    const char* what;
    Shape2D a, b;
    bool overlaps;
};

// Touching is not overlapping: two boxes with half extents of 1 and centres 2 apart do not count.
// At a corner the circle is measured to the corner itself: from (1.6, 1.6) to (1, 1) is about
// 0.85, more than the radius 0.8, though the bounds cross; from (1.5, 1.5) it is about 0.71 and
// they overlap.
TEST(Shape2D, OverlapTable) {
    const ShapeCase cases[] = {
        {"boxes crossing", Shape2D::Box({0, 0}, {1, 1}), Shape2D::Box({1.5f, 0.5f}, {1, 1}), true},
        {"boxes touching edges", Shape2D::Box({0, 0}, {1, 1}), Shape2D::Box({2, 0}, {1, 1}), false},
        {"circles crossing", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({1.9f, 0}, 1), true},
        {"circles touching", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({2, 0}, 1), false},
        {"circle near a box corner", Shape2D::Box({0, 0}, {1, 1}), Shape2D::Circle({1.6f, 1.6f}, 0.8f),
         false},
        {"circle over a box corner", Shape2D::Box({0, 0}, {1, 1}), Shape2D::Circle({1.5f, 1.5f}, 0.8f), true},
        {"circle inside a box", Shape2D::Circle({0.1f, 0}, 0.1f), Shape2D::Box({0, 0}, {5, 5}), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.Overlaps(c.b), c.overlaps) << c.what;
        // The pairs mix kinds, so each is asked from both sides to show that the answer does not
        // depend on which shape does the asking.
        EXPECT_EQ(c.b.Overlaps(c.a), c.overlaps) << c.what << " (swapped)";
    }
}

TEST(Collider2D, WorldShapeFollowsPositionOffsetAndLossyScale) {
    World world;
    GameObject* parent = world.Create("Board");
    parent->transform()->position({10, 0, 0});
    parent->transform()->localScale({2, 3, 1});
    GameObject* go = world.Create("Spot", parent->transform());
    go->transform()->localPosition({1, 1, 0});
    go->transform()->localScale({-1, 1, 1});  // mirrored, same size
    auto* box = go->AddComponent<BoxCollider2D>();
    box->size = {1, 2};
    box->offset = {0.5f, 0};
    // The offset goes through the mirrored scale: local x is 1 - 0.5, doubled and moved by 10 to
    // give 11. The half extents stay positive despite the mirroring: 1 * 2 / 2 = 1 across and 2 *
    // 3 / 2 = 3 up.
    Shape2D s = box->worldShape();
    EXPECT_FLOAT_EQ(s.center.x, 10 + 2 * (1 - 0.5f));
    EXPECT_FLOAT_EQ(s.center.y, 3);
    EXPECT_FLOAT_EQ(s.halfExtents.x, 1);
    EXPECT_FLOAT_EQ(s.halfExtents.y, 3);

    auto* circle = go->AddComponent<CircleCollider2D>();
    circle->radius = 0.5f;
    // A circle stays a circle under uneven scale, taking the larger factor by size: 0.5 * 3 = 1.5,
    // where x would give 1.
    EXPECT_FLOAT_EQ(circle->worldShape().radius, 1.5f);  // the larger axis
}

// The shape stays aligned to the axes and grows to hold the turned box. At 90 degrees the half
// extents 2 and 0.5 change places; at 45 degrees the half width is (2 + 0.5) * sqrt(0.5), about
// 1.77.
TEST(Collider2D, RotatedBoxUsesTheBoundOfTheTurnedBox) {
    World world;
    GameObject* go = world.Create("Gate");
    go->transform()->localEulerAngles({0, 0, 90});
    auto* box = go->AddComponent<BoxCollider2D>();
    box->size = {4, 1};
    Shape2D s = box->worldShape();
    EXPECT_NEAR(s.halfExtents.x, 0.5f, 1e-5f);
    EXPECT_NEAR(s.halfExtents.y, 2, 1e-5f);
    go->transform()->localEulerAngles({0, 0, 45});
    EXPECT_NEAR(box->worldShape().halfExtents.x, 2.5f * std::sqrt(0.5f), 1e-5f);
}

// A drawn thing with a fixed place in the front-to-back order.
class TestSprite : public Component, public Sortable {
  public:
    SortKey key;
    SortKey sortKey() const override { return key; }
};

// Pieces are left at the origin and Pick asks there, so each enabled piece is a candidate and only
// the ranking decides.
class PickTest : public ::testing::Test {
  protected:
    Collider2D* Piece(const std::string& name, const char* layer, int order) {
        GameObject* go = world.Create(name);
        auto* c = go->AddComponent<BoxCollider2D>();
        // A null layer leaves the object without a sortable, which makes it an unsorted one.
        if (layer) go->AddComponent<TestSprite>()->key = {SortingLayers::IndexOf(layer), order};
        return c;
    }
    Collider2D* Pick() { return world.Get<Physics2D>().PickTopmost({0, 0}); }
    World world;
};

TEST_F(PickTest, LayerBeatsOrder) {
    Piece("Foreground", "Foreground", 100);
    Collider2D* drag = Piece("Drag", "Drag", 0);
    // Made last and without a key, so a pick that went by age alone would return this one.
    Piece("Unsorted", nullptr, 0);
    EXPECT_EQ(Pick(), drag);
}

TEST_F(PickTest, OrderWithinALayer) {
    Piece("Low", "Cars", 1);
    Collider2D* high = Piece("High", "Cars", 2);
    // The newest piece has the lowest order, so the expected winner cannot come from creation
    // order.
    Piece("Lower", "Cars", -5);
    EXPECT_EQ(Pick(), high);
}

TEST_F(PickTest, UnsortedObjectsSitBehindAndTiesGoToTheNewest) {
    Piece("OldUnsorted", nullptr, 0);
    Collider2D* newest = Piece("NewUnsorted", nullptr, 0);
    EXPECT_EQ(Pick(), newest);
    // Even the rear layer with a negative order comes before objects that have no sortable at all.
    // Age settles only equal keys, as the last pair shows.
    Collider2D* back = Piece("Background", "Background", -100);
    EXPECT_EQ(Pick(), back);
    Piece("SameKeyOlder", "Cars", 0);
    Collider2D* sameKeyNewer = Piece("SameKeyNewer", "Cars", 0);
    EXPECT_EQ(Pick(), sameKeyNewer);
}

// HitArea has no sortable, so the search goes up to Car and ranks it in the Drag layer, ahead of
// the spot's Foreground 50.
TEST_F(PickTest, TheNearestParentWithASortableDecides) {
    GameObject* car = world.Create("Car");
    car->AddComponent<TestSprite>()->key = {SortingLayers::IndexOf("Drag"), 0};
    GameObject* hitArea = world.Create("HitArea", car->transform());
    Collider2D* hit = hitArea->AddComponent<CircleCollider2D>();
    Piece("Spot", "Foreground", 50);
    EXPECT_EQ(Pick(), hit);
}

TEST_F(PickTest, OnlyEnabledCollidersUnderThePointCount) {
    Collider2D* front = Piece("Front", "Drag", 0);
    Collider2D* back = Piece("Back", "Default", 0);
    front->enabled(false);
    EXPECT_EQ(Pick(), back);
    EXPECT_EQ(world.Get<Physics2D>().OverlapPoint({0, 0}).size(), 1u);
    EXPECT_EQ(world.Get<Physics2D>().PickTopmost({3, 3}), nullptr);
    // Unlike two shapes, which must do more than touch, a point lying exactly on the border is a
    // hit.
    EXPECT_TRUE(world.Get<Physics2D>().OverlapPoint({0.5f, 0.5f}).size() == 1u) << "edges count as inside";
}

// The search looks at the piece's own children before going up, so the picture's Foreground key is
// used instead of the board's Background one.
TEST_F(PickTest, APictureOnAChildObjectCountsBeforeTheParent) {
    // The board is drawn behind everything; the piece's picture sits on a child of the piece.
    GameObject* board = world.Create("Board");
    board->AddComponent<TestSprite>()->key = {SortingLayers::IndexOf("Background"), 0};
    GameObject* car = world.Create("Car", board->transform());
    Collider2D* carHit = car->AddComponent<BoxCollider2D>();
    GameObject* picture = world.Create("Picture", car->transform());
    picture->AddComponent<TestSprite>()->key = {SortingLayers::IndexOf("Foreground"), 0};
    GameObject* spot = world.Create("Spot", board->transform());
    spot->AddComponent<BoxCollider2D>();
    spot->AddComponent<TestSprite>()->key = {SortingLayers::IndexOf("Default"), 0};
    EXPECT_EQ(Pick(), carHit);
    // Now the piece ranks as Background through the board, behind the spot, whose own Default key
    // is found before the board's.
    picture->SetActive(false);  // a hidden picture no longer lifts the piece: it falls back to the board
    EXPECT_EQ(Pick(), spot->GetComponent<Collider2D>());
}

TEST_F(PickTest, DisabledSortablesDoNotLiftAnObject) {
    Collider2D* spot = Piece("Spot", "Default", 0);
    GameObject* wrapped = world.Create("Wrapped");
    wrapped->AddComponent<BoxCollider2D>();
    auto* wrapping = wrapped->AddComponent<TestSprite>();
    wrapping->key = {SortingLayers::IndexOf("Effects"), 0};
    // With its sortable off, Wrapped ranks as unsorted and loses to the spot, although it is newer
    // and its key names another layer.
    wrapping->enabled(false);
    EXPECT_EQ(Pick(), spot);
}

}  // namespace
