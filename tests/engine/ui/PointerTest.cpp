/*
 * Sends presses, drags and releases to buttons, sliders and canvas groups, and checks who takes
 * them and what follows. Most tests call the UI system's HandlePointer directly, which needs a
 * scene that has been laid out. One goes through Input and whole world steps, to check the order
 * between UI and colliders. Taking a press and clicking are separate results: a disabled button
 * still takes the press.
 */
#include <gtest/gtest.h>

#include "FakeRenderContext.h"
#include "UiTestScene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "tests/support/FrameTime.h"

using namespace engine;

namespace {

using Phase = PointerPhase;

// The button covers x 170..370 and y 440..520, and is laid out before any test sends a pointer
// event. The listener holds the scene's address, so the scene must not be moved or copied.
struct ButtonScene : UiTestScene {
    Image* image = AddImage("Button", {270, 480}, {200, 80});
    Button* button = image->gameObject()->AddComponent<Button>();
    int clicks = 0;
    ButtonScene() {
        button->onClick.AddListener([this] { ++clicks; });
        Layout();
    }
    // Returns whether the press was taken, not whether a click followed; the clicks counter tells
    // that. The drag comes before the release, so the button knows where the pointer has gone.
    bool Tap(Vec2 down, Vec2 up) {
        bool took = ui().HandlePointer(Phase::Down, down);
        ui().HandlePointer(Phase::Drag, up);
        ui().HandlePointer(Phase::Up, up);
        return took;
    }
};

// Counts presses that get past the UI to an object in the world.
class PressCounter : public Component {
  public:
    int presses = 0;
    void OnPointerDown() override { ++presses; }
};

}  // namespace

TEST(Button, ClicksOnlyWhenReleasedOverIt) {
    ButtonScene s;
    EXPECT_TRUE(s.Tap({270, 480}, {300, 500}));
    EXPECT_EQ(s.clicks, 1);
    EXPECT_TRUE(s.Tap({270, 480}, {270, 700}));  // slid off before letting go
    EXPECT_EQ(s.clicks, 1);
    EXPECT_FALSE(s.Tap({270, 700}, {270, 480}));  // pressed elsewhere, released on it
    EXPECT_EQ(s.clicks, 1);
}

// The tint follows the pointer while it is held: it goes back to normal when the pointer leaves.
// Switching interactable off changes it at once, with no event in between.
TEST(Button, ShowsThePressedTintWhileHeldOverIt) {
    ButtonScene s;
    s.ui().HandlePointer(Phase::Down, {270, 480});
    EXPECT_EQ(s.image->stateTint, s.button->pressedColor);
    s.ui().HandlePointer(Phase::Drag, {270, 900});
    EXPECT_EQ(s.image->stateTint, s.button->normalColor);
    s.ui().HandlePointer(Phase::Drag, {270, 480});
    s.ui().HandlePointer(Phase::Up, {270, 480});
    EXPECT_EQ(s.image->stateTint, s.button->normalColor);
    s.button->interactable(false);
    EXPECT_EQ(s.image->stateTint, s.button->disabledColor);
}

TEST(Button, RemovedListenersAreNotCalledAndDisabledButtonsStillBlock) {
    ButtonScene s;
    int other = 0;
    int id = s.button->onClick.AddListener([&] { ++other; });
    s.button->onClick.RemoveListener(id);
    s.Tap({270, 480}, {270, 480});
    EXPECT_EQ(other, 0);
    EXPECT_EQ(s.clicks, 1);
    s.button->interactable(false);
    // The press is still taken while the button is disabled, so it does not fall through to what
    // lies behind.
    EXPECT_TRUE(s.Tap({270, 480}, {270, 480}));
    EXPECT_EQ(s.clicks, 1);
}

TEST(CanvasGroup, InvisibleOrNonBlockingGroupsLetThePointerThrough) {
    struct Case {
        const char* name;
        float alpha;
        bool blocks;
        bool expectHit;
    };
    // Only an alpha of exactly 0 is expected to let the pointer through; 0.25 still blocks.
    for (Case c : {Case{"visible", 1, true, true}, Case{"alpha 0", 0, true, false},
                   Case{"not blocking", 1, false, false}, Case{"faint", 0.25f, true, true}}) {
        SCOPED_TRACE(c.name);
        ButtonScene s;
        RectTransform* popup = s.Add("Popup");
        popup->SetStretch();
        auto* group = popup->gameObject()->AddComponent<CanvasGroup>();
        group->alpha = c.alpha;
        group->blocksRaycasts = c.blocks;
        // Passing false keeps the local placement. The popup is stretched over the canvas, so the
        // button stays under the same point.
        s.image->transform()->SetParent(popup->transform(), false);
        s.Layout();
        EXPECT_EQ(s.Tap({270, 480}, {270, 480}), c.expectHit);
        EXPECT_EQ(s.clicks, c.expectHit ? 1 : 0);
    }
}

