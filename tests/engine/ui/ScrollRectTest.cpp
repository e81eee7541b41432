#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"

using namespace engine;

namespace {

// A 400 x 300 list at the screen's centre (screen y 330 to 630) over six 150 px rows, each a button.
struct ListScene : UiTestScene {
    HeadlessBackend backend{world};
    RectTransform* viewport = Add("List");
    RectTransform* content = Add("Content", viewport->transform());
    ScrollRect* scroll = nullptr;
    std::vector<int> clicks = std::vector<int>(6, 0);

    ListScene() {
        world.time().targetFrameRate = 30;
        viewport->SetPointAnchor({0.5f, 0.5f}, {0, 0}, {400, 300});
        viewport->gameObject()->AddComponent<Image>();
        viewport->gameObject()->AddComponent<RectMask2D>();
        content->SetPointAnchor({0.5f, 1}, {0, 0}, {400, 900});
        content->pivot({0.5f, 1});
        for (int i = 0; i < 6; ++i) {
            RectTransform* row = Add("Row" + std::to_string(i), content->transform());
            row->SetPointAnchor({0.5f, 1}, {0, -75.0f - 150.0f * static_cast<float>(i)}, {380, 140});
            row->gameObject()->AddComponent<Image>();
            row->gameObject()->AddComponent<Button>()->onClick.AddListener([this, i] { ++clicks[i]; });
        }
        scroll = viewport->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        backend.StepFrames(1);
    }
    void Drag(Vec2 from, Vec2 to, int steps = 8) {
        backend.PointerDown(from);
        backend.StepFrames(1);
        for (int i = 1; i <= steps; ++i) {
            backend.PointerMove(Lerp(from, to, static_cast<float>(i) / steps));
            backend.StepFrames(1);
        }
        backend.PointerUp(to);
        backend.StepFrames(1);
    }
    void Tap(Vec2 at) {
        backend.PointerDown(at);
        backend.StepFrames(1);
        backend.PointerUp(at);
        backend.StepFrames(1);
    }
    void Wheel(float notches) {
        backend.PointerMove({270, 480});
        backend.PointerWheel({270, 480}, notches);
    }
};

}  // namespace

TEST(ScrollRect, ADragThatStartsOnAButtonScrollsTheListAndClicksNothing) {
    ListScene s;
    EXPECT_FLOAT_EQ(s.scroll->maxOffset(), 600);
    s.Drag({270, 600}, {270, 400});
    // With the finger from the press on (the threshold only decides who owns the press), then gliding.
    EXPECT_GE(s.scroll->offset(), 200);
    EXPECT_EQ(s.clicks, std::vector<int>(6, 0));
    s.backend.StepSeconds(2);
    EXPECT_FALSE(s.scroll->moving());
    EXPECT_GT(s.scroll->offset(), 250);  // it glided on after the release
    // A tap in the frame's middle reaches the row that has scrolled there.
    const int row = static_cast<int>((480 - 330 + s.scroll->offset()) / 150);
    s.Tap({270, 480});
    std::vector<int> expected(6, 0);
    expected[static_cast<size_t>(row)] = 1;
    EXPECT_EQ(s.clicks, expected);
}

TEST(ScrollRect, AGlidePastTheEndSpringsBackInside) {
    ListScene s;
    s.Drag({270, 620}, {270, 340}, 2);  // a fast flick upwards
    s.Drag({270, 620}, {270, 340}, 2);
    s.Drag({270, 620}, {270, 340}, 2);
    s.backend.StepSeconds(3);
    EXPECT_FLOAT_EQ(s.scroll->offset(), s.scroll->maxOffset());
    s.Drag({270, 400}, {270, 620}, 2);
    s.Drag({270, 400}, {270, 620}, 2);
    s.Drag({270, 400}, {270, 620}, 2);
    s.Drag({270, 400}, {270, 620}, 2);
    s.backend.StepSeconds(3);
    EXPECT_FLOAT_EQ(s.scroll->offset(), 0);
}

TEST(ScrollRect, WheelNotchesEaseToTheirStepAndStopAtTheEnds) {
    ListScene s;
    s.scroll->wheelStep = 100;
    s.Wheel(-2);  // towards the user: further down the list
    s.backend.StepFrames(1);
    // Smooth: part of the way after one frame, there after a few.
    EXPECT_GT(s.scroll->offset(), 0);
    EXPECT_LT(s.scroll->offset(), 200);
    s.backend.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(s.scroll->offset(), 200);
    s.Wheel(-9);
    s.backend.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(s.scroll->offset(), 600);
    s.Wheel(1);
    s.backend.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(s.scroll->offset(), 500);
    EXPECT_FLOAT_EQ(s.world.Get<Input>().mouseScrollDelta().y, 0);  // only the frame it turned
}

TEST(ScrollRect, RowsScrolledOutOfTheFrameTakeNoTaps) {
    ListScene s;
    s.scroll->SetOffset(600);
    s.backend.StepFrames(1);
    // Row 3 now ends at screen y 325, above the frame's top edge at 330: a tap there would reach
    // it without the mask.
    s.Tap({270, 320});
    s.Tap({270, 345});  // inside the frame: row 4's upper part
    EXPECT_EQ(s.clicks, (std::vector<int>{0, 0, 0, 0, 1, 0}));
}

TEST(ScrollRect, CullingKeepsOnlyTheRowsInTheFrameActiveAndBringsThemBackAsTheyScrollIn) {
    ListScene s;
    s.scroll->cullContent = true;
    auto active = [&s] {
        std::vector<bool> shown;
        for (engine::Transform* row : s.content->transform()->children())
            shown.push_back(row->gameObject()->activeSelf());
        return shown;
    };
    s.backend.StepFrames(1);
    EXPECT_EQ(active(), (std::vector<bool>{true, true, false, false, false, false}));
    s.scroll->SetOffset(160);  // rows 1 to 3 show, row 1 only in part
    EXPECT_EQ(active(), (std::vector<bool>{false, true, true, true, false, false}));
    s.Wheel(-9);
    s.backend.StepSeconds(0.5);
    EXPECT_EQ(active(), (std::vector<bool>{false, false, false, false, true, true}));
    s.Tap({270, 560});  // row 5, back in the frame, takes taps again
    EXPECT_EQ(s.clicks[5], 1);
}

TEST(ScrollRect, ScrollIntoViewMovesTheLeastThatShowsTheWholeRow) {
    ListScene s;
    auto row = [&s](int i) {
        return s.content->transform()->GetChild(i)->gameObject()->GetComponent<RectTransform>();
    };
    s.scroll->ScrollIntoView(*row(1));  // shows already
    EXPECT_FLOAT_EQ(s.scroll->offset(), 0);
    s.scroll->ScrollIntoView(*row(4));  // below: its bottom edge (745) comes to the frame's
    EXPECT_FLOAT_EQ(s.scroll->offset(), 745 - 300);
    s.scroll->ScrollIntoView(*row(2));  // above: its top edge (305) comes to the frame's
    EXPECT_FLOAT_EQ(s.scroll->offset(), 305);
}
