/*
 * Runs a world's UI: finds the root canvases, lays them out and flattens each into a list of
 * graphics that carry indices into the list's groups and masks. Drawing walks these lists from
 * back to front and hit-testing walks them in reverse, so both go by the same order, alpha and
 * clips. Layout runs before the update and again in the overlay just before drawing. Input calls
 * in through two hooked handlers; a press is remembered in pressed_ until its release, or until a
 * scroll handler takes it over.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPointerHandler.h"
#include "engine/ui/UiScrollHandler.h"

namespace engine {
namespace {

// Rects that do not meet give a zero size, not a negative one: x spans 0..10 and 20..30 give x0 =
// 20 and a width of max(0, 10 - 20) = 0.
RectF Intersect(const RectF& a, const RectF& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The nearest component of type T on `t` or above it, up to its root canvas.
template <class T>
T* NearestAbove(Transform* t, Component** owner) {
    // A null `t` finds nothing and leaves `owner` untouched, so callers start it at null. The root
    // canvas's own components are still searched before the walk stops there.
    for (; t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            // T is an interface apart from Component, so the match is found by a cast and the
            // component is handed back separately, for Guard and for keeping in a Ref.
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
    // Tried on each call until both subsystems have been found; after that it costs two tests.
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
                // Laid out again so that what changed after PreUpdate is drawn in this frame;
                // where nothing is marked, Refresh returns at once.
                Layout(world);
                Draw(ctx);
            });
    }
}

void UiSystem::RegisterLayoutGroup(LayoutGroup* group) {
    // Kept as a Ref, so a group that is gone reads as null and CheckLayoutSettings drops it.
    layoutGroups_.emplace_back(group);
}

void UiSystem::RegisterLayoutElement(LayoutElement* element) {
    layoutElements_.emplace_back(element);
}

void UiSystem::RegisterCanvas(Canvas* canvas) {
    canvases_.emplace_back(canvas);
    // Makes the next FindRoots rebuild the roots, even if no other version has moved.
    ++canvasesVersion_;
}

void UiSystem::UnregisterCanvas(Canvas* canvas) {
    // Drops the entries whose canvas is already gone along with the one asked for.
    std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return !c || c.get() == canvas; });
    ++canvasesVersion_;
}

// Which canvases are roots, and in what order, can change only with the hierarchy (activation,
// parents), the components and their enabled flags, the list of canvases and the roots' order.
void UiSystem::FindRoots() {
    const uint64_t hierarchy = GameObject::HierarchyVersion(), components = Transform::ComponentsVersion();
    bool same =
        hierarchy == rootsHierarchy_ && components == rootsComponents_ && canvasesVersion_ == rootsCanvases_;
    // sortingOrder raises no version, so it is compared with the copy taken at the last rebuild.
    // `same` is tested first: once a version has changed, the old root pointers are not followed.
    for (size_t i = 0; same && i < roots_.size(); ++i) same = roots_[i]->sortingOrder == rootOrders_[i];
    if (same) return;
    rootsHierarchy_ = hierarchy;
    rootsComponents_ = components;
    rootsCanvases_ = canvasesVersion_;

    // The loop below uses each reference without a null test, so the dead ones must go first.
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    roots_.clear();
    for (const Ref<Canvas>& ref : canvases_) {
        Canvas* c = ref.get();
        if (c->enabled() && c->gameObject()->activeInHierarchy() && c->isRootCanvas()) roots_.push_back(c);
    }
    // By sortingOrder; registration follows creation order, so ties keep it (an insertion sort is stable).
    for (size_t i = 1; i < roots_.size(); ++i) {
        Canvas* c = roots_[i];
        size_t j = i;
        // The strict < stops the move at an equal order: for 0, 5, 0 the third canvas passes the 5
        // and settles behind the first 0.
        for (; j > 0 && c->sortingOrder < roots_[j - 1]->sortingOrder; --j) roots_[j] = roots_[j - 1];
        roots_[j] = c;
    }
    rootOrders_.clear();
    for (Canvas* c : roots_) rootOrders_.push_back(c->sortingOrder);
}

// Their fields are plain settings, so they are compared with what the last pass saw.
void UiSystem::CheckLayoutSettings() {
    // Dead references go first, since the loop calls through each one untested.
    std::erase_if(layoutGroups_, [](const Ref<LayoutGroup>& g) { return !g; });
    for (const Ref<LayoutGroup>& group : layoutGroups_)
        if (group->SettingsChanged()) group->transform()->MarkLayoutChanged();
    std::erase_if(layoutElements_, [](const Ref<LayoutElement>& e) { return !e; });
    for (const Ref<LayoutElement>& element : layoutElements_)
        if (element->ValuesChanged()) element->transform()->MarkLayoutChanged();
}

void UiSystem::Layout(World&) {
    FindRoots();
    // Has to come before the canvases are refreshed: it turns a changed setting into a mark, and
    // Refresh goes by marks alone.
    CheckLayoutSettings();
    // A new screen size marks no element, so it is detected here and forces a full layout of each
    // root below.
    const bool resized = Screen::width() != screenWidth_ || Screen::height() != screenHeight_;
    screenWidth_ = Screen::width();
    screenHeight_ = Screen::height();

    // One list per root canvas, in draw order; a canvas that has just become a root (or come back as
    // one) is laid out and collected whole.
    bool sameRoots = lists_.size() == roots_.size();
    for (size_t i = 0; sameRoots && i < roots_.size(); ++i) sameRoots = lists_[i].canvas.get() == roots_[i];
    if (!sameRoots) {
        std::vector<CanvasList> lists(roots_.size());
        for (size_t i = 0; i < roots_.size(); ++i) {
            auto it = std::find_if(lists_.begin(), lists_.end(),
                                   [&](const CanvasList& l) { return l.canvas.get() == roots_[i]; });
            // The old list moves over with its collected items, so a mere reorder collects nothing
            // again. Going from roots A, B to B, C keeps B's list, starts a fresh one for C and
            // lets A's go with the old vector.
            if (it != lists_.end()) {
                lists[i] = std::move(*it);
            } else {
                lists[i].canvas = roots_[i];
                lists[i].fresh = true;
            }
        }
        lists_ = std::move(lists);
    }

    // The full pass first, from the same state, to compare with.
    if (verify_) {
        // The full pass rewrites rects and clears marks, so the state is saved before it and put
        // back after it; otherwise the pass of what changed would find nothing left to do.
        SaveTrees(verifyBefore_);
        verifyLists_.resize(lists_.size());
        for (size_t i = 0; i < lists_.size(); ++i) {
            Transform* root = lists_[i].canvas->transform();
            CanvasList& full = verifyLists_[i];
            full.items.clear();
            full.groups.clear();
            full.masks.clear();
            UiLayout::LayoutCanvas(root);
            Collect(full, root, -1, -1);
            UpdateGroupsAndMasks(full);
        }
        // The copy supplies the objects to read; ReadTrees then overwrites their values with the
        // full pass's results.
        verifyFull_ = verifyBefore_;
        ReadTrees(verifyFull_);
        RestoreTrees(verifyBefore_);
    }

    for (CanvasList& list : lists_) {
        Transform* root = list.canvas->transform();
        if (list.fresh || resized)
            UiLayout::LayoutCanvas(root);
        else
            UiLayout::Refresh(root);
        // Collecting has its own mark, apart from those for placement: an element that only moved
        // is placed again while the list of items stays as it is. Indices in the items point into
        // groups and masks, so the three are cleared and rebuilt together.
        if (list.fresh || (root->layoutMarks() & Transform::kCollectBelow)) {
            list.items.clear();
            list.groups.clear();
            list.masks.clear();
            Collect(list, root, -1, -1);
        }
        list.fresh = false;
        // Done on each pass, even when nothing was collected, because a group's alpha or a mask's
        // screen rect can change without the list changing.
        UpdateGroupsAndMasks(list);
    }
    if (verify_) CheckSamePass(verifyFull_, verifyLists_);
    laidOut_ = true;
}

// Only what a pass can reach: the active objects under the roots.
void UiSystem::SaveTrees(std::vector<NodeState>& out) const {
    out.clear();
    auto save = [&out](auto& self, Transform* node) -> void {
        // `s` is filled before the recursion starts and must not be used after it: emplace_back
        // for a child may move the vector's storage.
        NodeState& s = out.emplace_back();
        s.node = node;
        s.rect = node->gameObject()->GetComponent<RectTransform>();
        for (Transform* child : node->children())
            if (child->gameObject()->activeSelf()) self(self, child);
    };
    for (const CanvasList& list : lists_) save(save, list.canvas->transform());
    ReadTrees(out);
}

// The same objects again (nothing in a pass changes which they are).
void UiSystem::ReadTrees(std::vector<NodeState>& states) {
    // Keeps `node` and `rect` and overwrites the rest, so a copy of an earlier list serves as the
    // list of what to read.
    for (NodeState& s : states) {
        s.marks = s.node->layoutMarks();
        s.localPosition = s.node->localPosition();
        if (const RectTransform* rt = s.rect) {
            s.anchorMin = rt->anchorMin_;
            s.anchorMax = rt->anchorMax_;
            s.pivot = rt->pivot_;
            s.anchoredPosition = rt->anchoredPosition_;
            s.sizeDelta = rt->sizeDelta_;
            s.size = rt->size_;
            s.lastWritten = rt->lastWrittenPosition_;
            s.toScreen = rt->localToScreen_;
        }
    }
}

void UiSystem::RestoreTrees(const std::vector<NodeState>& saved) {
    for (const NodeState& s : saved) {
        // Written straight to the fields, including the computed size and matrix, so the next pass
        // starts from exactly what was saved.
        if (RectTransform* rt = s.rect) {
            rt->anchorMin_ = s.anchorMin;
            rt->anchorMax_ = s.anchorMax;
            rt->pivot_ = s.pivot;
            rt->anchoredPosition_ = s.anchoredPosition;
            rt->sizeDelta_ = s.sizeDelta;
            rt->size_ = s.size;
            rt->lastWrittenPosition_ = s.lastWritten;
            rt->localToScreen_ = s.toScreen;
        }
        s.node->SetLayoutMarks(s.marks | Transform::kLayoutSelf);  // the restore itself marks nothing
        s.node->localPosition(s.localPosition);
        // The saved marks go back last, without the temporary one: they tell the coming Refresh
        // what to place and collect.
        s.node->SetLayoutMarks(s.marks);
    }
}

namespace {

bool Same(float a, float b) {
    // NaN does not equal itself, so without the second test a NaN found in both passes would count
    // as a difference. There is no tolerance: any other deviation, however small, is reported.
    return a == b || (std::isnan(a) && std::isnan(b));
}
bool Same(Vec2 a, Vec2 b) {
    return Same(a.x, b.x) && Same(a.y, b.y);
}
bool Same(Vec3 a, Vec3 b) {
    return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z);
}
bool Same(const RectF& a, const RectF& b) {
    return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.w, b.w) && Same(a.h, b.h);
}
bool Same(const UiMatrix& a, const UiMatrix& b) {
    return Same(a.a, b.a) && Same(a.b, b.b) && Same(a.c, b.c) && Same(a.d, b.d) && Same(a.tx, b.tx) &&
           Same(a.ty, b.ty);
}

}  // namespace

void UiSystem::CheckSamePass(const std::vector<NodeState>& full, const std::vector<CanvasList>& fullLists) {
    std::vector<NodeState>& now = verifyNow_;
    // Copied for its objects; the values are then read afresh, after the pass of what changed.
    now = full;
    ReadTrees(now);
    std::string differs;
    // Stops at the first difference, so the message names a single object or canvas.
    for (size_t i = 0; differs.empty() && i < full.size() && i < now.size(); ++i) {
        const NodeState &a = full[i], &b = now[i];
        const bool same = a.node == b.node && a.rect == b.rect && Same(a.localPosition, b.localPosition) &&
                          Same(a.anchorMin, b.anchorMin) && Same(a.anchorMax, b.anchorMax) &&
                          Same(a.pivot, b.pivot) && Same(a.anchoredPosition, b.anchoredPosition) &&
                          Same(a.sizeDelta, b.sizeDelta) && Same(a.size, b.size) &&
                          Same(a.lastWritten, b.lastWritten) && Same(a.toScreen, b.toScreen);
        if (!same) differs = "the rect of '" + b.node->gameObject()->name() + "'";
    }
    if (differs.empty() && full.size() != now.size()) differs = "the number of objects";
    for (size_t i = 0; differs.empty() && i < lists_.size(); ++i) {
        const CanvasList &a = fullLists[i], &b = lists_[i];
        // The sizes are compared first, since the loops below index both lists by the first one's
        // length.
        bool same = a.items.size() == b.items.size() && a.groups.size() == b.groups.size() &&
                    a.masks.size() == b.masks.size();
        for (size_t k = 0; same && k < a.items.size(); ++k)
            same = a.items[k].graphic.get() == b.items[k].graphic.get() &&
                   a.items[k].group == b.items[k].group && a.items[k].mask == b.items[k].mask;
        for (size_t k = 0; same && k < a.groups.size(); ++k)
            same = a.groups[k].group == b.groups[k].group && a.groups[k].parent == b.groups[k].parent &&
                   Same(a.groups[k].alpha, b.groups[k].alpha) &&
                   a.groups[k].blocksRaycasts == b.groups[k].blocksRaycasts;
        for (size_t k = 0; same && k < a.masks.size(); ++k)
            same = a.masks[k].rect == b.masks[k].rect && a.masks[k].parent == b.masks[k].parent &&
                   Same(a.masks[k].clip, b.masks[k].clip);
        if (!same) differs = "what the canvas '" + b.canvas->name() + "' draws";
    }
    if (!differs.empty())
        Log::Error("UiSystem: the pass of what changed differs from a full pass in " + differs);
    MD_CHECK(differs.empty(), "the UI pass of what changed agrees with a full pass");
}

// Depth first: an object's graphics come before its children's and earlier siblings before later
// ones, which makes the list the draw order. `group` and `mask` are the indices of the nearest
// ones above, -1 for none; being passed by value, a change made here reaches the children but not
// the siblings.
void UiSystem::Collect(CanvasList& list, Transform* node, int group, int mask) {
    GameObject* go = node->gameObject();
    if (!go->activeSelf()) return;
    // Cleared only once the object is known to be active; an inactive one keeps its mark.
    node->SetLayoutMarks(node->layoutMarks() & ~Transform::kCollectBelow);
    if (CanvasGroup* canvasGroup = go->GetComponent<CanvasGroup>()) {
        // Stores the enclosing group's index as the parent, then makes this one current. With B
        // nested in A, the list holds {A, -1} at 0 and {B, 0} at 1. Indices stay valid when the
        // vector grows, where pointers would not.
        list.groups.push_back({canvasGroup, group});
        group = static_cast<int>(list.groups.size()) - 1;
    }
    // The mask's own graphics (its frame) are not cut by it; what lies under it is.
    go->ForEachComponent<Graphic>([&](Graphic* g) {
        if (g->enabled()) list.items.push_back({g, group, mask});
    });
    RectMask2D* rectMask = go->GetComponent<RectMask2D>();
    RectTransform* rect = go->GetComponent<RectTransform>();
    // The clip is taken from the RectTransform's screen rect, so a mask without one cuts nothing.
    if (rectMask && rectMask->enabled() && rect) {
        list.masks.push_back({rect, mask});
        mask = static_cast<int>(list.masks.size()) - 1;
    }
    for (Transform* child : node->children()) Collect(list, child, group, mask);
}

// Parents come before their children in both lists.
void UiSystem::UpdateGroupsAndMasks(CanvasList& list) {
    for (GroupNode& node : list.groups) {
        const float alpha = node.parent < 0 ? 1.0f : list.groups[node.parent].alpha;
        const bool blocks = node.parent < 0 || list.groups[node.parent].blocksRaycasts;
        const CanvasGroup* group = node.group;
        // Alphas multiply down the tree: 0.5 inside 0.5 gives 0.25, or 0.5 if the inner group
        // ignores its parents.
        node.alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
        // One group above that does not block switches off raycasts for all below it, down to a
        // group that ignores its parents; that one goes by its own flag.
        node.blocksRaycasts = (group->ignoreParentGroups || blocks) && group->blocksRaycasts;
    }
    for (MaskNode& node : list.masks) {
        const RectF own = node.rect->screenRect();
        // A nested mask can only narrow the clip: x spans 0..100 and 50..150 leave 50..100.
        node.clip = node.parent < 0 ? own : Intersect(list.masks[node.parent].clip, own);
    }
}

void UiSystem::Draw(RenderContext& ctx) {
    bool clipping = false;  // whether a clip is set, and which
    RectF clip{};
    World* world = World::CurrentOrNull();
    for (const CanvasList& list : lists_) {
        for (const Item& item : list.items) {
            Graphic* g = item.graphic.get();
            const float alpha = item.group < 0 ? 1.0f : list.groups[item.group].alpha;
            // A graphic may have been destroyed or switched off since the list was collected, so
            // both are checked again here.
            if (!g || alpha <= 0 || !g->isActiveAndEnabled()) continue;
            const bool clipped = item.mask >= 0;
            const RectF itemClip = clipped ? list.masks[item.mask].clip : RectF{};
            if (clipped && itemClip.w <= 0) continue;  // scrolled out of sight
            // Neighbouring items under equal clips share one SetClipRect call. An item without a
            // mask matches only when no clip is set; after a clipped one it clears the clip.
            const bool sameClip = clipping ? clipped && itemClip.x == clip.x && itemClip.y == clip.y &&
                                                 itemClip.w == clip.w && itemClip.h == clip.h
                                           : !clipped;
            if (!sameClip) {
                ctx.SetClipRect(clipped ? &itemClip : nullptr);
                clipping = clipped;
                clip = itemClip;
            }
            if (world)
                world->Guard(g, "Draw", [&] { g->Draw(ctx, alpha); });
            else
                g->Draw(ctx, alpha);
        }
    }
    // The context outlives this call, so the last clip must not stay set for what is drawn next.
    if (clipping) ctx.SetClipRect(nullptr);
}

// Goes through canvases and items in reverse draw order, so the first match is the one drawn on
// top. It relies on the alphas and clips of the last layout.
Graphic* UiSystem::Raycast(Vec2 screen) const {
    for (auto list = lists_.rbegin(); list != lists_.rend(); ++list) {
        for (auto it = list->items.rbegin(); it != list->items.rend(); ++it) {
            Graphic* g = it->graphic.get();
            if (!g || !g->raycastTarget) continue;
            const GroupNode* group = it->group < 0 ? nullptr : &list->groups[it->group];
            // A group faded to 0 is not drawn, so it must not take the pointer either.
            if ((group && (!group->blocksRaycasts || group->alpha <= 0)) || !g->isActiveAndEnabled())
                continue;
            // The part of a graphic cut off by its mask lets the point through to what lies
            // behind.
            if (it->mask >= 0 && !list->masks[it->mask].clip.Contains(screen)) continue;
            RectTransform* rt = g->rectTransform();
            if (rt && rt->ContainsScreenPoint(screen)) return g;
        }
    }
    return nullptr;
}

UiPointerHandler* UiSystem::HandlerFor(Graphic* hit, Component** owner) const {
    return NearestAbove<UiPointerHandler>(hit ? hit->transform() : nullptr, owner);
}

bool UiSystem::HandleWheel(Vec2 screen, float notches) {
    // Until the first layout there are no lists, and Raycast would miss everything.
    if (!laidOut_)
        if (World* world = World::CurrentOrNull()) Layout(*world);
    Graphic* hit = Raycast(screen);
    Component* owner = nullptr;
    UiScrollHandler* scroller = NearestAbove<UiScrollHandler>(hit ? hit->transform() : nullptr, &owner);
    if (scroller) World::Current().Guard(owner, "OnUiScroll", [&] { scroller->OnUiScroll(screen, notches); });
    // True for any graphic hit, even when no scroll handler took the notch.
    return hit != nullptr;
}

void UiSystem::HandOverDrag(const UiPointerEvent& event) {
    Component* owner = pressed_.get();
    // At most one handover per press, and none when the pressed component is itself a scroll
    // handler, which already gets the drags.
    if (handedOver_ || !owner || dynamic_cast<UiScrollHandler*>(owner)) return;
    const Vec2 moved{event.position.x - pressPosition_.x, event.position.y - pressPosition_.y};
    // Squares are compared to spare a root: a move of (6, 7) gives 85, below 100, and the button
    // keeps the press; (6, 8) gives exactly 100 and hands it over.
    if (moved.x * moved.x + moved.y * moved.y <
        UiScrollHandler::kDragThreshold * UiScrollHandler::kDragThreshold)
        return;
    Component* scrollOwner = nullptr;
    // The search starts above the pressed component's object, so a scroll handler on that same
    // object is not considered.
    Transform* above = owner->transform()->parent();
    if (!NearestAbove<UiScrollHandler>(above, &scrollOwner)) return;
    // The new owner must take pointer events as well as the wheel; if the nearest scroll handler
    // does not, the press stays where it is.
    auto* scroll = dynamic_cast<UiPointerHandler*>(scrollOwner);
    if (!scroll) return;
    handedOver_ = true;
    // The button lets go away from itself, so it clicks nothing.
    auto* button = dynamic_cast<UiPointerHandler*>(owner);
    // A point far outside any screen, with the true press position kept.
    const UiPointerEvent away{{-1e6f, -1e6f}, pressPosition_};
    // `button` is not tested for null because pressed_ is only ever given components that were
    // found as a UiPointerHandler.
    World::Current().Guard(owner, "OnUiPointerUp", [&] { button->OnUiPointerUp(away); });
    pressed_ = scrollOwner;
    World::Current().Guard(scrollOwner, "OnUiPointerDown", [&] {
        // Pressed at the original position, not the current one, so the distance moved before the
        // handover counts towards the scroll.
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
        // Any raycast target takes the press, with or without a handler, and this answer holds for
        // the drags and release that follow.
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
    // A press that began off the UI stays off it until its release, even when dragged across a
    // graphic.
    if (!pressConsumed_) return false;
    UiPointerEvent event{screen, pressPosition_};
    // Must come before pressed_ is read, so that the event which crosses the threshold already
    // goes to the scroll handler. A release can be that event, if no drag came before it.
    if (phase != PointerPhase::Down) HandOverDrag(event);
    Component* owner = pressed_.get();
    // If the pressed component has been destroyed, `owner` is null and so is the cast; the event
    // still counts as taken by the UI.
    auto* handler = dynamic_cast<UiPointerHandler*>(owner);
    if (phase == PointerPhase::Drag) {
        if (handler)
            World::Current().Guard(owner, "OnUiPointerDrag", [&] { handler->OnUiPointerDrag(event); });
        return true;
    }
    // The press is closed before the handlers run; `owner` and `handler` carry it through the rest
    // of this call.
    pressConsumed_ = false;
    pressed_.reset();
    if (!handler) return true;
    World::Current().Guard(owner, "OnUiPointerUp", [&] { handler->OnUiPointerUp(event); });
    Component* releasedOn = nullptr;
    HandlerFor(Raycast(screen), &releasedOn);
    // The components are compared, not the graphics: a release over another child of the same
    // button still climbs to that button and clicks. After a handover, a release over a button
    // inside the scroll area finds the button first, so neither gets a click.
    if (releasedOn == owner)
        World::Current().Guard(owner, "OnUiPointerClick", [&] { handler->OnUiPointerClick(event); });
    return true;
}

}  // namespace engine
