/*
 * Checks where UI rects land on a 540 x 960 logical screen. Each test builds its own scene with
 * one canvas, sets up anchors, pivot, offset, scale or rotation, runs Layout and then reads the
 * result back. Offsets count y upwards, while the expected screen rects count y downwards from the
 * top edge.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"

using namespace engine;

namespace {

// The tolerance of a hundredth of a pixel absorbs float rounding from anchor fractions, scaling
// and rotation.
void ExpectRect(const RectF& r, RectF e) {
    EXPECT_NEAR(r.x, e.x, 0.01f);
    EXPECT_NEAR(r.y, e.y, 0.01f);
    EXPECT_NEAR(r.w, e.w, 0.01f);
    EXPECT_NEAR(r.h, e.h, 0.01f);
}

// sizeDelta is added to the span between the anchors: with equal anchors it is the size itself,
// while across the full width -20 leaves 540 - 20 = 520.
struct RectCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    RectF expected;  // screen, y down
};

}  // namespace

TEST(RectTransform, AnchorsAndPivotsPlaceTheRectOnTheScreen) {
    // The position offsets the pivot from the anchor. In the right column the pivot is on the
    // right edge, so x is 540 - 5 - 60 = 475.
    const RectCase cases[] = {
        {"centre point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {220, 455, 100, 50}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {10, 20, 100, 50}},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 50}, {430, 900, 100, 50}},
        {"pivot off centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50}, {270, 430, 100, 50}},
        {"full stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 520, 920}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {0, 0, 540, 80}},
        {"right column", {1, 0}, {1, 1}, {1, 0.5f}, {-5, 0}, {60, 0}, {475, 0, 60, 960}},
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.name);
        UiTestScene scene;
        RectTransform* rt = scene.Add("R");
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->pivot(c.pivot);
        rt->anchoredPosition(c.position);
        rt->sizeDelta(c.sizeDelta);
        scene.Layout();
        ExpectRect(rt->screenRect(), c.expected);
    }
}

TEST(RectTransform, SetStretchKeepsMarginsForAnyPivot) {
    for (Vec2 pivot : {Vec2{0.5f, 0.5f}, Vec2{0, 1}, Vec2{1, 0}}) {
        UiTestScene scene;
        RectTransform* rt = scene.Add("Panel");
        rt->pivot(pivot);
        // The margins go left, right, top, bottom: width is 540 - 10 - 20 = 510 and height 960 -
        // 30 - 40 = 890.
        rt->SetStretch(10, 20, 30, 40);
        scene.Layout();
        ExpectRect(rt->screenRect(), {10, 30, 510, 890});
    }
}

TEST(RectTransform, ChildStretchesInsideItsParentAndFollowsParentScale) {
    UiTestScene scene;
    RectTransform* parent = scene.Add("Popup");
    parent->SetPointAnchor({0.5f, 0.5f}, {0, 100}, {200, 100});
    RectTransform* child = scene.Add("Inner", parent->transform());
    child->SetStretch(10, 10, 10, 10);
    scene.Layout();
    ExpectRect(parent->screenRect(), {170, 330, 200, 100});
    ExpectRect(child->screenRect(), {180, 340, 180, 80});

    // A popup's scale tween scales everything in it about the popup's pivot.
    parent->transform()->localScale({0.5f, 0.5f, 1});
    scene.Layout();
    ExpectRect(parent->screenRect(), {220, 355, 100, 50});
    // The child's 10 px margins halve too: 220 + 5 = 225 and 355 + 5 = 360.
    ExpectRect(child->screenRect(), {225, 360, 90, 40});
}

TEST(RectTransform, RotationTurnsTheRectForDrawingAndHitTesting) {
    UiTestScene scene;
    RectTransform* rt = scene.Add("Needle");
    rt->SetPointAnchor({0.5f, 0.5f}, {0, 0}, {100, 20});
    rt->transform()->localEulerAngles({0, 0, 90});
    scene.Layout();
    ExpectRect(rt->screenRect(), {260, 430, 20, 100});
    // The first point lies only in the turned rect, the second only in the unturned one, so a hit
    // test that ignored rotation would fail both.
    EXPECT_TRUE(rt->ContainsScreenPoint({270, 440}));
    EXPECT_FALSE(rt->ContainsScreenPoint({310, 480}));
}

TEST(RectTransform, MovingTheTransformMovesTheAnchoredPosition) {
    UiTestScene scene;
    RectTransform* rt = scene.Add("Toast");
    rt->SetPointAnchor({0.5f, 0}, {0, 100}, {200, 40});
    scene.Layout();
    Vec3 p = rt->transform()->localPosition();
    rt->transform()->localPosition({p.x + 15, p.y + 50, 0});  // what a move tween does
    scene.Layout();
    // The move is written back as an offset from the bottom anchor, so the second Layout keeps it:
    // 100 + 50 = 150.
    EXPECT_EQ(rt->anchoredPosition(), (Vec2{15, 150}));
    ExpectRect(rt->screenRect(), {185, 790, 200, 40});
}

TEST(RectTransform, ACollapsedElementContainsNothing) {
    UiTestScene scene;
    RectTransform* rt = scene.Add("Closed");
    rt->transform()->localScale({0, 0, 1});
    scene.Layout();
    EXPECT_FALSE(rt->ContainsScreenPoint({270, 480}));
}
