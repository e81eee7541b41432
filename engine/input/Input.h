#pragma once
#include <bitset>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"
#include "engine/input/Key.h"

namespace engine {

class GameObject;

enum class PointerPhase { Down, Drag, Up };

// The pointer (mouse or one finger) and the keyboard of one world
// (World::Get<Input>()).
//
// Backends and the automation driver feed events between frames, in logical
// screen coordinates (540x960, origin top-left; letterboxing already undone).
// At the start of each frame, after the trigger contacts, the events are played
// in the order they came:
//   - a press goes first to the UI handler; if the UI takes it, that press's
//     drags and release go to the UI as well and never reach a collider;
//     otherwise the press goes through the main camera to the front-most
//     collider under it, and OnPointerDown reaches every component of that
//     collider's object;
//   - on every later frame while held, OnPointerDrag reaches the same object,
//     wherever the pointer is now;
//   - the release sends OnPointerUp to it.
// A press and release within one frame give down and up, no drag.
// The frame flags (GetMouseButtonDown/Up, GetKeyDown/Up) hold for the frame in
// which the event was played. A wheel turn goes to the UI's wheel handler at the
// pointer's place and adds to mouseScrollDelta for that frame.
class Input : public Subsystem {
  public:
    // The UI canvas's hit test: true when the UI took the event (only the answer to Down counts).
    using UiHandler = std::function<bool(PointerPhase, Vec2 screenLogical)>;
    // The UI's wheel handler: `notches` > 0 when the wheel turns away from the user.
    using UiWheelHandler = std::function<bool(Vec2 screenLogical, float notches)>;

    // After the trigger contacts (Physics2D::kOrder).
    static constexpr int kOrder = -100;
    int Order() const override { return kOrder; }
    void PreUpdate(World& world) override;

    // --- fed by the backends ----------------------------------------------
    void PointerDown(Vec2 screenLogical);
    void PointerMove(Vec2 screenLogical);
    void PointerUp(Vec2 screenLogical);
    void PointerWheel(Vec2 screenLogical, float notches);
    void KeyDown(Key key);
    void KeyUp(Key key);
    void SetUiHandler(UiHandler handler) { uiHandler_ = std::move(handler); }
    void SetUiWheelHandler(UiWheelHandler handler) { uiWheelHandler_ = std::move(handler); }

    // --- queries for game code ----------------------------------------------
    // Logical screen point of the pointer as of this frame.
    Vec2 mousePosition() const { return position_; }
    // The pointer through the main camera; the origin when there is no camera.
    Vec3 mouseWorldPosition() const;
    // Button 0 is the only button (a finger); other buttons are never down.
    bool GetMouseButton(int button) const { return button == 0 && held_; }
    bool GetMouseButtonDown(int button) const { return button == 0 && pressedThisFrame_; }
    bool GetMouseButtonUp(int button) const { return button == 0 && releasedThisFrame_; }
    // Wheel notches turned this frame (y > 0 away from the user); x is always 0.
    Vec2 mouseScrollDelta() const { return {0, scrollThisFrame_}; }
    bool GetKey(Key key) const { return Valid(key) && keysHeld_.test(Index(key)); }
    bool GetKeyDown(Key key) const { return Valid(key) && keysDown_.test(Index(key)); }
    bool GetKeyUp(Key key) const { return Valid(key) && keysUp_.test(Index(key)); }
    // The object the current press went to; null when none, when the UI has it, or once it is destroyed.
    GameObject* pressedObject() const { return pressed_.get(); }
    // Whether the current press belongs to the UI.
    bool pressIsOnUi() const { return held_ && pressOnUi_; }

  private:
    enum class EventKind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp };
    struct Event {
        EventKind kind;
        Vec2 position;
        Key key = Key::None;
        float notches = 0;
    };
    static constexpr size_t kKeyCount = static_cast<size_t>(Key::Count);
    static bool Valid(Key key) { return key > Key::None && key < Key::Count; }
    static size_t Index(Key key) { return static_cast<size_t>(key); }

    void Play(World& world, const Event& e);
    void Press(World& world, Vec2 screen);
    void Release(World& world, Vec2 screen);
    void DeliverDrag(World& world);
    bool AskUi(World& world, PointerPhase phase, Vec2 screen);
    void SendToPressed(World& world, PointerPhase phase);
    GameObject* ObjectUnder(World& world, Vec2 screen) const;

    std::vector<Event> queue_;
    void Wheel(World& world, Vec2 screen, float notches);
    UiHandler uiHandler_;
    UiWheelHandler uiWheelHandler_;
    float scrollThisFrame_ = 0;
    Vec2 position_{};
    bool held_ = false;
    bool pressOnUi_ = false;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
    Ref<GameObject> pressed_;
    std::bitset<kKeyCount> keysHeld_, keysDown_, keysUp_;
};

}  // namespace engine
