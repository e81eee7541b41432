#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPointerHandler.h"
#include "engine/ui/UiScrollHandler.h"

namespace engine {
namespace {

RectF Intersect(const RectF& a, const RectF& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The nearest component of type T on `t` or above it, up to its root canvas.
template <class T>
T* NearestAbove(Transform* t, Component** owner) {
    for (; t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            auto* wanted = dynamic_cast<T*>(c.get());
            if (wanted && c->isActiveAndEnabled()) {
                *owner = c.get();
                return wanted;
            }
        }
        Canvas* canvas = t->gameObject()->GetComponent<Canvas>();
        if (canvas && canvas->isRootCanvas()) break;
    }
    return nullptr;
}

}  // namespace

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
            input->SetUiWheelHandler(
                [this](Vec2 screen, float notches) { return HandleWheel(screen, notches); });
            inputHooked_ = true;
        }
    }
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
    std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return !c || c.get() == canvas; });
}

void UiSystem::Layout(World&) {
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    roots_.clear();
    for (const Ref<Canvas>& ref : canvases_) {
        Canvas* c = ref.get();
        if (c->enabled() && c->gameObject()->activeInHierarchy() && c->isRootCanvas()) roots_.push_back(c);
    }
    // Registration follows creation order, so ties keep it.
    std::stable_sort(roots_.begin(), roots_.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    items_.clear();
    for (Canvas* c : roots_) {
        UiLayout::LayoutCanvas(c->transform());
        Collect(c->transform(), 1, true, {});
    }
    laidOut_ = true;
}

void UiSystem::Collect(Transform* node, float alpha, bool blocks, Clip clip) {
    GameObject* go = node->gameObject();
    if (!go->activeSelf()) return;
    if (CanvasGroup* group = go->GetComponent<CanvasGroup>()) {
        alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
        blocks = (group->ignoreParentGroups || blocks) && group->blocksRaycasts;
    }
    // The mask's own graphics (its frame) are not cut by it; what lies under it is.
    go->ForEachComponent<Graphic>([&](Graphic* g) {
        if (g->enabled()) items_.push_back({g, alpha, blocks, clip.on, clip.rect});
    });
    RectMask2D* mask = go->GetComponent<RectMask2D>();
    RectTransform* rect = go->GetComponent<RectTransform>();
    if (mask && mask->enabled() && rect) {
        const RectF own = rect->screenRect();
        clip.rect = clip.on ? Intersect(clip.rect, own) : own;
        clip.on = true;
    }
    for (Transform* child : node->children()) Collect(child, alpha, blocks, clip);
}

void UiSystem::Draw(RenderContext& ctx) {
    const Item* clipping = nullptr;  // the item whose clip is set, null while unclipped
    for (const Item& item : items_) {
        Graphic* g = item.graphic.get();
        if (!g || item.alpha <= 0 || !g->isActiveAndEnabled()) continue;
        if (item.clipped && item.clip.w <= 0) continue;  // scrolled out of sight
        const bool sameClip =
            clipping ? item.clipped && item.clip.x == clipping->clip.x && item.clip.y == clipping->clip.y &&
                           item.clip.w == clipping->clip.w && item.clip.h == clipping->clip.h
                     : !item.clipped;
        if (!sameClip) {
            ctx.SetClipRect(item.clipped ? &item.clip : nullptr);
            clipping = item.clipped ? &item : nullptr;
        }
        World* world = World::CurrentOrNull();
        if (world)
            world->Guard(g, "Draw", [&] { g->Draw(ctx, item.alpha); });
        else
            g->Draw(ctx, item.alpha);
    }
    if (clipping) ctx.SetClipRect(nullptr);
}

Graphic* UiSystem::Raycast(Vec2 screen) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        Graphic* g = it->graphic.get();
        if (!g || !g->raycastTarget || !it->blocksRaycasts || it->alpha <= 0 || !g->isActiveAndEnabled())
            continue;
        if (it->clipped && !it->clip.Contains(screen)) continue;
        RectTransform* rt = g->rectTransform();
        if (rt && rt->ContainsScreenPoint(screen)) return g;
    }
    return nullptr;
}

UiPointerHandler* UiSystem::HandlerFor(Graphic* hit, Component** owner) const {
    return NearestAbove<UiPointerHandler>(hit ? hit->transform() : nullptr, owner);
}

bool UiSystem::HandleWheel(Vec2 screen, float notches) {
    if (!laidOut_)
        if (World* world = World::CurrentOrNull()) Layout(*world);
    Graphic* hit = Raycast(screen);
    Component* owner = nullptr;
    UiScrollHandler* scroller = NearestAbove<UiScrollHandler>(hit ? hit->transform() : nullptr, &owner);
    if (scroller) World::Current().Guard(owner, "OnUiScroll", [&] { scroller->OnUiScroll(screen, notches); });
    return hit != nullptr;
}

void UiSystem::HandOverDrag(const UiPointerEvent& event) {
    Component* owner = pressed_.get();
    if (handedOver_ || !owner || dynamic_cast<UiScrollHandler*>(owner)) return;
    const Vec2 moved{event.position.x - pressPosition_.x, event.position.y - pressPosition_.y};
    if (moved.x * moved.x + moved.y * moved.y <
        UiScrollHandler::kDragThreshold * UiScrollHandler::kDragThreshold)
        return;
    Component* scrollOwner = nullptr;
    Transform* above = owner->transform()->parent();
    if (!NearestAbove<UiScrollHandler>(above, &scrollOwner)) return;
    auto* scroll = dynamic_cast<UiPointerHandler*>(scrollOwner);
    if (!scroll) return;
    handedOver_ = true;
    // The button lets go away from itself, so it clicks nothing.
    auto* button = dynamic_cast<UiPointerHandler*>(owner);
    const UiPointerEvent away{{-1e6f, -1e6f}, pressPosition_};
    World::Current().Guard(owner, "OnUiPointerUp", [&] { button->OnUiPointerUp(away); });
    pressed_ = scrollOwner;
    World::Current().Guard(scrollOwner, "OnUiPointerDown", [&] {
        scroll->OnUiPointerDown({pressPosition_, pressPosition_});
    });
}

bool UiSystem::HandlePointer(PointerPhase phase, Vec2 screen) {
    if (!laidOut_)
        if (World* world = World::CurrentOrNull()) Layout(*world);
    if (phase == PointerPhase::Down) {
        pressed_.reset();
        handedOver_ = false;
        Graphic* hit = Raycast(screen);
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
    if (phase != PointerPhase::Down) HandOverDrag(event);
    Component* owner = pressed_.get();
    auto* handler = dynamic_cast<UiPointerHandler*>(owner);
    if (phase == PointerPhase::Drag) {
        if (handler)
            World::Current().Guard(owner, "OnUiPointerDrag", [&] { handler->OnUiPointerDrag(event); });
        return true;
    }
    pressConsumed_ = false;
    pressed_.reset();
    if (!handler) return true;
    World::Current().Guard(owner, "OnUiPointerUp", [&] { handler->OnUiPointerUp(event); });
    Component* releasedOn = nullptr;
    HandlerFor(Raycast(screen), &releasedOn);
    if (releasedOn == owner)
        World::Current().Guard(owner, "OnUiPointerClick", [&] { handler->OnUiPointerClick(event); });
    return true;
}

}  // namespace engine
