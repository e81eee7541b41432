/*
 * Checks that a tween along a list of points visits them, keeps an even pace, loops, and tidies up
 * when it ends. The object starts at the origin and DOPath moves it from there, after which a test
 * either jumps through the handle or steps the world and compares positions. The start counts as
 * waypoint 0, so waypoint i is points[i - 1].
 */
#include <gtest/gtest.h>

#include <vector>

#include "TweenTestWorld.h"

using namespace engine;
using tweentest::TweenWorld;

namespace {

class PathTweenTest : public TweenWorld {
  protected:
    // A rounded square track, as race points would lie.
    const std::vector<Vec3> points{{4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0}};
};

float Distance(Vec3 a, Vec3 b) {
    return Vec3::Distance(a, b);
}

}  // namespace

TEST_F(PathTweenTest, CatmullRomPassesThroughEveryPoint) {
    // Auto-kill is off so that the handle stays usable when the last jump, to waypoint 4, lands on
    // the end of the path.
    TweenHandle h = Tweens::DOPath(transform(), points, 4, PathType::CatmullRom, PathMode::TopDown2D, 10)
                        .SetEase(Ease::Linear)
                        .SetAutoKill(false);
    for (int i = 0; i <= 4; ++i) {
        h.GotoWaypoint(i);
        Vec3 expected = i == 0 ? Vec3{0, 0, 0} : points[i - 1];
        EXPECT_LT(Distance(position(), expected), 1e-3f) << "waypoint " << i;
        EXPECT_EQ(h.CurrentWaypoint(), i);
    }
}

TEST_F(PathTweenTest, ArcLengthGivesConstantSpeed) {
    Tweens::DOPath(transform(), points, 4, PathType::CatmullRom, PathMode::TopDown2D, 10)
        .SetEase(Ease::Linear);
    std::vector<float> steps;
    Vec3 last = position();
    // 39 frames of 0.1 s stop at 3.9 s of the 4 s path. A frame that ran into the end would be cut
    // short and spoil the comparison of step lengths.
    for (int i = 0; i < 39; ++i) {
        world.Step(0.1f);
        steps.push_back(Distance(position(), last));
        last = position();
    }
    auto [lo, hi] = std::minmax_element(steps.begin(), steps.end());
    EXPECT_GT(*lo, 0.0f);
    EXPECT_LT((*hi - *lo) / *hi, 0.06f) << "equal times cover nearly equal distances";
}

TEST_F(PathTweenTest, WaypointJumpThenEndlessLaps) {
    transform()->position(points[1]);
    int waypointChanges = 0;
    TweenHandle lap = Tweens::DOPath(transform(), points, 4, PathType::Linear)
                          .SetEase(Ease::Linear)
                          .SetLoops(-1)
                          .OnWaypointChange([&](int) { ++waypointChanges; });
    // The path starts where the piece stands (4, 4), then (4, 0), (4, 4), (0, 4), (0, 0).
    lap.GotoWaypoint(3, true);
    EXPECT_LT(Distance(position(), {0, 4, 0}), 1e-4f);
    EXPECT_EQ(lap.CurrentWaypoint(), 3);
    world.Step(0.1f);
    EXPECT_TRUE(lap.IsPlaying());
    EXPECT_LT(position().y, 4.0f) << "heading for the last point";
    // 20 s is about five laps of 4 s with four points each, so the bound of 10 changes leaves
    // plenty of room.
    Run(20);
    EXPECT_TRUE(lap.IsActive());
    EXPECT_GT(waypointChanges, 10);
}

TEST_F(PathTweenTest, OneShotPathKilledOnCompletionClearsItsHolder) {
    TweenHandle raceTween = Tweens::DOPath(transform(), points, 2).SetEase(Ease::Linear);
    bool killed = false;
    // The callback captures raceTween by reference and empties the very handle its owner holds,
    // while the kill is still under way.
    raceTween.OnKill([&] {
        killed = true;
        raceTween.reset();
    });
    Run(2.1f);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(raceTween);
    EXPECT_LT(Distance(position(), points.back()), 1e-4f);
}

TEST_F(PathTweenTest, OrientsAlongThePathWhenAsked) {
    TweenHandle h = Tweens::DOPath(transform(), {{0, 5, 0}}, 1, PathType::Linear).SetEase(Ease::Linear);
    dynamic_cast<PathTween*>(h.Live())->SetOrientToPath(true);
    Run(0.5f);
    // From (0, 0) to (0, 5) the heading is straight up, which is 90 degrees about z.
    EXPECT_NEAR(transform()->eulerAngles().z, 90, 1e-3f) << "facing up the y axis";
}
