/*
 * Checks tween components that are configured by fields and then played, reversed, restarted or
 * measured by id. SetUp builds a panel holding a box, which holds a label; two animations share
 * the id "Unlock" and a third on the label has its own id. Tests address them through the static
 * calls, the component or the manager, run some frames, and read the scale and alpha. The expected
 * counts and values depend on the delays and durations given in SetUp.
 */
#include <gtest/gtest.h>

#include "TweenTestWorld.h"
#include "engine/tween/TweenAnimation.h"

using namespace engine;
using tweentest::FakeSprite;
using tweentest::TweenWorld;

namespace {

// A popup: a panel with two animated children, as a scene builder would set it up.
class TweenAnimationTest : public TweenWorld {
  protected:
    void SetUp() override {
        TweenWorld::SetUp();
        // The scope lasts to the end of SetUp, so it is still open while fields such as delay are
        // filled in after AddComponent.
        World::BuildScope scope(world);
        panel = world.Create("Panel");
        GameObject* box = world.Create("Box", panel->transform());
        box->transform()->localScale({0, 0, 0});
        grow = Add(box, "Unlock", TweenAnimationType::Scale, {1, 1, 1}, 1);
        GameObject* label = world.Create("Label", box->transform());
        label->AddComponent<FakeSprite>()->color = {1, 1, 1, 0};
        fade = Add(label, "Unlock", TweenAnimationType::Fade, {}, 0.5f);
        // The alpha target is a field of its own, which is why the Vec3 end value passed for the
        // fade is left empty.
        fade->endAlpha = 1;
        fade->delay = 0.5f;
        other = Add(label, "Other", TweenAnimationType::LocalMove, {0, 3, 0}, 1);
    }
    TweenAnimation* Add(GameObject* go, const char* id, TweenAnimationType type, Vec3 end, float duration) {
        auto* a = go->AddComponent<TweenAnimation>();
        a->id = id;
        a->animationType = type;
        a->endValue = end;
        a->duration = duration;
        // With linear easing the expected values are plain fractions: half the duration gives half
        // the change.
        a->ease = Ease::Linear;
        return a;
    }
    float boxScale() { return grow->transform()->localScale().x; }
    float labelAlpha() { return fade->GetComponent<FakeSprite>()->color.a; }

    GameObject* panel = nullptr;
    TweenAnimation* grow = nullptr;
    TweenAnimation* fade = nullptr;
    TweenAnimation* other = nullptr;
};

}  // namespace

TEST_F(TweenAnimationTest, WaitsUntilPlayed) {
    Run(2);
    EXPECT_EQ(boxScale(), 0);
    EXPECT_EQ(labelAlpha(), 0);
}

TEST_F(TweenAnimationTest, ActsOnTheObjectItselfUnlessChildrenAreAsked) {
    EXPECT_EQ(TweenAnimation::PlayForwardById(panel, "Unlock"), 0) << "the panel itself has none";
    EXPECT_EQ(TweenAnimation::PlayForwardById(grow->gameObject(), "Unlock"), 1);
    Run(1.1f);
    EXPECT_EQ(boxScale(), 1);
    EXPECT_EQ(labelAlpha(), 0);
}

TEST_F(TweenAnimationTest, ForwardThenBackward) {
    // Counts grow on the box and fade on the label, one and two levels below the panel; other has
    // a different id.
    EXPECT_EQ(TweenAnimation::PlayForwardById(panel, "Unlock", true), 2);
    Run(0.5f);
    EXPECT_NEAR(boxScale(), 0.5f, 1e-3f);
    EXPECT_EQ(labelAlpha(), 0) << "still in its delay";
    // 1.1 s in total is past both ends: grow takes 1 s, and fade takes 0.5 s of delay plus 0.5 s
    // of fading.
    Run(0.6f);
    EXPECT_EQ(boxScale(), 1);
    EXPECT_EQ(labelAlpha(), 1);
    EXPECT_EQ(other->transform()->localPosition(), Vec3(0, 0, 0)) << "other ids stay put";

    EXPECT_EQ(TweenAnimation::PlayBackwardsById(panel, "Unlock", true), 2);
    // Going back, the fade needs just its own 0.5 s to reach alpha 0, while the 1 s scale is only
    // half way.
    Run(0.5f);
    EXPECT_NEAR(boxScale(), 0.5f, 1e-3f);
    EXPECT_NEAR(labelAlpha(), 0, 1e-5f);
    Run(1);
    EXPECT_EQ(boxScale(), 0);

    EXPECT_EQ(TweenAnimation::RestartById(panel, "Unlock", true, true), 2);
    Run(0.3f);
    EXPECT_NEAR(boxScale(), 0.3f, 1e-3f);
}

TEST_F(TweenAnimationTest, DurationById) {
    // The result is the longest delay plus duration among the matches: 1 for grow and 0.5 + 0.5
    // for fade. With the delay raised to 0.8, fade gives 0.8 + 0.5 = 1.3 and takes over.
    EXPECT_FLOAT_EQ(TweenAnimation::DurationById(panel, "Unlock", true), 1.0f);
    fade->delay = 0.8f;
    EXPECT_FLOAT_EQ(TweenAnimation::DurationById(panel, "Unlock", true), 1.3f);
    EXPECT_FLOAT_EQ(TweenAnimation::DurationById(panel, "Missing", true), 0.0f);
}

TEST_F(TweenAnimationTest, GlobalRestartReachesObjectsThatNeverWoke) {
    GameObject* hidden = world.Create("Hidden");
    hidden->SetActive(false);
    TweenAnimation* sign = Add(hidden, "Unlock", TweenAnimationType::LocalMove, {2, 0, 0}, 1);
    // Three are grow, fade and the sign on the inactive object. The sign's restart is not lost: it
    // plays once the object becomes active.
    EXPECT_EQ(TweenAnimation::RestartAll("Unlock"), 3);
    hidden->SetActive(true);
    Run(1.1f);
    EXPECT_EQ(boxScale(), 1);
    EXPECT_EQ(sign->transform()->localPosition(), Vec3(2, 0, 0));
    EXPECT_EQ(tweens().Restart("Unlock"), 3) << "the manager finds them by id too";
}

TEST_F(TweenAnimationTest, ReplaysAfterAnOutsideKill) {
    grow->DOPlayForward();
    Run(1.1f);
    tweens().Kill(grow->gameObject());
    EXPECT_FALSE(grow->tween().IsActive());
    grow->transform()->localScale({0.5f, 0.5f, 0.5f});
    grow->DORestart();
    Run(0.5f);
    // The new tween starts from the scale of 0.5 set above, so half way to 1 is 0.75; starting
    // from 0 would give 0.5.
    EXPECT_NEAR(boxScale(), 0.75f, 1e-3f) << "made afresh from what the object shows";
}

TEST_F(TweenAnimationTest, AutoPlayAndDestroy) {
    GameObject* go = world.Create("Pulse");
    TweenAnimation* a;
    {
        World::BuildScope scope(world);
        a = Add(go, "Pulse", TweenAnimationType::Scale, {2, 2, 2}, 1);
        a->autoPlay = true;
        a->loops = -1;
        a->loopType = LoopType::Yoyo;
    }
    Run(0.5f);
    EXPECT_NEAR(go->transform()->localScale().x, 1.5f, 1e-3f);
    // The handle is copied out first, because the component goes away with its object.
    TweenHandle h = a->tween();
    world.Destroy(go);
    Run(0.2f);
    EXPECT_FALSE(h.IsActive());
}
