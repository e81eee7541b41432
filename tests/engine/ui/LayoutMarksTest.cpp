// The UI pass lays out and collects only what changed since the last one (the marks on the
// transforms, see UiLayout). Each case below makes one kind of change to the same scene and runs
// a few frames twice: once as the game runs them, once with every pass made a full one (the canvas
// roots marked before each), and the two must agree on every rect, every hit test and every draw.
// The checking builds compare the two ways at every pass of every test; these run with that check
// off, so they see the pass of what changed alone, as a release build runs it.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "FakeRenderContext.h"
#include "UiTestScene.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

// Hexadecimal floats lose no bits, so two strings are equal only if the values are the same, with
// no tolerance. Even 0 and -0 come out different. The longest finite float needs far less than the
// 32 characters.
std::string Num(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%a", static_cast<double>(v));
    return buffer;
}
// Each number is followed by a space, so neighbouring values cannot run together and compare equal
// by chance.
std::string Nums(std::initializer_list<float> values) {
    std::string out;
    for (float v : values) out += Num(v) + " ";
    return out;
}

// What a frame shows: every element's rects and fields, what the pointer hits on a grid, what is drawn.
struct Frame {
    // One line for each transform, parents before children, one canvas after the other.
    std::vector<std::string> rects;
    // Names of the graphics hit, grid row by grid row, with "-" where nothing is hit.
    std::vector<std::string> hits;
    // Kept in the order of the calls, so a change in draw order alone makes frames differ.
    std::vector<std::string> draws;
    // Compares all three lists, and also provides the != that gtest and the tests rely on through
    // ==.
    bool operator==(const Frame&) const = default;
};

// A panel (a canvas group, a stretched child, a label, a plain object with an element under it,
// an element that starts inactive), a vertical layout group of three rows, a masked scroll list
// that culls its rows, a slider, and a second canvas drawn above.
struct MarksScene : UiTestScene {
    // Bound to the world of the base class, which is constructed before this member and destroyed
    // after it.
    HeadlessBackend backend{world};
    bool fullPasses = false;
    // The pointers from here on are handles for the cases. A case may destroy what one of them
    // points to, so Describe walks down from the canvases and does not use them.
    Canvas* top = nullptr;
    RectTransform *panel = nullptr, *inner = nullptr, *underPlain = nullptr, *hidden = nullptr;
    RectTransform *list = nullptr, *viewport = nullptr, *content = nullptr, *bar = nullptr;
    GameObject* plain = nullptr;
    std::vector<RectTransform*> rows, items;
    Image* panelImage = nullptr;
    CanvasGroup* group = nullptr;
    Text* label = nullptr;
    VerticalLayoutGroup* stack = nullptr;
    LayoutElement* element = nullptr;
    RectMask2D* mask = nullptr;
    ScrollRect* scroll = nullptr;
    Slider* slider = nullptr;

    // The anchor is a single point, so the size given is the size laid out, whatever the parent's
    // size.
    RectTransform* AddImageRect(const std::string& name, Transform* parent, Vec2 anchor, Vec2 at, Vec2 size) {
        RectTransform* rt = Add(name, parent);
        rt->SetPointAnchor(anchor, at, size);
        rt->gameObject()->AddComponent<Image>();
        return rt;
    }

