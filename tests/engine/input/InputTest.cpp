/*
 * Feeds raw pointer and key events into the world's Input and checks what game code sees once a
 * step has played them. Events queue up between steps; a step turns them into button and key flags
 * and into pointer calls on the object under the press. The fixture supplies a camera, which maps
 * screen pixels to world points, and pieces that write the calls they hear to a shared log. Log
 * entries start with the frame number, so the tests check timing as well as order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Sorting.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "tests/support/FrameTime.h"

using namespace engine;

namespace {

// Shared by the tests here and written by PointerLog; SetUp empties it so that no entries leak
// from one test into the next.
std::vector<std::string> g_events;

class PointerLog : public Component {
  public:
    void OnPointerDown() override { Note("Down"); }
    void OnPointerDrag() override { Note("Drag"); }
    void OnPointerUp() override { Note("Up"); }

  private:
    // The frame number comes first, so a drag heard in the second step reads "2:Car.Drag" and a
    // call that arrives a frame late fails the comparison.
    void Note(const char* phase) {
        g_events.push_back(std::to_string(World::Current().time().frameCount) + ":" + name() + "." + phase);
    }
};

class Layered : public Component, public Sortable {
  public:
    SortKey key;
    SortKey sortKey() const override { return key; }
};

// The default camera shows 100 logical pixels per world unit; the screen's centre is (270, 480).
class InputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_events.clear();
        camera = world.Create("Main Camera");
        camera->AddComponent<Camera>();
    }
    // Builds a pressable object: the collider is what the press hits, the sort key decides between
    // overlapping pieces, and PointerLog records the result. Pieces share the "Cars" layer, so
    // only the order sets them apart.
    GameObject* Piece(const std::string& name, Vec2 at, int order = 0) {
        GameObject* go = world.Create(name);
        go->transform()->position(Vec3(at));
        go->AddComponent<BoxCollider2D>();
        go->AddComponent<Layered>()->key = {SortingLayers::IndexOf("Cars"), order};
        go->AddComponent<PointerLog>();
        return go;
    }
    Input& input() { return world.Get<Input>(); }
    void Step() { world.Step(kFrame); }

    World world;
    GameObject* camera = nullptr;
};

TEST_F(InputTest, PressDragAndReleaseReachThePressedObject) {
    Piece("Car", {0, 0});
    Piece("Other", {2, 0});
    input().PointerDown({270, 480});
    Step();                           // 1: down, no drag in the frame of the press
    // 200 px right of the centre is 2 world units, exactly where "Other" stands.
    input().PointerMove({470, 480});  // over "Other" now: drags still go to the car
    Step();                           // 2
    Step();                           // 3: held without moving still drags
    input().PointerUp({470, 480});
    Step();  // 4: up, no drag
    Step();
    std::vector<std::string> expected{"1:Car.Down", "2:Car.Drag", "3:Car.Drag", "4:Car.Up"};
    EXPECT_EQ(g_events, expected);
}

TEST_F(InputTest, PressAndReleaseInOneFrameGiveDownAndUpOnly) {
    Piece("Car", {0, 0});
    input().PointerDown({270, 480});
    input().PointerUp({270, 480});
    Step();
    Step();
    std::vector<std::string> expected{"1:Car.Down", "1:Car.Up"};
    EXPECT_EQ(g_events, expected);
}

TEST_F(InputTest, PressGoesToTheFrontmostPiece) {
    Piece("Back", {0, 0}, 1);
    // The three boxes are at most 0.2 off the centre, so the press at x = 0 lies inside them all.
    // Order 5 has to win over order 2, although "Newest" was created later.
    Piece("Front", {0.2f, 0}, 5);
    Piece("Newest", {-0.2f, 0}, 2);
    input().PointerDown({270, 480});
    Step();
    EXPECT_EQ(g_events, std::vector<std::string>{"1:Front.Down"});
    EXPECT_EQ(input().pressedObject()->name(), "Front");
}

TEST_F(InputTest, ScreenPointsFollowTheMovedCamera) {
    // Keeps z at -10 and moves the view to (10, -5), so the same pixel now means a different world
    // point.
    camera->transform()->position({10, -5, -10});
    Piece("Far", {11, -4});
    // Screen y grows downwards, world y upwards: x = 10 + (370 - 270) / 100 = 11 and y = -5 + (480
    // - 380) / 100 = -4.
    input().PointerMove({370, 380});  // 100 px right and 100 px up of the centre
    Step();
    Vec3 w = input().mouseWorldPosition();
    EXPECT_FLOAT_EQ(w.x, 11);
    EXPECT_FLOAT_EQ(w.y, -4);
    input().PointerDown({370, 380});
    Step();
    EXPECT_EQ(g_events, std::vector<std::string>{"2:Far.Down"});
    // A release and a new press fall in the same frame and must be played in order: "Far" gets its
    // Up first, then the press finds no collider and leaves pressedObject null.
    input().PointerUp({370, 380});
    input().PointerDown({270, 480});  // the camera's centre: nothing there
    Step();
    EXPECT_EQ(g_events.back(), "3:Far.Up");
    EXPECT_EQ(input().pressedObject(), nullptr);
}

TEST_F(InputTest, AUiPressNeverReachesColliders) {
    Piece("Car", {0, 0});
    std::vector<std::string> ui;
    input().SetUiHandler([&](PointerPhase phase, Vec2 p) {
        // Indexed by the numeric value of PointerPhase, so this relies on Down, Drag and Up being
        // 0, 1 and 2.
        static const char* names[] = {"Down", "Drag", "Up"};
        ui.push_back(std::string(names[static_cast<int>(phase)]) + "@" + std::to_string(int(p.x)));
        return p.y < 100;  // a top bar of buttons
    });
    input().PointerDown({270, 50});  // on the bar: the UI takes it
    Step();
    // At y = 480 the handler returns false, yet the drag stays with the UI: its answer to the
    // press settles who owns the pointer until release.
    input().PointerMove({270, 480});  // dragged over the car: still the UI's
    Step();
    EXPECT_TRUE(input().pressIsOnUi());
    input().PointerUp({280, 480});
    Step();
    EXPECT_TRUE(g_events.empty());
    std::vector<std::string> expectedUi{"Down@270", "Drag@270", "Up@280"};
    EXPECT_EQ(ui, expectedUi);

    input().PointerDown({270, 480});  // the UI declines: the car gets it, and the UI hears no more of it
    Step();
    input().PointerUp({270, 480});
    Step();
    EXPECT_EQ(g_events, (std::vector<std::string>{"4:Car.Down", "5:Car.Up"}));
    // Three calls from the first press plus the Down that was offered and declined; the release at
    // the end went to the car alone.
    EXPECT_EQ(ui.size(), 4u);
}

TEST_F(InputTest, ButtonFlagsHoldOnlyInTheirFrame) {
    input().PointerDown({10, 20});
    Step();
    EXPECT_TRUE(input().GetMouseButtonDown(0));
    EXPECT_TRUE(input().GetMouseButton(0));
    EXPECT_FALSE(input().GetMouseButtonDown(1));
    EXPECT_EQ(input().mousePosition(), Vec2(10, 20));
    // A step without new events drops the down flag but keeps the button held.
    Step();
    EXPECT_FALSE(input().GetMouseButtonDown(0));
    EXPECT_TRUE(input().GetMouseButton(0));
    input().PointerUp({30, 40});
    Step();
    EXPECT_TRUE(input().GetMouseButtonUp(0));
    EXPECT_FALSE(input().GetMouseButton(0));
    Step();
    EXPECT_FALSE(input().GetMouseButtonUp(0));
}

TEST_F(InputTest, KeyDownOnlyInItsFrame) {
    input().KeyDown(Key::Space);
    Step();
    EXPECT_TRUE(input().GetKeyDown(Key::Space));
    EXPECT_TRUE(input().GetKey(Key::Space));
    EXPECT_FALSE(input().GetKeyDown(Key::Escape));
    input().KeyDown(Key::Space);  // auto-repeat while held
    Step();
    EXPECT_FALSE(input().GetKeyDown(Key::Space));
    EXPECT_TRUE(input().GetKey(Key::Space));
    input().KeyUp(Key::Space);
    Step();
    EXPECT_TRUE(input().GetKeyUp(Key::Space));
    EXPECT_FALSE(input().GetKey(Key::Space));
    Step();
    EXPECT_FALSE(input().GetKeyUp(Key::Space));
    // None and Count are not real keys; asking for them must simply give false.
    EXPECT_FALSE(input().GetKey(Key::None));
    EXPECT_FALSE(input().GetKey(Key::Count));
}

// Seen by game code in Update: the press was played before it.
class SeesPressInUpdate : public Component {
  public:
    bool sawDown = false;
    // The down flag lasts a single frame, so the result is accumulated and a later Update cannot
    // reset it.
    void Update() override { sawDown = sawDown || World::Current().Get<Input>().GetMouseButtonDown(0); }
};

TEST_F(InputTest, UpdateSeesTheFrameOfThePress) {
    auto* watcher = world.Create("Watcher")->AddComponent<SeesPressInUpdate>();
    Step();
    input().PointerDown({1, 1});
    Step();
    EXPECT_TRUE(watcher->sawDown);
}

class DestroyOnDown : public Component {
  public:
    void OnPointerDown() override { World::Current().Destroy(gameObject()); }
};

TEST_F(InputTest, APressedObjectDestroyedWhileHeldIsLetGo) {
    // PointerLog was added by Piece before DestroyOnDown and still records the Down. After that
    // frame the car is gone, so neither the held frame nor the release may reach it.
    Piece("Car", {0, 0})->AddComponent<DestroyOnDown>();
    input().PointerDown({270, 480});
    Step();
    Step();
    input().PointerUp({270, 480});
    Step();
    EXPECT_EQ(g_events, std::vector<std::string>{"1:Car.Down"});
    EXPECT_EQ(input().pressedObject(), nullptr);
}

class ThrowOnDown : public Component {
  public:
    void OnPointerDown() override { throw std::runtime_error("bad tap"); }
};

TEST_F(InputTest, AThrowingHandlerIsLoggedAndTheRestStillHear) {
    // Piece would put PointerLog ahead of ThrowOnDown. Here the throwing component is added first,
    // so the recorded Down shows that delivery goes on after the exception.
    GameObject* car = world.Create("Car");
    car->AddComponent<BoxCollider2D>();
    car->AddComponent<ThrowOnDown>();
    car->AddComponent<PointerLog>();
    LogCapture log;
    input().PointerDown({270, 480});
    Step();
    EXPECT_TRUE(log.Contains("bad tap"));
    EXPECT_EQ(g_events, std::vector<std::string>{"1:Car.Down"});
}

}  // namespace
