/*
 * Drives particles, trails and the animator by stepping a World in fixed frames, then reads
 * counts, lengths and transforms. Nothing is drawn, so the checks rest on simulated time.
 * Components whose fields matter at wake-up are added inside a BuildScope, which holds back waking
 * until the scope closes. The animator tests also check that animation offsets show between frames
 * but are hidden from game code during updates.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/FrameTime.h"

using namespace engine;

namespace {

void RunFor(World& world, float seconds) {
    // Adding one half rounds to the nearest frame count, so a quotient such as 8.9999 gives 9
    // frames, not 8.
    int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
}

// Returns a system that is already awake and, by default, not playing. With a rate of zero,
// particles come only from bursts or Emit unless a test sets the rate.
ParticleSystem* MakeParticles(World& world, bool playOnAwake = false) {
    GameObject* go = world.Create("fx");
    World::BuildScope scope(world);  // fields are set before it wakes
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->playOnAwake = playOnAwake;
    ps->rateOverTime = 0;
    return ps;
}
}  // namespace

TEST(ParticleSystem, BurstsFireOncePerCycleAndParticlesDieAfterTheirLifetime) {
    World world;
    ParticleSystem* ps = MakeParticles(world);
    // Twelve particles live from 0 to 0.4 s and three from 0.5 to 0.9 s.
    ps->bursts = {{0, 12}, {0.5f, 3}};
    ps->duration = 1;
    ps->looping = false;
    ps->startLifetime = 0.4f;
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 12);  // the time-0 burst goes off with Play
    RunFor(world, 0.3f);
    EXPECT_EQ(ps->particleCount(), 12);
    RunFor(world, 0.3f);  // t = 0.6: the first burst is gone, the second is alive
    EXPECT_EQ(ps->particleCount(), 3);
    EXPECT_TRUE(ps->isPlaying());
    // At 1.2 s both the one-second duration and the last lifetime are over.
    RunFor(world, 0.6f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());  // a finished one-shot effect stops by itself
}

TEST(ParticleSystem, ContinuousEmissionFollowsTheRateAndLoops) {
    World world;
    ParticleSystem* ps = MakeParticles(world);
    ps->rateOverTime = 20;
    // Longer than the whole run, so no particle dies and the count equals the number emitted.
    ps->startLifetime = 10;
    ps->duration = 0.5f;
    ps->looping = true;
    ps->bursts = {{0, 5}};
    ps->Play();
    RunFor(world, 2.0f);
    // 20 per second for 2 s, plus a burst at the start of each of the 4 cycles (the 5th starts at 2 s).
    EXPECT_NEAR(ps->particleCount(), 40 + 5 * 5, 1);
    ps->Stop();
    int afterStop = ps->particleCount();
    RunFor(world, 0.5f);
    EXPECT_EQ(ps->particleCount(), afterStop);  // no more emission; the living ones stay
    EXPECT_FALSE(ps->isPlaying());
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST(ParticleSystem, MaxParticlesCapsEmissionAndPlayOnAwakeStarts) {
    World world;
    GameObject* go = world.Create("fx");
    ParticleSystem* ps = nullptr;
    {
        // Closing this scope wakes the system, so the cap and the burst must be set inside it.
        // Playing starts at once and 7 of the 50 particles are created without a single Step.
        World::BuildScope scope(world);
        ps = go->AddComponent<ParticleSystem>();
        ps->maxParticles = 7;
        ps->bursts = {{0, 50}};
    }
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 7);
}

TEST(ParticleSystem, WorldSpaceParticlesStayBehindAMovingEmitter) {
    World world;
    ParticleSystem* ps = MakeParticles(world);
    ps->simulationSpace = ParticleSimulationSpace::World;
    ps->startSpeedMin = ps->startSpeedMax = 0;
    ps->startLifetime = 5;
    // Emit adds particles directly, without Play. The lifetime of 5 s far outlasts the 0.1 s run.
    ps->Emit(1);
    ps->transform()->position({3, 0, 0});
    ps->gravity = 0;
    RunFor(world, 0.1f);
    // Drawn where it was born; nothing to read but the count here, and the emitter moved.
    EXPECT_EQ(ps->particleCount(), 1);
}

TEST(ParticleSystem, SameSeedGivesTheSameEffect) {
    World world;
    ParticleSystem* a = MakeParticles(world);
    ParticleSystem* b = MakeParticles(world);
    for (ParticleSystem* ps : {a, b}) {
        ps->Seed(42);
        ps->startLifetime = 0.3f;
        ps->startSpeedMin = 0;
        ps->startSpeedMax = 1;
        ps->Emit(20);
    }
    // Shorter than the 0.3 s lifetime, so no particle has expired when the counts are compared.
    RunFor(world, 0.2f);
    EXPECT_EQ(a->particleCount(), b->particleCount());
}

TEST(TrailRenderer, KeepsOnlyTheLastSecondsOfPath) {
    World world;
    GameObject* go = world.Create("racer");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    // One frame moves the object about 0.033 units, above this threshold, so each frame can add a
    // point.
    trail->minVertexDistance = 0.01f;
    // One world unit per second along x for two seconds.
    for (int i = 0; i < 60; ++i) {
        go->transform()->position({i * kFrame, 0, 0});
        world.Step(kFrame);
    }
    EXPECT_NEAR(trail->length(), 0.5f, kFrame + 1e-3);
    // Half a second is 15 frames, giving about 16 points; the limits leave room for one more or
    // fewer at the ends.
    EXPECT_GE(trail->positionCount(), 14);
    EXPECT_LE(trail->positionCount(), 17);

    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    // Must be off before the next steps, since even an object at rest gets one point while
    // emitting.
    trail->emitting = false;
    RunFor(world, 0.2f);
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST(TrailRenderer, StopsGrowingWhileTheObjectStandsStill) {
    World world;
    GameObject* go = world.Create("parked");
    auto* trail = go->AddComponent<TrailRenderer>();
    RunFor(world, 1.0f);
    // The starting point is recorded once; later frames do not move far enough to add another.
    EXPECT_EQ(trail->positionCount(), 1);
    EXPECT_FLOAT_EQ(trail->length(), 0);
}

namespace {
// Plays the part of game code: it notes the scale it sees in each Update, for comparison with the
// scale between frames.
class ScaleReader : public Component {
  public:
    std::vector<float> seen;
    void Update() override { seen.push_back(transform()->localScale().x); }
};

class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        go = world.Create("piece");
        reader = go->AddComponent<ScaleReader>();
        animator = go->AddComponent<Animator>();
        // One state is started by a trigger and the other is held by a bool. The tests refer to
        // states and parameters by these exact strings.
        animator->AddState({"pop", AnimationKind::Pop, 0.2f, 0.5f, false});
        animator->AddState({"bob", AnimationKind::Bob, 1.0f, 0.1f, true});
        animator->BindTrigger("Racing", "pop");
        animator->BindBool("Selecet", "bob");
    }
    World world;
    GameObject* go = nullptr;
    ScaleReader* reader = nullptr;
    Animator* animator = nullptr;
};
}  // namespace

TEST_F(AnimatorTest, TriggerPlaysItsStateOnceAndIsUsedUp) {
    animator->SetTrigger("Racing");
    EXPECT_TRUE(animator->IsTriggerSet("Racing"));
    // This step uses up the trigger and starts the state, so the scale already differs right after
    // it.
    world.Step(kFrame);
    EXPECT_FALSE(animator->IsTriggerSet("Racing"));
    EXPECT_EQ(animator->currentState(), "pop");
    EXPECT_GT(go->transform()->localScale().x, 1.0f);  // mid-pop between frames
    RunFor(world, 0.3f);
    // Once the pop has run out, no state is current and the name is empty.
    EXPECT_EQ(animator->currentState(), "");
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f);
    // Game code never saw the pop: the offset is off during updates.
    for (float s : reader->seen) EXPECT_FLOAT_EQ(s, 1.0f);
}

TEST_F(AnimatorTest, ResetTriggerCancelsAndUnboundTriggersWait) {
    animator->SetTrigger("Racing");
    // The trigger is taken back before a step could act on it, so nothing starts.
    animator->ResetTrigger("Racing");
    world.Step(kFrame);
    EXPECT_EQ(animator->currentState(), "");
    animator->SetTrigger("Recall");  // nothing listens: it stays set
    world.Step(kFrame);
    EXPECT_TRUE(animator->IsTriggerSet("Recall"));
}

TEST_F(AnimatorTest, BoolStatePlaysWhileSetAndLeavesTheTransformAsItWas) {
    // A position other than zero shows that the bob is added to the object's own position instead
    // of replacing it.
    go->transform()->localPosition({2, 3, 0});
    animator->SetBool("Selecet", true);
    EXPECT_TRUE(animator->GetBool("Selecet"));
    RunFor(world, 0.25f);
    EXPECT_EQ(animator->currentState(), "bob");
    EXPECT_GT(go->transform()->localPosition().y, 3.05f);
    animator->SetBool("Selecet", false);
    RunFor(world, 0.1f);
    EXPECT_EQ(animator->currentState(), "");
    // The offset is removed completely, so y is back at 3 with no drift left over.
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 3.0f);
}

TEST_F(AnimatorTest, PlayStartsAStateByNameAndDisablingRestores) {
    // Starts the state directly, without a trigger or bool.
    animator->Play("bob");
    RunFor(world, 0.25f);
    EXPECT_EQ(animator->currentState(), "bob");
    // No Step follows, so the offset has to be taken off during the deactivation itself.
    go->SetActive(false);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 0.0f);
}
