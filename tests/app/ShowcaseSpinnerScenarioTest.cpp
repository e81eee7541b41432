// The simpler two-ring wheel in the showcase scene as the app builds it, played with the pointer
// through the driver's targets: opened from the top strip, the inner ring spun and stopped on a
// segment that stands under the pointer, the outer ring next, and closed again.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "app/ShowcaseScene.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Resources.h"
#include "game/rewards/DoubleSpinnerController.h"
#include "game/scenes/LevelDump.h"
#include "game/scenes/RewardsDump.h"
#include "game/scenes/SpinnerControllerBuilder.h"
#include "tests/support/PointerGestures.h"

namespace {

using C = DoubleSpinnerController;
using B = SpinnerControllerBuilder;

// An angle folded into (-180, 180].
float Folded(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a <= -180) a += 360;
    if (a > 180) a -= 360;
    return a;
}

class ShowcaseSpinner : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Resources::Clear();
        engine::Resources::SetAssetRoots({MD_BINARY_DIR "/generated", MD_SOURCE_DIR "/assets"});
        ASSERT_TRUE(engine::Resources::LoadAtlases(MD_BINARY_DIR "/generated/art"));
        world.time().targetFrameRate = 30;
        world.scenes().Register(ShowcaseScene::kName, 0, [](engine::World& w) { ShowcaseScene::Build(w); });
        ASSERT_TRUE(world.scenes().LoadSceneImmediate(ShowcaseScene::kName));
        backend.StepFrames(5);
        spinner = C::Instance();
        ASSERT_NE(spinner, nullptr);
    }

    void Tap(const std::string& argument) {
        for (auto& [prefix, resolve] : RewardsDump::Targets()) {
            if (prefix != "spinner") continue;
            std::optional<engine::Vec2> at = resolve(argument);
            ASSERT_TRUE(at) << "no target spinner:" << argument;
            PointerGestures::Tap(backend, *at);
            return;
        }
        FAIL() << "the driver has no spinner targets";
    }
    RewardsDump::Json Dump() { return RewardsDump::Spinner(); }
    engine::GameObject* Object(const std::string& name) { return world.FindIncludingInactive(name); }

    float Angle(const std::string& name) { return Folded(Object(name)->transform()->localEulerAngles().z); }
    // Steps until the ring that spun has stopped; answers the segment it reports while it snaps.
    // The snap only settles the ring onto the segment it came to rest on: half a segment at most.
    int SettleAndSnap(const std::string& ring) {
        for (int i = 0; i < 30 * 7 && spinner->IsSpinning(); ++i) backend.StepFrames(1);
        EXPECT_FALSE(spinner->IsSpinning());
        const float stopped = Angle(ring);
        EXPECT_FALSE(spinner->CanSpin()) << "no spin while the last one snaps";
        const int index = spinner->GetHighlightedSegmentIndex();
        EXPECT_LE(std::abs(Folded(C::SnapAngle(index) - stopped)), 22.5f + 1e-3f)
            << "stopped at " << stopped << ", snapped to segment " << index;
        backend.StepSeconds(1.2);
        EXPECT_TRUE(spinner->CanSpin());
        return index;
    }
    // The segment of `ring` whose icon the player sees nearest the pointer's tip.
    int SegmentUnderThePointer(const std::string& ring) {
        const engine::Vec2 pointer = *LevelDump::ScreenPointOf(Object("Pointer"));
        engine::Transform* rewards = Object(ring + "Rewards")->transform();
        int nearest = -1;
        float best = std::numeric_limits<float>::max();
        for (int j = 0; j < rewards->childCount(); ++j) {
            engine::Transform* icon = rewards->GetChild(j)->Find("Icon");
            const engine::Vec2 at = *LevelDump::ScreenPointOf(icon->gameObject());
            const float d = std::hypot(at.x - pointer.x, at.y - pointer.y);
            if (d < best) best = d, nearest = j;
        }
        return nearest;
    }

    engine::World world;
    engine::HeadlessBackend backend{world};
    C* spinner = nullptr;
};

TEST_F(ShowcaseSpinner, OpensSpinsEachRingOntoTheSegmentItReportsAndCloses) {
    ASSERT_EQ(Object(B::kInnerRingName + std::string("Rewards"))->transform()->childCount(), 8);
    ASSERT_EQ(Object(B::kOuterRingName + std::string("Rewards"))->transform()->childCount(), 8);
    EXPECT_FALSE(Dump()["open"].get<bool>());
    Tap("spin");
    EXPECT_FALSE(spinner->IsSpinning()) << "a shut wheel's buttons take no taps";

    Tap("open");
    backend.StepSeconds(0.5);
    ASSERT_TRUE(Dump()["open"].get<bool>());
    Tap("spin");
    ASSERT_TRUE(spinner->IsSpinning());
    EXPECT_EQ(Dump()["spinning"], true);
    backend.StepSeconds(1);
    Tap("bonus");  // mid-spin: must not hand the snap to the outer ring
    const float outerBefore = Angle(B::kOuterRingName);
    const int inner = SettleAndSnap(B::kInnerRingName);
    EXPECT_NEAR(Angle(B::kInnerRingName), C::SnapAngle(inner), 0.01f);
    EXPECT_NEAR(Angle(B::kInnerRingName + std::string("Rewards")), C::SnapAngle(inner), 0.01f);
    EXPECT_EQ(SegmentUnderThePointer(B::kInnerRingName), inner);
    EXPECT_EQ(Dump()["innerSegment"], inner);
    EXPECT_EQ(Dump()["nextRing"], "outer");
    EXPECT_GT(std::abs(Folded(Angle(B::kOuterRingName) - outerBefore)), 1.0f) << "the next ring drifts";

    Tap("bonus");
    ASSERT_TRUE(spinner->IsSpinning());
    Tap("close");  // ignored while a ring turns
    const int outer = SettleAndSnap(B::kOuterRingName);
    EXPECT_TRUE(Dump()["open"].get<bool>());
    EXPECT_NEAR(Angle(B::kOuterRingName), C::SnapAngle(outer), 0.01f);
    EXPECT_EQ(SegmentUnderThePointer(B::kOuterRingName), outer);
    EXPECT_EQ(Dump()["outerSegment"], outer);
    EXPECT_EQ(Dump()["nextRing"], "inner");

    Tap("close");
    backend.StepSeconds(0.5);
    EXPECT_FALSE(Dump()["open"].get<bool>());
}

TEST_F(ShowcaseSpinner, TheShutWheelLeavesTheShowcaseUsable) {
    engine::GameObject* widgets = Object("Widgets Page UI");
    ASSERT_FALSE(widgets->activeSelf());
    PointerGestures::Tap(backend, *LevelDump::ScreenPointOf(Object("Next Page")));
    EXPECT_TRUE(widgets->activeSelf());
}

}  // namespace
