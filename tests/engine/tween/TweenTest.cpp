/*
 * Drives tweens through simulated frames and checks the values, callbacks and handle states they
 * leave behind. Tests build a tween with chained setters, step the world by fixed times, then
 * compare the target with a value worked out by hand; linear easing keeps that sum simple. Steps
 * often run past a tween's end, so an exact comparison there also proves that the value stops at
 * the end. Most scenarios use the fixture's own object and world, while the table-driven ones
 * build a new world for each case so that no tween or time scale carries over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestWorld.h"

using namespace engine;
using tweentest::FakeSprite;
using tweentest::TweenWorld;

namespace {
// Gives the shared fixture this suite's name. GoogleTest constructs it anew for each test, so
// positions and callbacks set in one test do not reach the next.
class TweenTest : public TweenWorld {};
}  // namespace

// The two runs add up to 1.1 s for a 1 s tween: half way it stands at 5, and the overshoot must
// neither push x past 10 nor fire the completion again.
TEST_F(TweenTest, MoveReachesItsEndAndCompletesOnce) {
    int completes = 0;
    TweenHandle h =
        Tweens::DOMove(transform(), {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    Run(0.5f);
    EXPECT_NEAR(position().x, 5, 1e-4f);
    EXPECT_TRUE(h.IsPlaying());
    Run(0.6f);
    EXPECT_EQ(position(), Vec3(10, 0, 0));
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(h.IsActive()) << "auto-kill is on by default";
    EXPECT_EQ(tweens().TotalActive(), 0);
}

// No ease is set here. OutQuad gives 1 - (1 - t)^2, so half the time yields 1 - 0.25 = 0.75, where
// a linear tween would give 0.5.
TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Tweens::DOMoveX(transform(), 1, 1);
    Run(0.5f);
    EXPECT_NEAR(position().x, 0.75f, 1e-4f);
}

// Yoyo turns back on every second loop: 1.3 s is 0.3 into the way back, hence 0.7. An even number
// of loops therefore ends at the start and an odd number at the end. Incremental begins each loop
// where the last one ended, so three loops reach 3. With -1 loops, 4.2 s is four whole loops and
// 0.2 into a fifth, which runs forward.
TEST_F(TweenTest, LoopModes) {
    struct Case {
        LoopType type;
        int loops;
        float at;
        float expected;
    };
    // From 0 to 1 over 1 s, linear.
    const Case cases[] = {
        {LoopType::Restart, 2, 0.5f, 0.5f},     {LoopType::Restart, 2, 1.3f, 0.3f},
        {LoopType::Restart, 2, 3.0f, 1.0f},     {LoopType::Yoyo, 2, 1.3f, 0.7f},
        {LoopType::Yoyo, 2, 3.0f, 0.0f},        {LoopType::Yoyo, 3, 3.0f, 1.0f},
        {LoopType::Incremental, 3, 1.3f, 1.3f}, {LoopType::Incremental, 3, 5.0f, 3.0f},
        {LoopType::Yoyo, -1, 4.2f, 0.2f},       {LoopType::Restart, -1, 7.4f, 0.4f},
    };
    for (const Case& c : cases) {
        World w;
        GameObject* go = w.Create("o");
        Tweens::DOMoveX(go->transform(), 1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        // The division can land just under a whole number, and the cast cuts off the fraction;
        // adding a half rounds to the nearest frame count instead of losing a frame.
        int frames = static_cast<int>(c.at / kTenthSecondFrame + 0.5f);
        for (int i = 0; i < frames; ++i) w.Step(kTenthSecondFrame);
        EXPECT_NEAR(go->transform()->position().x, c.expected, 1e-3f)
            << "loop type " << static_cast<int>(c.type) << " loops " << c.loops << " at " << c.at;
    }
}

// 2.05 s holds four whole loops of 0.5 s. The extra 0.05 s keeps the count clear of a loop
// boundary, where rounding in the frame times could decide it.
TEST_F(TweenTest, EndlessLoopsNeverCompleteAndCountSteps) {
    int steps = 0, completes = 0;
    TweenHandle h = Tweens::DOScale(transform(), 2, 0.5f)
                        .SetLoops(-1, LoopType::Yoyo)
                        .OnStepComplete([&] { ++steps; })
                        .OnComplete([&] { ++completes; });
    Run(2.05f);
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(completes, 0);
    h.Complete();  // no end to go to
    EXPECT_TRUE(h.IsPlaying());
    EXPECT_TRUE(std::isinf(h.Duration()));
}

// The start is read at the end of the delay, not when the tween is made: from 4 to 10, half way is
// 7. A start captured at creation would give 5.
TEST_F(TweenTest, StartValueIsCapturedWhenTheDelayEnds) {
    Tweens::DOMoveX(transform(), 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    transform()->position({4, 0, 0});  // moved during the delay
    Run(0.5f);
    EXPECT_NEAR(position().x, 4, 1e-4f);
    Run(0.5f);
    EXPECT_NEAR(position().x, 7, 1e-3f) << "half way from where it stood when the delay ended";
}

TEST_F(TweenTest, TimeScales) {
    struct Case {
        float globalScale;
        float tweenScale;
        bool ignoreTimeScale;
        float expectedAfterHalfSecond;
    };
    const Case cases[] = {
        {1, 1, false, 0.5f}, {1, 2, false, 1.0f}, {2, 1, false, 1.0f},    {0, 1, false, 0.0f},
        {0, 1, true, 0.5f},  {2, 1, true, 0.5f},  {2, 0.5f, false, 0.5f},
    };
    for (const Case& c : cases) {
        World w;
        GameObject* go = w.Create("o");
        w.time().timeScale = c.globalScale;
        Tweens::DOMoveX(go->transform(), 2, 2)
            .SetEase(Ease::Linear)
            .SetTimeScale(c.tweenScale)
            .SetUpdate(c.ignoreTimeScale);
        for (int i = 0; i < 5; ++i) w.Step(0.1f);
        EXPECT_NEAR(go->transform()->position().x, c.expectedAfterHalfSecond, 1e-4f)
            << "global " << c.globalScale << " tween " << c.tweenScale << " unscaled " << c.ignoreTimeScale;
    }
}

// A new scale affects the time still to come, not the time already played: 1 s at 1 plus 1 s at
// 2.3 gives 3.3.
TEST_F(TweenTest, TimeScaleChangesWhileRunning) {
    TweenHandle lap = Tweens::DOMoveX(transform(), 10, 10).SetEase(Ease::Linear);
    Run(1);
    lap.SetTimeScale(2.3f);  // hypermode plus a tap boost
    Run(1);
    EXPECT_NEAR(position().x, 3.3f, 1e-3f);
    // A tween can also have another tween's time scale as its value. The lap lasts 10 s so that it
    // is still active when its scale is read.
    Tweens::DOTimeScale(lap, 2, 1).SetEase(Ease::Linear);
    Run(1);
    EXPECT_NEAR(lap.TimeScale(), 2, 1e-4f);
}

TEST_F(TweenTest, CallbackOrder) {
    std::vector<std::string> calls;
    // The handle is passed by value, yet the callbacks reach the tween itself, because copies of a
    // handle refer to the same tween.
    auto record = [&](TweenHandle h) {
        h.OnComplete([&] { calls.push_back("complete"); }).OnKill([&] { calls.push_back("kill"); });
        return h;
    };
    TweenHandle a = record(Tweens::DOMoveX(transform(), 1, 1));
    a.Kill(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_EQ(position().x, 1) << "killing with completion sets the end value";

    calls.clear();
    TweenHandle b = record(Tweens::DOMoveX(transform(), 5, 1));
    Run(0.2f);
    // A plain kill leaves the value where it is and skips the completion callback; only the kill
    // callback runs.
    b.Kill();
    EXPECT_EQ(calls, (std::vector<std::string>{"kill"}));
    b.Kill();
    EXPECT_EQ(calls.size(), 1u) << "a dead handle does nothing";

    calls.clear();
    // Finishing by itself reports in the same order as a kill with completion, the kill coming
    // from auto-kill.
    record(Tweens::DOMoveX(transform(), 5, 0.3f));
    Run(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
}

// Killing by target takes both tweens of that transform and leaves those of the other object.
// Killing by id then takes one of the remaining two. The returned number is how many tweens were
// hit.
TEST_F(TweenTest, KillByTargetAndById) {
    GameObject* other = world.Create("Other");
    Tweens::DOMoveX(transform(), 1, 1);
    Tweens::DOScale(transform(), 2, 1);
    TweenHandle keep = Tweens::DOMoveX(other->transform(), 1, 1).SetId("Keep");
    Tweens::DOScale(other->transform(), 3, 1).SetId("Gone");
    EXPECT_TRUE(tweens().IsTweening(transform()));
    EXPECT_EQ(tweens().Kill(transform()), 2);
    EXPECT_FALSE(tweens().IsTweening(transform()));
    EXPECT_EQ(tweens().Kill("Gone"), 1);
    EXPECT_TRUE(keep.IsActive());
    EXPECT_EQ(tweens().TotalPlaying(), 1);
}

// Unlike an explicit kill, the loss of the target runs no callback at all, so callbacks cannot
// touch an object that is gone. The 2 s run is longer than the 0.8 s left, so a surviving tween
// would have completed and set the flag.
TEST_F(TweenTest, DestroyedTargetKillsTheTweenSilently) {
    bool called = false;
    TweenHandle h =
        Tweens::DOMoveX(transform(), 1, 1).OnComplete([&] { called = true; }).OnKill([&] { called = true; });
    Run(0.2f);
    world.Destroy(object);
    Run(2);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(called);
    EXPECT_EQ(tweens().TotalActive(), 0);
}

// Without auto-kill the finished tween stays usable through its handle.
TEST_F(TweenTest, ReplayWithoutAutoKill) {
    TweenHandle h = Tweens::DOMoveX(transform(), 4, 1).SetEase(Ease::Linear).SetAutoKill(false);
    Run(1.2f);
    EXPECT_TRUE(h.IsComplete());
    EXPECT_TRUE(h.IsActive());

    // Playing back starts from the end at 1 s, not from the 1.2 s that were run: 0.5 s back gives
    // 2, while a kept overshoot would give 2.8.
    h.PlayBackwards();
    Run(0.5f);
    EXPECT_NEAR(position().x, 2, 1e-3f);
    EXPECT_FALSE(h.IsComplete());
    Run(1);
    EXPECT_NEAR(position().x, 0, 1e-4f);
    EXPECT_FALSE(h.IsPlaying()) << "a tween played back to its start stops there";

    h.Restart();
    Run(0.3f);
    EXPECT_NEAR(position().x, 1.2f, 1e-3f);
    h.Rewind();
    EXPECT_EQ(position().x, 0);
    EXPECT_FALSE(h.IsPlaying());
    // Goto sets the value at once, without a frame: 0.75 of the way to 4 is 3.
    h.Goto(0.75f);
    EXPECT_NEAR(position().x, 3, 1e-4f);
    h.Complete();
    EXPECT_EQ(position().x, 4);
}

// Skipping the 1 s delay, half a second moves x to 0.5. Including it, the same half second is
// spent waiting, so x is back at 0 and no time has elapsed.
TEST_F(TweenTest, RestartIncludesTheDelayOnlyWhenAsked) {
    TweenHandle h = Tweens::DOMoveX(transform(), 1, 1).SetEase(Ease::Linear).SetDelay(1).SetAutoKill(false);
    Run(3);
    h.Restart(false);
    Run(0.5f);
    EXPECT_NEAR(position().x, 0.5f, 1e-3f);
    h.Restart(true);
    Run(0.5f);
    EXPECT_EQ(position().x, 0);
    EXPECT_NEAR(h.Elapsed(), 0, 1e-6f);
}

TEST_F(TweenTest, ValueKinds) {
    FakeSprite* sprite = object->AddComponent<FakeSprite>();
    sprite->color = {1, 0, 0, 1};
    float value = 0;
    transform()->localEulerAngles({0, 0, 350});
    Tweens::DOColor(sprite, {0, 0, 1, 1}, 1).SetEase(Ease::Linear);
    // The getter and setter refer to a local variable, which has to outlive the tween's last step.
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 8, 1).SetEase(Ease::Linear);
    Tweens::DOLocalRotate(transform(), {0, 0, 10}, 1).SetEase(Ease::Linear);
    Tweens::DOScale(transform(), 3, 1).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(sprite->color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(sprite->color.b, 0.5f, 1e-4f);
    EXPECT_NEAR(value, 4, 1e-4f);
    // From 350 to 10 the short way is 20 degrees upwards, so half way is 360, reported without
    // wrapping to 0. The long way round would pass 180.
    EXPECT_NEAR(transform()->localEulerAngles().z, 360, 1e-3f) << "the short way round";
    EXPECT_NEAR(transform()->localScale().y, 2, 1e-4f);
}

// The fade must write alpha alone. If it wrote back the whole colour it captured at its start, red
// would return to 0.2 and undo the tint.
TEST_F(TweenTest, FadeChangesOnlyAlpha) {
    FakeSprite* sprite = object->AddComponent<FakeSprite>();
    sprite->color = {0.2f, 0.4f, 0.6f, 1};
    Tweens::DOFade(sprite, 0, 1).SetEase(Ease::Linear);
    Run(0.5f);
    sprite->color.r = 0.9f;  // someone else tints it meanwhile
    Run(0.6f);
    EXPECT_EQ(sprite->color, Color(0.9f, 0.4f, 0.6f, 0));
    EXPECT_FALSE(tweens().IsTweening(sprite));
}

TEST_F(TweenTest, RelativeEndValue) {
    transform()->position({2, 3, 0});
    Tweens::DOMove(transform(), {1, -1, 0}, 1).SetRelative();
    Run(1.1f);
    EXPECT_EQ(position(), Vec3(3, 2, 0));
}

// The world is stepped frame by frame because the limit has to hold in between, not just at the
// end. Twenty frames of 1/60 s are about 0.33 s, enough for the 0.25 s shake. Checking that it
// moved keeps a shake that does nothing from passing.
TEST_F(TweenTest, ShakeStaysWithinStrengthAndEndsWhereItBegan) {
    transform()->position({1, 1, 0});
    bool done = false;
    Tweens::DOShakePosition(transform(), 0.25f, 0.1f, 100, 90, false, true).OnComplete([&] { done = true; });
    float furthest = 0;
    bool moved = false;
    for (int i = 0; i < 20 && !done; ++i) {
        world.Step(1 / 60.f);
        float d = Vec3::Distance(position(), {1, 1, 0});
        furthest = std::max(furthest, d);
        moved = moved || d > 0.01f;
    }
    EXPECT_TRUE(done);
    EXPECT_TRUE(moved);
    EXPECT_LE(furthest, 0.1f + 1e-5f);
    EXPECT_EQ(position(), Vec3(1, 1, 0));
}

// The first check falls inside the 0.5 s punch and the second after it, where the scale must be
// exactly the start value, with no remainder left.
TEST_F(TweenTest, PunchScaleReturnsToItsStart) {
    Tweens::DOPunchScale(transform(), {0.2f, 0.2f, 0}, 0.5f, 1);
    Run(0.3f);
    EXPECT_GT(transform()->localScale().x, 1.05f);
    Run(0.3f);
    EXPECT_EQ(transform()->localScale(), Vec3(1, 1, 1));
}

// The other tween is made later and must still get its steps: 0.3 s of 0.5 s is 0.6. The failing
// tween keeps its end value, since that is set before the callback throws.
TEST_F(TweenTest, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    Tweens::DOMoveX(transform(), 1, 0.1f).SetId("Bad").OnComplete([] { throw std::runtime_error("boom"); });
    GameObject* other = world.Create("Other");
    Tweens::DOMoveX(other->transform(), 1, 0.5f).SetEase(Ease::Linear);
    Run(0.3f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    EXPECT_NEAR(other->transform()->position().x, 0.6f, 1e-3f);
    EXPECT_EQ(position().x, 1);
}

TEST_F(TweenTest, TweensMadeOrKilledInCallbacksWaitForTheWalkToEnd) {
    GameObject* other = world.Create("Other");
    // Declared ahead of the callback that fills it in, so the handle can be examined after the
    // step.
    TweenHandle second;
    Tweens::DOMoveX(transform(), 1, 0.1f).OnComplete([&] {
        second = Tweens::DOMoveX(other->transform(), 1, 1).SetEase(Ease::Linear).SetId("Second");
        tweens().Kill("Victim");
    });
    TweenHandle victim = Tweens::DOScale(transform(), 5, 1).SetId("Victim");
    // One step finishes the first tween, so its callback makes one tween and kills another while
    // the manager is still walking its list.
    world.Step(0.1f);
    EXPECT_FALSE(victim.IsActive());
    ASSERT_TRUE(second.IsActive());
    EXPECT_EQ(other->transform()->position().x, 0)
        << "a tween made during the walk moves from the next frame";
    world.Step(0.1f);
    EXPECT_NEAR(other->transform()->position().x, 0.1f, 1e-4f);
}

// Operations by id return how many tweens they reached, 0 for an unknown id. Auto-kill is off
// because the tween has to outlast its 1 s. From 1, half a second back gives 0.5 and 0.2 s forward
// gives 0.7.
TEST_F(TweenTest, ManagerOperationsById) {
    TweenHandle a = Tweens::DOMoveX(transform(), 1, 1).SetEase(Ease::Linear).SetId("Anim").SetAutoKill(false);
    Run(1.1f);
    EXPECT_EQ(tweens().PlayBackwards("Anim"), 1);
    Run(0.5f);
    EXPECT_NEAR(position().x, 0.5f, 1e-3f);
    tweens().PlayForward("Anim");
    Run(0.2f);
    EXPECT_NEAR(position().x, 0.7f, 1e-3f);
    tweens().Restart("Anim");
    EXPECT_EQ(position().x, 0);
    tweens().Complete("Anim");
    EXPECT_EQ(position().x, 1);
    EXPECT_EQ(tweens().Restart("Nothing"), 0);
}

// The second step shows that the completion is not repeated.
TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstFrame) {
    int completes = 0;
    Tweens::DOMoveX(transform(), 3, 0).OnComplete([&] { ++completes; });
    TweenHandle endless = Tweens::DOScale(transform(), 2, 0).SetLoops(-1);
    world.Step(0.1f);
    world.Step(0.1f);
    EXPECT_EQ(position().x, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(transform()->localScale().x, 2);
    EXPECT_FALSE(endless.IsActive()) << "endless loops of nothing run once instead of hanging the frame";
}

// The full duration is 3 loops of 0.5 s. After 1.7 s, 1 s of which is delay, 0.7 s have elapsed:
// one finished loop and 0.2 s of the second.
TEST_F(TweenTest, DurationAndElapsedCountLoops) {
    TweenHandle h = Tweens::DOMoveX(transform(), 1, 0.5f).SetLoops(3, LoopType::Yoyo).SetDelay(1);
    EXPECT_FLOAT_EQ(h.Duration(), 1.5f);
    EXPECT_FLOAT_EQ(h.Duration(false), 0.5f);
    Run(1.7f);
    EXPECT_NEAR(h.Elapsed(), 0.7f, 1e-3f) << "the delay does not count";
    EXPECT_NEAR(h.Elapsed(false), 0.2f, 1e-3f);
    EXPECT_EQ(h.CompletedLoops(), 1);
}

// The tween belongs to the component rather than to the object that holds it, so it ends although
// the object lives on.
TEST_F(TweenTest, DestroyedColourComponentKillsItsTween) {
    FakeSprite* sprite = object->AddComponent<FakeSprite>();
    TweenHandle h = Tweens::DOFade(sprite, 0, 1);
    Run(0.2f);
    world.Destroy(sprite);
    Run(0.5f);
    EXPECT_FALSE(h.IsActive());
    EXPECT_TRUE(object->IsAlive());
}

// The manager walks only the tweens that may move. One paused and played again during the walk moves
// in the same frame if it comes after the tween whose callback played it, as in a walk of every
// tween, and from the next frame if it comes before.
TEST_F(TweenTest, ATweenPlayedAgainDuringTheWalkMovesWhenAWalkOfEveryTweenWouldMoveIt) {
    GameObject* early = world.Create("Early");
    GameObject* late = world.Create("Late");
    // The walk follows the order of creation, so the three tweens are made as before, middle and
    // after, with the callback on the middle one.
    TweenHandle before = Tweens::DOMoveX(early->transform(), 10, 10).SetEase(Ease::Linear);
    bool playNow = false;
    TweenHandle middle = Tweens::DOMoveX(transform(), 10, 10).SetEase(Ease::Linear);
    TweenHandle after = Tweens::DOMoveX(late->transform(), 10, 10).SetEase(Ease::Linear);
    middle.OnUpdate([&] {
        if (!playNow) return;
        // Cleared on first use, so that the callback resumes the two tweens in a single frame.
        playNow = false;
        before.Play();
        after.Play();
    });
    before.Pause();
    after.Pause();
    Run(0.5f);
    EXPECT_EQ(early->transform()->position().x, 0);
    EXPECT_EQ(late->transform()->position().x, 0);
    playNow = true;
    world.Step(0.1f);
    EXPECT_EQ(early->transform()->position().x, 0) << "played after its turn in the walk";
    EXPECT_NEAR(late->transform()->position().x, 0.1f, 1e-5f) << "played before its turn";
    world.Step(0.1f);
    EXPECT_NEAR(early->transform()->position().x, 0.1f, 1e-5f);
    EXPECT_NEAR(late->transform()->position().x, 0.2f, 1e-5f);

    // Paused and played again by others within one frame, a tween never misses its step.
    middle.OnUpdate([&] {
        after.Pause();
        after.Play();
    });
    world.Step(0.1f);
    EXPECT_NEAR(late->transform()->position().x, 0.3f, 1e-5f);
    // Killed ones leave; their handles read inactive once the tween is freed.
    after.Kill();
    world.Step(0.1f);
    EXPECT_FALSE(after.IsActive());
    // The two left are the early and the middle tween; the killed one also took no step in this
    // frame.
    EXPECT_EQ(tweens().TotalActive(), 2);
    EXPECT_NEAR(late->transform()->position().x, 0.3f, 1e-5f);
}

// Stopping at either end must not leave a tween out of later frames. Over 0.5 s, 0.2 s is 0.4 of
// the way, and playing back for 0.2 s returns to 0, where it stops again.
TEST_F(TweenTest, ARestartedOrRewoundTweenThatHadStoppedMovesAgain) {
    TweenHandle h = Tweens::DOMoveX(transform(), 1, 0.5f).SetEase(Ease::Linear).SetAutoKill(false);
    Run(1.0f);
    EXPECT_EQ(position().x, 1);
    EXPECT_FALSE(h.IsPlaying());
    h.Restart();
    Run(0.2f);
    EXPECT_NEAR(position().x, 0.4f, 1e-4f);
    h.Pause();
    Run(0.3f);
    EXPECT_NEAR(position().x, 0.4f, 1e-4f);
    h.PlayBackwards();
    Run(0.2f);
    EXPECT_NEAR(position().x, 0.0f, 1e-4f);
    EXPECT_FALSE(h.IsPlaying()) << "rewound to its start";
    h.PlayForward();
    // With true the tween goes on from the new place: 0.1 s plus 0.2 s is 0.3 s of 0.5 s, so 0.6.
    h.Goto(0.1f, true);
    Run(0.2f);
    EXPECT_NEAR(position().x, 0.6f, 1e-4f);
}
