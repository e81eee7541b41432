#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"
#include "engine/input/Input.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/UiPointerHandler.h"

namespace engine {

class Canvas;
class Component;
class Graphic;
class Transform;
class UiPointerHandler;

// Runs the UI: lays out every canvas, takes the pointer before the world does,
// and draws the canvases above the world through the render system's overlay.
//
// Draw order: root canvases by sortingOrder (creation order breaks ties), each
// tree depth first, parents before children, siblings in order. The pointer
// tries the same list back to front and stops at the first raycast target
// under it whose object is active, whose graphic is enabled and whose canvas
// groups block raycasts with a visible alpha.
class UiSystem : public Subsystem {
  public:
    // Before input, so the pointer meets this frame's rects; the layout before
    // the render system draws the overlay.
    static constexpr int kOrder = -150;
    static constexpr int kOverlayOrder = 0;
    int Order() const override { return kOrder; }
    void PreUpdate(World& world) override;
    void Render(World& world) override;

    void Layout(World& world);
    // Canvases list themselves while they live, so layout never searches the scene.
    void RegisterCanvas(Canvas* canvas);
    void UnregisterCanvas(Canvas* canvas);
    void Draw(RenderContext& ctx);

    // True when the UI took the pointer: a press on a raycast target, and the
    // drags and release that belong to it. Then the world must not see it.
    bool HandlePointer(PointerPhase phase, Vec2 screen);
    // A wheel turn at `screen`: true when a scroll handler under the pointer took it.
    bool HandleWheel(Vec2 screen, float notches);
    // The front-most raycast target under the point, or null.
    Graphic* Raycast(Vec2 screen) const;
    bool IsPointerOverUi(Vec2 screen) const { return Raycast(screen) != nullptr; }

  private:
    struct Item {
        Ref<Graphic> graphic;
        float alpha = 1;
        bool blocksRaycasts = true;
        bool clipped = false;
        RectF clip{};  // screen rectangle of the masks above, when clipped
    };
    struct Clip {
        bool on = false;
        RectF rect{};
    };

    void EnsureHooks(World& world);
    void Collect(Transform* node, float alpha, bool blocks, Clip clip);
    // Hands a press that has moved past the threshold from a button to the scroll view above it.
    void HandOverDrag(const UiPointerEvent& event);
    UiPointerHandler* HandlerFor(Graphic* hit, Component** owner) const;

    std::vector<Item> items_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Canvas*> roots_;
    bool laidOut_ = false;
    bool inputHooked_ = false;
    int overlayId_ = 0;
    Ref<Component> pressed_;
    bool pressConsumed_ = false;
    Vec2 pressPosition_{};
    bool handedOver_ = false;
};

}  // namespace engine