    // Builds the whole tree and runs one frame, so the first capture shows a settled scene. The
    // order of creation sets the sibling order, and with it what is drawn on top.
    explicit MarksScene(bool full) : fullPasses(full) {
        // At this rate a tween of 0.1 seconds lasts about three frames, so the five frames of a
        // case see it both under way and finished.
        world.time().targetFrameRate = 30;
        // Comes before the first pass, so no pass of this scene is checked against a full one on
        // the side.
        ui().VerifyPasses(false);
        panel = AddImageRect("Panel", nullptr, {0.5f, 0.5f}, {-60, 200}, {300, 200});
        panelImage = panel->gameObject()->GetComponent<Image>();
        group = panel->gameObject()->AddComponent<CanvasGroup>();
        inner = Add("Inner", panel->transform());
        // Stretched with 10 on every side, so its size follows the panel: 280 x 180 inside 300 x
        // 200.
        inner->SetStretch(10, 10, 10, 10);
        inner->gameObject()->AddComponent<Image>();
        label = Add("Label", panel->transform())->gameObject()->AddComponent<Text>();
        label->text = "Hello";
        // This object has no rect transform, so a move of it has to reach the element below
        // through a plain transform.
        plain = world.Create("Plain", panel->transform());
        plain->transform()->localPosition({40, -30, 0});
        underPlain = AddImageRect("UnderPlain", plain->transform(), {0.5f, 0.5f}, {0, 0}, {40, 40});
        // The listener reads hidden through the scene when the button is clicked, so it may be
        // added before hidden is assigned. It also means that the scene must stay at one address.
        underPlain->gameObject()->AddComponent<Button>()->onClick.AddListener(
            [this] { hidden->gameObject()->SetActive(!hidden->gameObject()->activeSelf()); });
        hidden = AddImageRect("Hidden", panel->transform(), {1, 1}, {-20, -20}, {30, 30});
        hidden->gameObject()->SetActive(false);

        list = Add("List");
        list->SetPointAnchor({0, 1}, {20, -20}, {200, 300});
        list->pivot({0, 1});
        stack = list->gameObject()->AddComponent<VerticalLayoutGroup>();
        stack->padding = {5, 5, 5, 5};
        stack->spacing = 4;
        // With height control off the rows keep their own heights, which the resizing and
        // reordering cases need.
        stack->childControlHeight = false;
        stack->childForceExpandHeight = false;
        for (int i = 0; i < 3; ++i) {
            // Heights are 40, 50 and 60. With equal heights, swapping rows would be harder to tell
            // from leaving them alone.
            RectTransform* row = AddImageRect("Row" + std::to_string(i), list->transform(), {0.5f, 0.5f},
                                              {0, 0}, {50, 40.0f + 10.0f * static_cast<float>(i)});
            rows.push_back(row);
        }
        element = rows[1]->gameObject()->AddComponent<LayoutElement>();
        element->preferredWidth = 120;

        viewport = AddImageRect("Viewport", nullptr, {0.5f, 0}, {0, 200}, {400, 240});
        mask = viewport->gameObject()->AddComponent<RectMask2D>();
        content = Add("Content", viewport->transform());
        // The content is 800 high for eight items 100 apart, against a viewport of 240, so most
        // items are outside the view and culling has work to do.
        content->SetPointAnchor({0.5f, 1}, {0, 0}, {400, 800});
        content->pivot({0.5f, 1});
        for (int i = 0; i < 8; ++i)
            items.push_back(AddImageRect("Item" + std::to_string(i), content->transform(), {0.5f, 1},
                                         {0, -50.0f - 100.0f * static_cast<float>(i)}, {380, 90}));
        scroll = viewport->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->cullContent = true;

        bar = AddImageRect("Bar", nullptr, {0.5f, 0}, {0, 60}, {300, 20});
        RectTransform* fill = Add("Fill", bar->transform());
        fill->SetStretch();
        fill->gameObject()->AddComponent<Image>();
        RectTransform* handle = AddImageRect("Handle", bar->transform(), {0, 0}, {0, 0}, {20, 0});
        slider = bar->gameObject()->AddComponent<Slider>();
        slider->fillRect(fill);
        slider->handleRect(handle);
        slider->value(0.3f);

        top = Canvas::Create("Top", 1);
        AddImageRect("Badge", top->transform(), {1, 1}, {-60, -60}, {100, 100});
        // Has to come last: Step goes through both canvases, and the second one is null until just
        // above.
        Step();
    }

    // A fixed list, not a search. If a case puts one canvas under the other, Describe visits the
    // lower one twice, once as a child and once as a root, which does no harm as both runs do the
    // same.
    std::vector<Canvas*> Canvases() const { return {canvas, top}; }

    // One frame, then the overlay's second pass of the frame; a full pass each time when asked.
    void Step() {
        // Marking the roots before StepFrames is not enough, because the pass in that frame uses
        // the marks up. They are set again for the second pass, or that one would lay out only
        // what changed.
        if (fullPasses)
            for (Canvas* c : Canvases()) c->transform()->MarkHierarchyChanged();
        backend.StepFrames(1);
        if (fullPasses)
            for (Canvas* c : Canvases()) c->transform()->MarkHierarchyChanged();
        Layout();
    }

