/*
 * Keeps one flat list of enabled graphics, rebuilt by each layout pass and shared by drawing and
 * hit testing. PreUpdate connects the system to input and the render overlay as soon as those
 * exist, then lays out the canvases; the overlay callback lays them out again just before it
 * draws. Drawing walks the list forwards and the raycast walks it backwards, so what is painted
 * last is hit first. A press picks one handler, which is remembered until the release so that
 * later phases reach it wherever the pointer has moved.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPointerHandler.h"

namespace engine {

void UiSystem::PreUpdate(World& world) {
    EnsureHooks(world);
    Layout(world);
}

// The layout for drawing happens in the overlay itself, so a frame nobody
// draws (headless, no screenshot) does not pay for it twice.
void UiSystem::Render(World& world) {
    EnsureHooks(world);
}

// Subsystems are looked up, never created here: the world may be walking its
// subsystem list. Both live as long as this one (the world ends them together),
// so the overlay is never removed.
void UiSystem::EnsureHooks(World& world) {
    if (!inputHooked_) {
        if (Input* input = world.TryGet<Input>()) {
            input->SetUiHandler(
                [this](PointerPhase phase, Vec2 screen) { return HandlePointer(phase, screen); });
            inputHooked_ = true;
        }
    }
    // Zero means no overlay has been added yet. Each hook is retried every frame until its
    // subsystem turns up, and these guards keep it from being registered twice.
    if (!overlayId_) {
        if (RenderSystem* render = world.TryGet<RenderSystem>())
            overlayId_ = render->AddOverlay(kOverlayOrder, [this, &world](RenderContext& ctx) {
                Layout(world);
                Draw(ctx);
            });
    }
}

void UiSystem::RegisterCanvas(Canvas* canvas) {
    canvases_.emplace_back(canvas);
}

void UiSystem::UnregisterCanvas(Canvas* canvas) {
    // Entries whose canvas is already gone are dropped in the same pass.
    std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return !c || c.get() == canvas; });
}

void UiSystem::Layout(World&) {
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    roots_.clear();
    for (const Ref<Canvas>& ref : canvases_) {
        Canvas* c = ref.get();
        // Nested canvases are left out as roots because Collect reaches their graphics while
        // walking the root's tree.
        if (c->enabled() && c->gameObject()->activeInHierarchy() && c->isRootCanvas()) roots_.push_back(c);
    }
    // Registration follows creation order, so ties keep it.
    std::stable_sort(roots_.begin(), roots_.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    items_.clear();
    for (Canvas* c : roots_) {
        UiLayout::LayoutCanvas(c->transform());
        Collect(c->transform(), 1, true);
    }
    laidOut_ = true;
}

void UiSystem::Collect(Transform* node, float alpha, bool blocks) {
    GameObject* go = node->gameObject();
    // Checking the object's own flag is enough: the root was tested with activeInHierarchy, and
    // returning here cuts off the whole subtree.
    if (!go->activeSelf()) return;
    if (CanvasGroup* group = go->GetComponent<CanvasGroup>()) {
        // Alpha multiplies down the tree: a 0.5 group inside a 0.5 group gives 0.25, or 0.5 if the
        // inner one ignores its parents. Blocking needs every group on the way to allow it, unless
        // a group ignores its parents.
        alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
        blocks = (group->ignoreParentGroups || blocks) && group->blocksRaycasts;
    }
    for (Graphic* g : go->GetComponents<Graphic>())
        if (g->enabled()) items_.push_back({g, alpha, blocks});
    for (Transform* child : node->children()) Collect(child, alpha, blocks);
}

void UiSystem::Draw(RenderContext& ctx) {
    for (const Item& item : items_) {
        Graphic* g = item.graphic.get();
        // State is tested again because the list dates from the last layout, and a graphic may
        // have been destroyed or disabled since then, even by an earlier Draw.
        if (!g || item.alpha <= 0 || !g->isActiveAndEnabled()) continue;
        World* world = World::CurrentOrNull();
        if (world)
            world->Guard(g, "Draw", [&] { g->Draw(ctx, item.alpha); });
        else
            g->Draw(ctx, item.alpha);
    }
}

Graphic* UiSystem::Raycast(Vec2 screen) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        Graphic* g = it->graphic.get();
        if (!g || !g->raycastTarget || !it->blocksRaycasts || it->alpha <= 0 || !g->isActiveAndEnabled())
            continue;
        RectTransform* rt = g->rectTransform();
        if (rt && rt->ContainsScreenPoint(screen)) return g;
    }
    return nullptr;
}

UiPointerHandler* UiSystem::HandlerFor(Graphic* hit, Component** owner) const {
    // Climbs from the hit graphic through its parents, so a label inside a button finds the
    // button. The root canvas is tried too, and the climb ends there. `owner` is written only on
    // success, so callers start it at null.
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            auto* handler = dynamic_cast<UiPointerHandler*>(c.get());
            if (handler && c->isActiveAndEnabled()) {
                *owner = c.get();
                return handler;
            }
        }
        if (t->gameObject()->GetComponent<Canvas>() &&
            t->gameObject()->GetComponent<Canvas>()->isRootCanvas())
            break;
    }
    return nullptr;
}

bool UiSystem::HandlePointer(PointerPhase phase, Vec2 screen) {
    if (!laidOut_)
        if (World* world = World::CurrentOrNull()) Layout(*world);
    if (phase == PointerPhase::Down) {
        pressed_.reset();
        Graphic* hit = Raycast(screen);
        // A hit without any handler still consumes the press, so a plain panel shields the world
        // behind it.
        pressConsumed_ = hit != nullptr;
        pressPosition_ = screen;
        Component* owner = nullptr;
        if (UiPointerHandler* handler = HandlerFor(hit, &owner)) {
            pressed_ = owner;
            World::Current().Guard(owner, "OnUiPointerDown", [&] {
                handler->OnUiPointerDown({screen, screen});
            });
        }
        return pressConsumed_;
    }
    if (!pressConsumed_) return false;
    UiPointerEvent event{screen, pressPosition_};
    Component* owner = pressed_.get();
    auto* handler = dynamic_cast<UiPointerHandler*>(owner);
    if (phase == PointerPhase::Drag) {
        if (handler)
            World::Current().Guard(owner, "OnUiPointerDrag", [&] { handler->OnUiPointerDrag(event); });
        return true;
    }
    // The press state is cleared before any callback runs; `owner` and `handler` hold the local
    // copies that the release and click still need.
    pressConsumed_ = false;
    pressed_.reset();
    if (!handler) return true;
    World::Current().Guard(owner, "OnUiPointerUp", [&] { handler->OnUiPointerUp(event); });
    Component* releasedOn = nullptr;
    // A second raycast at the release point decides the click: it must lead to the same component,
    // though not necessarily to the same graphic.
    HandlerFor(Raycast(screen), &releasedOn);
    if (releasedOn == owner)
        World::Current().Guard(owner, "OnUiPointerClick", [&] { handler->OnUiPointerClick(event); });
    return true;
}

}  // namespace engine