TEST(CanvasGroup, AlphaMultipliesTheDrawingBelowIt) {
    ButtonScene s;
    auto* group = s.canvas->gameObject()->AddComponent<CanvasGroup>();
    group->tweenColor({1, 1, 1, 0.5f});  // what an alpha tween does
    s.image->color = {1, 0, 0, 0.5f};
    s.Layout();
    FakeRenderContext ctx;
    s.ui().Draw(ctx);
    ASSERT_EQ(ctx.calls.size(), 1u);
    // The group's 0.5 times the image's own 0.5.
    EXPECT_FLOAT_EQ(ctx.calls[0].tint.a, 0.25f);
}

// The group sits on the canvas, above the button's own object, so the setting has to be looked up
// through the parents.
TEST(CanvasGroup, NonInteractableGroupDisablesButtonsBelow) {
    ButtonScene s;
    s.canvas->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    EXPECT_TRUE(s.Tap({270, 480}, {270, 480}));
    EXPECT_EQ(s.clicks, 0);
}

TEST(UiSystem, FrontMostCanvasAndLastSiblingTakeThePress) {
    ButtonScene s;
    Canvas* top = Canvas::Create("Top", 5);
    Image* cover = s.AddImage("Cover", {270, 480}, {50, 50}, top->transform());
    s.Layout();
    EXPECT_EQ(s.ui().Raycast({270, 480}), cover);
    // The cover spans only x 245..295, so 200 is outside it but still on the button.
    EXPECT_EQ(s.ui().Raycast({200, 480}), s.image);
    cover->raycastTarget = false;
    EXPECT_EQ(s.ui().Raycast({270, 480}), s.image);
}

TEST(UiSystem, ButtonOverAColliderTakesThePressBeforeTheWorld) {
    ButtonScene s;
    GameObject* cam = s.world.Create("Main Camera");
    cam->AddComponent<Camera>();
    s.world.Get<Physics2D>();
    Input& input = s.world.Get<Input>();
    GameObject* piece = s.world.Create("Piece");
    piece->AddComponent<BoxCollider2D>()->size = {3, 3};  // under the screen's centre
    auto* counter = piece->AddComponent<PressCounter>();
    s.world.Step(kFrame);

    // Input is given the event first and the world step then handles it, so press and release each
    // need a step of their own.
    input.PointerDown({270, 480});
    s.world.Step(kFrame);
    input.PointerUp({270, 480});
    s.world.Step(kFrame);
    EXPECT_EQ(s.clicks, 1);
    EXPECT_EQ(counter->presses, 0);

    // With the button gone, the same press at the same point reaches the collider. This shows that
    // the zero above came from the button and not from a piece out of reach.
    s.image->gameObject()->SetActive(false);
    input.PointerDown({270, 480});
    s.world.Step(kFrame);
    input.PointerUp({270, 480});
    s.world.Step(kFrame);
    EXPECT_EQ(counter->presses, 1);
}

TEST(Slider, ValueDrivesTheFillAndDraggingSetsTheValue) {
    UiTestScene s;
    Image* track = s.AddImage("Bar", {270, 480}, {200, 20});
    auto* slider = track->gameObject()->AddComponent<Slider>();
    RectTransform* fill = s.Add("Fill", track->transform());
    fill->sizeDelta({0, 0});
    slider->fillRect(fill);
    // Starts outside the slider's values, so a listener that was never called cannot pass.
    float heard = -1;
    slider->onValueChanged.AddListener([&](float v) { heard = v; });
    slider->value(0.25f);
    s.Layout();
    // A quarter of the 200 wide bar.
    EXPECT_FLOAT_EQ(fill->screenRect().w, 50);
    EXPECT_FLOAT_EQ(heard, 0.25f);

    s.ui().HandlePointer(PointerPhase::Down, {270, 480});
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);  // progress bars do not follow the finger
    s.ui().HandlePointer(PointerPhase::Up, {270, 480});
    slider->draggable = true;
    s.ui().HandlePointer(PointerPhase::Down, {270, 480});
    s.ui().HandlePointer(PointerPhase::Drag, {320, 480});
    s.ui().HandlePointer(PointerPhase::Up, {320, 480});
    // The bar starts at x 170, so the drag to 320 gives (320 - 170) / 200 = 0.75.
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
}