    // Goes depth first and does not stop at inactive objects, so the two runs must agree on the
    // stored rects of hidden elements too. The path at the start of a line shows where in the tree
    // a difference lies.
    void Describe(Transform* node, const std::string& path, Frame& f) const {
        const std::string name = path + "/" + node->gameObject()->name();
        Vec3 p = node->localPosition();
        std::string line =
            name + (node->gameObject()->activeSelf() ? " on " : " off ") + Nums({p.x, p.y, p.z});
        // Plain objects end after their position. For elements the matrix is written as well as
        // the rect, so a difference in rotation or scale is seen even where the bounds agree.
        if (auto* rt = node->gameObject()->GetComponent<RectTransform>()) {
            const RectF r = rt->screenRect();
            const UiMatrix& m = rt->localToScreen();
            line += "| " + Nums({r.x, r.y, r.w, r.h}) + "| " + Nums({m.a, m.b, m.c, m.d, m.tx, m.ty}) + "| " +
                    Nums({rt->size().x, rt->size().y, rt->anchoredPosition().x, rt->anchoredPosition().y,
                          rt->sizeDelta().x, rt->sizeDelta().y, rt->anchorMin().x, rt->anchorMin().y,
                          rt->anchorMax().x, rt->anchorMax().y, rt->pivot().x, rt->pivot().y});
        }
        f.rects.push_back(line);
        for (Transform* child : node->children()) Describe(child, name, f);
    }

    // Reads the scene without stepping it, so it can be called between frames. All three lists
    // describe the same moment.
    Frame Capture() {
        Frame f;
        for (Canvas* c : Canvases()) Describe(c->transform(), "", f);
        for (int y = 5; y < Screen::height(); y += 20)
            for (int x = 5; x < Screen::width(); x += 20) {
                // The points are 20 apart on both axes, so an upright element at least that wide
                // and high covers at least one of them.
                Graphic* hit = ui().Raycast({static_cast<float>(x), static_cast<float>(y)});
                // Names are used because the two runs build separate scenes, whose pointers could
                // not be compared.
                f.hits.push_back(hit ? hit->gameObject()->name() : "-");
            }
        // A new context for each capture, so the calls of earlier frames are not counted again.
        FakeRenderContext ctx;
        ui().Draw(ctx);
        for (const FakeRenderContext::Call& call : ctx.calls)
            f.draws.push_back(call.kind + " " +
                              Nums({call.dst.x, call.dst.y, call.dst.w, call.dst.h, call.tint.r, call.tint.g,
                                    call.tint.b, call.tint.a}));
        return f;
    }
};

struct MarksCase {
    const char* name;
    // Called before each of the frames with the frame's number.
    std::function<void(MarksScene&, int)> change;
    // False where the captures of the full run are expected to equal the first one throughout. The
    // test checks this both ways, so a case marked false that starts to show a change fails too.
    bool changesWhatShows = true;
};

// The latest frame at which a case acts is 3, so there is at least one more frame after it. A case
// that acts later needs a larger number here.
constexpr int kFrames = 5;

// Returns kFrames + 1 captures: index 0 is the scene before any change, index i + 1 the result of
// frame i. Each call builds its own scene, so cases cannot affect one another through it.
std::vector<Frame> RunCase(const MarksCase& c, bool full) {
    MarksScene s(full);
    std::vector<Frame> frames{s.Capture()};
    for (int i = 0; i < kFrames; ++i) {
        c.change(s, i);
        s.Step();
        frames.push_back(s.Capture());
    }
    // The window size is static and outlives the scene. Without this the resizing case would
    // change the starting point of every run after it.
    Screen::SetWindowPixels(Screen::kLogicalWidth, Screen::kLogicalHeight);
    return frames;
}

// At frame 0 only.
std::function<void(MarksScene&, int)> Once(std::function<void(MarksScene&)> fn) {
    // The function is captured by value, because the returned closure is called long after the
    // argument is gone.
    return [fn](MarksScene& s, int frame) {
        if (frame == 0) fn(s);
    };
}

