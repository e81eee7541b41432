/*
 * Turns the pointer, wheel and key events that backends queue into per-frame input state and
 * callbacks. The feeding methods only append to `queue_`; `PreUpdate` replays the batch through
 * `Play`, which updates the flags the queries read and routes each press. `Press` settles who owns
 * the pointer, the UI handler or one world object, and `pressOnUi_` and `pressed_` carry that
 * choice to the later drags and the release. Handlers and component callbacks run inside
 * `World::Guard`, so one that throws does not stop the replay.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace engine {

void Input::PointerDown(Vec2 screenLogical) {
    queue_.push_back({EventKind::PointerDown, screenLogical});
}
void Input::PointerMove(Vec2 screenLogical) {
    queue_.push_back({EventKind::PointerMove, screenLogical});
}
void Input::PointerUp(Vec2 screenLogical) {
    queue_.push_back({EventKind::PointerUp, screenLogical});
}
void Input::PointerWheel(Vec2 screenLogical, float notches) {
    queue_.push_back({EventKind::Wheel, screenLogical, Key::None, notches});
}
void Input::KeyDown(Key key) {
    queue_.push_back({EventKind::KeyDown, {}, key});
}
void Input::KeyUp(Key key) {
    queue_.push_back({EventKind::KeyUp, {}, key});
}

Vec3 Input::mouseWorldPosition() const {
    Camera* camera = Camera::main();
    return camera ? camera->ScreenToWorldPoint(position_) : Vec3{};
}

// The frame flags are cleared here and not at the end of the frame, so they stay readable through
// all later steps until the next `PreUpdate`.
void Input::PreUpdate(World& world) {
    pressedThisFrame_ = releasedThisFrame_ = false;
    scrollThisFrame_ = 0;
    keysDown_.reset();
    keysUp_.reset();
    // Handlers may feed new events (the driver does); those wait for the next frame.
    std::vector<Event> events = std::move(queue_);
    queue_.clear();
    for (const Event& e : events) Play(world, e);
    // Checked after the replay, so a release in this batch cancels the drag, and moves to x = 10,
    // 20 and 30 give one drag at 30.
    if (held_ && !pressedThisFrame_) DeliverDrag(world);
}

void Input::Play(World& world, const Event& e) {
    switch (e.kind) {
        case EventKind::PointerDown:
            Press(world, e.position);
            break;
        case EventKind::PointerMove:
            position_ = e.position;
            break;
        case EventKind::PointerUp:
            Release(world, e.position);
            break;
        case EventKind::Wheel:
            Wheel(world, e.position, e.notches);
            break;
        case EventKind::KeyDown:
            if (Valid(e.key) && !keysHeld_.test(Index(e.key))) {  // auto-repeat is not a new press
                keysHeld_.set(Index(e.key));
                keysDown_.set(Index(e.key));
            }
            break;
        case EventKind::KeyUp:
            // A release counts only for a key known to be held. Down and up in one batch set both
            // frame flags and leave `GetKey` false.
            if (Valid(e.key) && keysHeld_.test(Index(e.key))) {
                keysHeld_.reset(Index(e.key));
                keysUp_.set(Index(e.key));
            }
            break;
    }
}

void Input::Press(World& world, Vec2 screen) {
    // Must run before `position_` is overwritten, so that the old press ends where the pointer
    // last was. The frame then reports both an up and a down.
    if (held_) Release(world, position_);  // a lost release: finish the old press first
    position_ = screen;
    held_ = true;
    pressedThisFrame_ = true;
    // Emptied before the UI is asked, so a press the UI takes leaves no world object behind it.
    pressed_.reset();
    pressOnUi_ = AskUi(world, PointerPhase::Down, screen);
    if (pressOnUi_) return;
    pressed_ = ObjectUnder(world, screen);
    SendToPressed(world, PointerPhase::Down);
}

void Input::Release(World& world, Vec2 screen) {
    position_ = screen;
    if (!held_) return;
    // Cleared before the callbacks, so during OnPointerUp `GetMouseButton(0)` is already false
    // while `GetMouseButtonUp(0)` is true.
    held_ = false;
    releasedThisFrame_ = true;
    if (pressOnUi_) {
        pressOnUi_ = false;
        AskUi(world, PointerPhase::Up, screen);
        return;
    }
    SendToPressed(world, PointerPhase::Up);
    // Dropped only after the callbacks, which can still read `pressedObject()`.
    pressed_.reset();
}

void Input::Wheel(World& world, Vec2 screen, float notches) {
    // Turns add up within a frame: 1, 1 and -0.5 notches give 1.5, with or without a UI handler.
    scrollThisFrame_ += notches;
    if (!uiWheelHandler_) return;
    UiWheelHandler handler = uiWheelHandler_;
    world.Guard(nullptr, "UI wheel handler", [&] { handler(screen, notches); });
}

void Input::DeliverDrag(World& world) {
    if (pressOnUi_)
        AskUi(world, PointerPhase::Drag, position_);
    else
        SendToPressed(world, PointerPhase::Drag);
}

bool Input::AskUi(World& world, PointerPhase phase, Vec2 screen) {
    if (!uiHandler_) return false;
    UiHandler handler = uiHandler_;  // the handler may replace itself
    // Stays false if the handler throws, so a failed Down falls through to the colliders.
    bool taken = false;
    world.Guard(nullptr, "UI pointer handler", [&] { taken = handler(phase, screen); });
    return taken;
}

GameObject* Input::ObjectUnder(World& world, Vec2 screen) const {
    Camera* camera = Camera::main();
    // `TryGet` rather than `Get`, so a click does not create a physics subsystem in a world that
    // has none.
    Physics2D* physics = world.TryGet<Physics2D>();
    if (!camera || !physics) return nullptr;
    Collider2D* hit = physics->PickTopmost(camera->ScreenToWorldPoint(screen).xy());
    return hit ? hit->gameObject() : nullptr;
}

void Input::SendToPressed(World& world, PointerPhase phase) {
    GameObject* target = pressed_.get();
    if (!target || !target->activeInHierarchy()) return;
    // Held as Refs because a callback may destroy components of this object; those gone by their
    // turn are skipped.
    std::vector<Ref<Component>> receivers;
    for (Component* c : target->GetComponents<Component>()) receivers.emplace_back(c);
    // Indexed by `PointerPhase`, so the order must match the enum: Up is 2 and gives
    // "OnPointerUp".
    static const char* names[] = {"OnPointerDown", "OnPointerDrag", "OnPointerUp"};
    const char* what = names[static_cast<int>(phase)];
    for (const Ref<Component>& receiver : receivers) {
        Component* c = receiver.get();
        if (!c) continue;
        world.Guard(c, what, [&] {
            switch (phase) {
                case PointerPhase::Down:
                    c->OnPointerDown();
                    break;
                case PointerPhase::Drag:
                    c->OnPointerDrag();
                    break;
                case PointerPhase::Up:
                    c->OnPointerUp();
                    break;
            }
        });
    }
}

}  // namespace engine
