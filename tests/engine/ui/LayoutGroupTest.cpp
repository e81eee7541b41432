/*
 * Checks where vertical and horizontal layout groups put their children and what size they give
 * them. Each test sets the group's switches, runs Layout and compares screen rects with sums of
 * padding, sizes and spacing. A rect is current only after Layout, so every change to a group or a
 * child is followed by another pass before it is read.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

// The list's top left corner sits at the screen's corner, so the expected positions are just
// padding plus what lies above. Member order matters: the group is added to the list's object, so
// the list has to be initialised first.
struct ListScene : UiTestScene {
    RectTransform* list = Add("List");
    VerticalLayoutGroup* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    std::vector<RectTransform*> rows;

    ListScene() {
        list->SetPointAnchor({0, 1}, {0, 0}, {200, 300});
        list->pivot({0, 1});
        group->padding = {10, 10, 10, 10};
        group->spacing = 5;
        for (int i = 0; i < 3; ++i) {
            RectTransform* row = Add("Row" + std::to_string(i), list->transform());
            row->sizeDelta({50, 40});
            rows.push_back(row);
        }
    }
    RectF RowRect(int i) { return rows[i]->screenRect(); }
};

}  // namespace

// The scene leaves the control and expand switches at their defaults. Rows start 95 apart, which
// is 90 of height and 5 of spacing.
TEST(LayoutGroup, ControlledChildrenShareTheRoomBetweenSpacing) {
    ListScene s;
    s.Layout();
    // (300 - 2 * 10 padding - 2 * 5 spacing) / 3 = 90 each, full inner width.
    for (int i = 0; i < 3; ++i) {
        RectF r = s.RowRect(i);
        EXPECT_FLOAT_EQ(r.x, 10);
        EXPECT_FLOAT_EQ(r.y, 10 + i * 95.0f);
        EXPECT_FLOAT_EQ(r.w, 180);
        EXPECT_FLOAT_EQ(r.h, 90);
    }
}

// The inner width is 180 and a row is 50 wide, so centring gives x = 10 + (180 - 50) / 2 = 75.
// Rows start 40 + 5 = 45 apart.
TEST(LayoutGroup, UncontrolledChildrenKeepTheirSizeAndFollowTheAlignment) {
    ListScene s;
    s.group->childControlWidth = s.group->childControlHeight = false;
    s.group->childForceExpandWidth = s.group->childForceExpandHeight = false;
    s.group->childAlignment = LayoutGroup::Alignment::UpperCenter;
    s.Layout();
    for (int i = 0; i < 3; ++i) {
        RectF r = s.RowRect(i);
        EXPECT_FLOAT_EQ(r.x, 75);
        EXPECT_FLOAT_EQ(r.y, 10 + i * 45.0f);
        EXPECT_FLOAT_EQ(r.w, 50);
        EXPECT_FLOAT_EQ(r.h, 40);
    }
}

// Runs three passes on one scene, each starting from the sizes the previous one left.
TEST(LayoutGroup, ChildControlCanBeSwitchedAtRunTime) {
    ListScene s;
    s.group->childForceExpandHeight = false;
    s.group->childControlHeight = false;
    s.Layout();
    EXPECT_FLOAT_EQ(s.RowRect(2).y, 10 + 2 * 45.0f);
    EXPECT_FLOAT_EQ(s.RowRect(2).h, 40);

    // With height control on and expansion off, a row gets just its preferred height, so only this
    // one keeps any room.
    s.rows[1]->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 70;
    s.group->childControlHeight = true;
    s.Layout();
    EXPECT_FLOAT_EQ(s.RowRect(0).h, 0);  // no preferred size: a controlled empty row collapses
    EXPECT_FLOAT_EQ(s.RowRect(1).h, 70);
    EXPECT_FLOAT_EQ(s.RowRect(2).y, 10 + 70 + 2 * 5.0f);

    s.group->childControlHeight = false;
    s.Layout();
    EXPECT_FLOAT_EQ(s.RowRect(1).h, 70);  // keeps the size it was given
}

// The last row moves up to the top padding, so the skipped rows cost neither their height nor
// their spacing.
TEST(LayoutGroup, InactiveAndIgnoredChildrenTakeNoPlace) {
    ListScene s;
    s.group->childControlHeight = false;
    s.group->childForceExpandHeight = false;
    s.rows[0]->gameObject()->SetActive(false);
    s.rows[1]->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    s.Layout();
    EXPECT_FLOAT_EQ(s.RowRect(2).y, 10);
}

TEST(LayoutGroup, HorizontalRowUsesSpacingAndRightAlignment) {
    UiTestScene s;
    RectTransform* bar = s.Add("Bar");
    bar->SetPointAnchor({0.5f, 0.5f}, {0, 0}, {300, 60});
    auto* group = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    group->spacing = 10;
    group->childAlignment = LayoutGroup::Alignment::MiddleRight;
    // The children are placed in the order they are added, A to the left of B.
    RectTransform* a = s.Add("A", bar->transform());
    RectTransform* b = s.Add("B", bar->transform());
    a->sizeDelta({40, 20});
    b->sizeDelta({40, 20});
    s.Layout();
    // Bar spans x 120..420; the pair (90 wide) ends at its right edge, centred vertically.
    EXPECT_FLOAT_EQ(a->screenRect().x, 330);
    // The first child starts at 420 - 90 = 330 and the second 40 + 10 further on. Vertically the
    // bar spans 450..510, so a 20 high child starts at 450 + (60 - 20) / 2 = 470.
    EXPECT_FLOAT_EQ(b->screenRect().x, 380);
    EXPECT_FLOAT_EQ(b->screenRect().y, 470);
}