// Each entry is run twice on separate scenes, so a change must depend only on the scene and the
// frame number. State kept in the lambda would carry over from the first run into the second.
const MarksCase kCases[] = {
    {"anchoredPosition set", Once([](MarksScene& s) {
         s.panel->anchoredPosition({-40, 150});
     })},
    {"sizeDelta set (the stretched child follows)", Once([](MarksScene& s) {
         // The panel goes from 300 x 200 to 320 x 180, so the inner element must go from 280 x 180
         // to 300 x 160 without being touched itself.
         s.panel->sizeDelta({320, 180});
     })},
    {"anchors set", Once([](MarksScene& s) {
         s.panel->SetAnchors({0.2f, 0.4f}, {0.8f, 0.6f});
     })},
    {"pivot set", Once([](MarksScene& s) {
         s.panel->pivot({0, 1});
     })},
    {"size set with the current anchors",
     Once([](MarksScene& s) { s.panel->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 250); })},
    {"stretch set", Once([](MarksScene& s) { s.inner->SetStretch(30, 5, 20, 0); })},
    {"scale set", Once([](MarksScene& s) {
         s.panel->transform()->localScale({0.5f, 0.5f, 1});
     })},
    {"rotation set", Once([](MarksScene& s) {
         s.panel->transform()->localEulerAngles({0, 0, 30});
     })},
    {"transform moved (taken into anchoredPosition)", Once([](MarksScene& s) {
         Transform* t = s.panel->transform();
         t->localPosition(t->localPosition() + Vec3{15, -5, 0});
     })},
    {"world position set", Once([](MarksScene& s) {
         Transform* t = s.underPlain->transform();
         t->position(t->position() + Vec3{10, 10, 0});
     })},
    {"scale tween", Once([](MarksScene& s) { Tweens::DOScale(s.panel->transform(), 1.3f, 0.1f); })},
    {"rotation tween", Once([](MarksScene& s) {
         Tweens::DOLocalRotate(s.panel->transform(), {0, 0, 45}, 0.1f);
     })},
    {"move tween on a row of the layout group (the group puts it back)", Once([](MarksScene& s) {
         // The target is taken from the row's laid-out position. Unlike the single move below,
         // this case is expected to show a change in at least one capture.
         Transform* t = s.rows[0]->transform();
         Tweens::DOLocalMove(t, t->localPosition() + Vec3{30, 0, 0}, 0.05f);
     })},
    {"row of the layout group moved once (the group puts it back at its next pass)", Once([](MarksScene& s) {
         // The move is made before Step, and the group's pass inside Step undoes it before the
         // capture. No frame differs from the first, hence the false.
         Transform* t = s.rows[0]->transform();
         t->localPosition(t->localPosition() + Vec3{30, 0, 0});
     }),
     false},
    {"plain object moved (the element under it follows)", Once([](MarksScene& s) {
         s.plain->transform()->localPosition({60, -10, 0});
     })},
    {"parent changed into the layout group",
     Once([](MarksScene& s) { s.underPlain->transform()->SetParent(s.list->transform()); })},
    {"parent changed to the canvas, local placement kept",
     Once([](MarksScene& s) { s.inner->transform()->SetParent(s.canvas->transform(), false); })},
    {"parent changed out of the layout group",
     Once([](MarksScene& s) { s.rows[0]->transform()->SetParent(s.panel->transform()); })},
    {"rows reordered", Once([](MarksScene& s) { s.rows[2]->transform()->SetAsFirstSibling(); })},
    {"panels reordered (draw order)", Once([](MarksScene& s) { s.panel->transform()->SetAsLastSibling(); })},
    {"child activated after a change made while inactive",
     [](MarksScene& s, int frame) {
         // Two passes go by between the change and the activation. The mark has to survive them,
         // or the element would appear with its old size.
         if (frame == 0) s.hidden->sizeDelta({60, 50});
         if (frame == 2) s.hidden->gameObject()->SetActive(true);
     }},
    {"panel changed while inactive, then activated",
     [](MarksScene& s, int frame) {
         if (frame == 0) s.panel->gameObject()->SetActive(false);
         // The whole branch is inactive here, and the changes sit at three depths: the panel, its
         // stretched child and the plain object. All must be caught up on when the panel returns
         // at frame 3.
         if (frame == 1) {
             s.panel->sizeDelta({200, 300});
             s.inner->SetStretch(0, 0, 0, 0);
             s.plain->transform()->localPosition({-50, 0, 0});
         }
         if (frame == 3) s.panel->gameObject()->SetActive(true);
     }},
    {"row of the layout group deactivated",
     Once([](MarksScene& s) { s.rows[1]->gameObject()->SetActive(false); })},
    {"row of the layout group resized", Once([](MarksScene& s) {
         s.rows[2]->sizeDelta({70, 80});
     })},
    {"row added to the layout group", Once([](MarksScene& s) {
         s.AddImageRect("Row3", s.list->transform(), {0.5f, 0.5f}, {0, 0}, {60, 30});
     })},
    {"row destroyed", Once([](MarksScene& s) { Destroy(s.rows[0]->gameObject()); })},
    {"panel destroyed with its canvas group", Once([](MarksScene& s) { Destroy(s.panel->gameObject()); })},
    {"element destroyed at once",
     Once([](MarksScene& s) { s.world.DestroyImmediate(s.inner->gameObject()); })},
    {"image added", Once([](MarksScene& s) { s.list->gameObject()->AddComponent<Image>(); })},
    {"image disabled, then enabled",
     [](MarksScene& s, int frame) {
         if (frame == 0) s.panelImage->enabled(false);
         if (frame == 2) s.panelImage->enabled(true);
     }},
    {"image destroyed", Once([](MarksScene& s) { Destroy(s.panelImage); })},
    {"rect transform added to the plain object",
     Once([](MarksScene& s) { s.plain->AddComponent<RectTransform>(); })},
    {"rect transform destroyed", Once([](MarksScene& s) { Destroy(s.hidden); })},
    {"canvas group faded, then made see-through",
     [](MarksScene& s, int frame) {
         if (frame == 0) s.group->alpha = 0.5f;
         // At zero the group also stops taking the pointer, so this step changes the hits as well
         // as the draws.
         if (frame == 2) s.group->alpha = 0;
     }},
    {"canvas group stops blocking", Once([](MarksScene& s) { s.group->blocksRaycasts = false; })},
    {"canvas group added", Once([](MarksScene& s) {
         auto* g = s.list->gameObject()->AddComponent<CanvasGroup>();
         g->alpha = 0.25f;
     })},
    {"mask disabled", Once([](MarksScene& s) { s.mask->enabled(false); })},
    {"mask added (it cuts what sticks out)", Once([](MarksScene& s) {
         s.panel->gameObject()->AddComponent<RectMask2D>();
         // The panel is 300 wide, so 150 puts the 40 wide element across its right edge and gives
         // the mask something to cut.
         s.plain->transform()->localPosition({150, 0, 0});
     })},
    {"layout group spacing", Once([](MarksScene& s) { s.stack->spacing = 12; })},
    {"layout group padding and alignment", Once([](MarksScene& s) {
         // Only one side of the padding is written, so a change inside the nested value has to be
         // noticed.
         s.stack->padding.left = 20;
         s.stack->childAlignment = LayoutGroup::Alignment::MiddleCenter;
     })},
    {"layout group switches", Once([](MarksScene& s) { s.stack->childControlHeight = true; })},
    {"layout group disabled, then a row resized",
     [](MarksScene& s, int frame) {
         // Once the group is off, the resized row must keep its new size and the rows after it
         // must stay where they are.
         if (frame == 0) s.stack->enabled(false);
         if (frame == 1) s.rows[0]->sizeDelta({90, 25});
     }},
    {"layout group added", Once([](MarksScene& s) {
         s.content->gameObject()->AddComponent<VerticalLayoutGroup>()->childControlHeight = false;
     })},
    {"layout element preferred size, then ignored",
     [](MarksScene& s, int frame) {
         if (frame == 0) s.element->preferredWidth = 150;
         if (frame == 2) s.element->ignoreLayout = true;
     }},
    {"scroll offset set", Once([](MarksScene& s) { s.scroll->SetOffset(250); })},
    {"wheel scrolled", Once([](MarksScene& s) {
         // The viewport's centre lies 200 above the bottom of the 960 high screen, at y 760, so
         // the wheel turns over the list.
         s.backend.PointerMove({270, 760});
         s.backend.PointerWheel({270, 760}, -2);
     })},
    {"slider value", Once([](MarksScene& s) { s.slider->value(0.8f); })},
    {"button tapped (it shows an element)",
     [](MarksScene& s, int frame) {
         // The press and the release fall in different frames, and the listener toggles the hidden
         // element only on the release. The centre is worked out anew each time from the current
         // rect.
         const RectF r = s.underPlain->screenRect();
         const Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
         if (frame == 0) s.backend.PointerDown(centre);
         if (frame == 1) s.backend.PointerUp(centre);
     }},
    {"text changed", Once([](MarksScene& s) { s.label->text = "A much longer greeting"; }), false},
    {"window resized", Once([](MarksScene&) { Screen::SetWindowPixels(1080, 1400); }), false},
    {"canvas sorting order", Once([](MarksScene& s) { s.top->sortingOrder = -1; })},
    {"canvas disabled, then enabled",
     [](MarksScene& s, int frame) {
         if (frame == 0) s.top->enabled(false);
         if (frame == 2) s.top->enabled(true);
     }},
    {"canvas moved under another canvas's element",
     Once([](MarksScene& s) { s.top->transform()->SetParent(s.panel->transform(), false); })},
    {"laid out at once after a change", Once([](MarksScene& s) {
         // The panel is laid out inside the change itself, ahead of the frame's own pass, which
         // must still end up with what a full pass gives.
         s.panel->sizeDelta({100, 100});
         s.panel->LayoutNow();
     })},
};

}  // namespace

