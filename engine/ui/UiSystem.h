#pragma once
#include <vector>

#include "engine/core/Check.h"
#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"
#include "engine/input/Input.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/UiMatrix.h"
#include "engine/ui/UiPointerHandler.h"

namespace engine {

// Whether AddressSanitizer instruments this build (GCC says so with a macro, clang with a feature test).
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

class Canvas;
class CanvasGroup;
class Component;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectTransform;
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
//
// Each pass does only what changed since the last (see UiLayout): it places the
// marked elements, and collects a canvas's list of graphics again only when its
// objects, their components, their enabled flags or their order changed. The
// canvas groups' alpha and the masks' rectangles are read at every pass.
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
    // So do layout groups and layout elements, whose settings are looked at every pass.
    void RegisterLayoutGroup(LayoutGroup* group);
    void RegisterLayoutElement(LayoutElement* element);
    void Draw(RenderContext& ctx);

    // True when the UI took the pointer: a press on a raycast target, and the
    // drags and release that belong to it. Then the world must not see it.
    bool HandlePointer(PointerPhase phase, Vec2 screen);
    // A wheel turn at `screen`: true when a scroll handler under the pointer took it.
    bool HandleWheel(Vec2 screen, float notches);
    // The front-most raycast target under the point, or null.
    Graphic* Raycast(Vec2 screen) const;
    bool IsPointerOverUi(Vec2 screen) const { return Raycast(screen) != nullptr; }

    // Checking builds (engine/core/Check.h) run every pass both ways, the full pass of old and the
    // pass of what changed, and fail a check when the two disagree on any rect, field or list; the
    // tests of the marks themselves turn it off to see the pass of what changed alone. The sanitizer
    // builds, which look for memory faults, run the pass of what changed alone, as a release does.
    static constexpr bool kVerifyByDefault = kCheckMode == CheckMode::Abort && !kSanitized;
    void VerifyPasses(bool on) { verify_ = on; }

  private:
    // A graphic in draw order, with the nearest canvas group and mask above it (indices into its
    // canvas's lists; -1 for none).
    struct Item {
        Ref<Graphic> graphic;
        int group = -1;
        int mask = -1;
    };
    // A canvas group and the nearest one above it; alpha and blocking are worked out every pass.
    struct GroupNode {
        CanvasGroup* group = nullptr;
        int parent = -1;
        float alpha = 1;
        bool blocksRaycasts = true;
    };
    // A mask and the nearest one above it; `clip` is the screen rectangle of the masks down to
    // this one, worked out every pass.
    struct MaskNode {
        RectTransform* rect = nullptr;
        int parent = -1;
        RectF clip{};
    };
    // What one root canvas draws.
    struct CanvasList {
        Ref<Canvas> canvas;
        std::vector<Item> items;
        std::vector<GroupNode> groups;
        std::vector<MaskNode> masks;
        bool fresh = false;  // not laid out or collected yet
    };

    // The layout's state of every node under the root canvases, for VerifyPasses.
    struct NodeState {
        Transform* node = nullptr;
        uint8_t marks = 0;
        Vec3 localPosition{};
        RectTransform* rect = nullptr;
        Vec2 anchorMin{}, anchorMax{}, pivot{}, anchoredPosition{}, sizeDelta{}, size{}, lastWritten{};
        UiMatrix toScreen{};
    };

    void EnsureHooks(World& world);
    void SaveTrees(std::vector<NodeState>& out) const;
    static void ReadTrees(std::vector<NodeState>& states);
    static void RestoreTrees(const std::vector<NodeState>& saved);
    void CheckSamePass(const std::vector<NodeState>& full, const std::vector<CanvasList>& fullLists);
    void FindRoots();
    void CheckLayoutSettings();
    void Collect(CanvasList& list, Transform* node, int group, int mask);
    static void UpdateGroupsAndMasks(CanvasList& list);
    // Hands a press that has moved past the threshold from a button to the scroll view above it.
    void HandOverDrag(const UiPointerEvent& event);
    UiPointerHandler* HandlerFor(Graphic* hit, Component** owner) const;

    std::vector<CanvasList> lists_;  // one per root canvas, in draw order
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Canvas*> roots_;
    std::vector<int> rootOrders_;                                            // their sortingOrder when found
    uint64_t canvasesVersion_ = 1;                                           // grows as canvases come and go
    uint64_t rootsHierarchy_ = 0, rootsComponents_ = 0, rootsCanvases_ = 0;  // what the roots were found for
    std::vector<Ref<LayoutGroup>> layoutGroups_;
    std::vector<Ref<LayoutElement>> layoutElements_;
    int screenWidth_ = 0, screenHeight_ = 0;  // the screen the canvases were last laid out for
    bool verify_ = kVerifyByDefault;
    std::vector<NodeState> verifyBefore_, verifyFull_, verifyNow_;  // kept, so a pass allocates nothing
    std::vector<CanvasList> verifyLists_;
    bool laidOut_ = false;
    bool inputHooked_ = false;
    int overlayId_ = 0;
    Ref<Component> pressed_;
    bool pressConsumed_ = false;
    Vec2 pressPosition_{};
    bool handedOver_ = false;
};

}  // namespace engine