TEST(LayoutMarks, EveryKindOfChangeShowsAsAFullPassWouldShowIt) {
    for (const MarksCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // The runs follow one another and never overlap, so they can share static state such as
        // the window size.
        const std::vector<Frame> marked = RunCase(c, false), full = RunCase(c, true);
        ASSERT_EQ(marked.size(), full.size());
        for (size_t i = 0; i < marked.size(); ++i) {
            SCOPED_TRACE("frame " + std::to_string(i));
            // The lists are compared one by one, so a failure tells whether layout, hit testing or
            // drawing went wrong.
            EXPECT_EQ(marked[i].rects, full[i].rects);
            EXPECT_EQ(marked[i].hits, full[i].hits);
            EXPECT_EQ(marked[i].draws, full[i].draws);
        }
        // The case really changes something, so a missing mark would have shown.
        bool changed = false;
        // Looks at the full run, as it does not depend on the marks being tested. The first frame
        // equals itself, so only later ones can set the flag.
        for (const Frame& f : full) changed = changed || !(f == full.front());
        EXPECT_EQ(changed, c.changesWhatShows);
    }
}

// Capturing must not disturb anything either, since every capture here lies between two steps.
TEST(LayoutMarks, FramesWithNothingChangedLeaveTheRectsAsTheyWere) {
    MarksScene s(false);
    const Frame settled = s.Capture();
    for (int i = 0; i < 4; ++i) {
        s.Step();
        EXPECT_EQ(s.Capture(), settled);
    }
    // Nothing waits for the next pass on what shows (inactive objects may keep theirs).
    std::function<void(Transform*)> check = [&](Transform* t) {
        // Returning here leaves out the whole branch below an inactive object, not just the
        // object.
        if (!t->gameObject()->activeSelf()) return;
        // The kArrangesChildren bit may stay set after a pass, so it is masked out before the
        // comparison.
        EXPECT_EQ(t->layoutMarks() & ~Transform::kArrangesChildren, 0) << t->gameObject()->name();
        for (Transform* child : t->children()) check(child);
    };
    for (Canvas* c : s.Canvases()) check(c->transform());
}

// The pass of what changed really skips the rest: a change whose marks are taken away stays unseen
// until it is marked.
TEST(LayoutMarks, AChangeIsLaidOutOnlyWhenMarked) {
    MarksScene s(false);
    const Vec2 before = s.panel->size();
    s.panel->sizeDelta({100, 60});
    // Goes from the panel up to the root, so that no mark on the way down leads the next pass to
    // the change. The kArrangesChildren bit is kept.
    for (Transform* t = s.panel->transform(); t; t = t->parent())
        t->SetLayoutMarks(t->layoutMarks() & Transform::kArrangesChildren);
    s.Step();
    // The new sizeDelta is already stored, but size() still gives the result of the last pass.
    EXPECT_EQ(s.panel->size(), before);
    s.panel->transform()->MarkLayoutChanged();
    s.Step();
    EXPECT_EQ(s.panel->size(), (Vec2{100, 60}));
    // The child stretched with 10 on every side is laid out along with its parent: 100 - 20 by 60
    // - 20.
    EXPECT_EQ(s.inner->size(), (Vec2{80, 40}));
}

// Setting a field to the value it has marks nothing.
TEST(LayoutMarks, SettingTheSameValueMarksNothing) {
    MarksScene s(false);
    s.panel->anchoredPosition(s.panel->anchoredPosition());
    s.panel->sizeDelta(s.panel->sizeDelta());
    s.panel->transform()->localScale(s.panel->transform()->localScale());
    // The canvas is checked as well as the panel, so a mark set only further up would also be
    // found.
    EXPECT_EQ(s.panel->transform()->layoutMarks() & ~Transform::kArrangesChildren, 0);
    EXPECT_EQ(s.canvas->transform()->layoutMarks() & ~Transform::kArrangesChildren, 0);
}
