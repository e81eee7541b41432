/*
 * Checks how ObjectPoolManager hands out, takes back and preloads copies of a small template
 * called LapLabel. Each test makes its own engine::World before it asks for
 * ObjectPoolManager::Instance(). Copies and pools are tied together by name: the "(Clone)"
 * suffixes are stripped and "_Pool" is appended, so an object can be returned without saying where
 * it came from.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/board/ObjectPoolManager.h"
#include "tests/support/FrameTime.h"

namespace {
engine::Prefab Label() {
    return {"LapLabel",
            [](engine::Transform* parent) { return engine::CreateGameObject("LapLabel", parent); }};
}
}  // namespace

TEST(ObjectPool, KeepsOneCopyInReserveAndReusesTheOldestFirst) {
    engine::World world;
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    engine::GameObject* first = pools->SpawnObject(Label());
    engine::GameObject* second = pools->SpawnObject(Label());
    ASSERT_NE(first, second);
    EXPECT_EQ(first->name(), "LapLabel(Clone)");
    EXPECT_EQ(first->transform()->position(), ObjectPool::kFreshCopyPosition);
    EXPECT_TRUE(pools->RemoveObject(first));
    EXPECT_FALSE(first->activeSelf());
    // The queue holds just `first` at this point, so the pool makes a third copy instead of
    // emptying itself. Once `second` is returned as well, the queue is first, second, and the next
    // spawn takes the older one.
    EXPECT_NE(pools->SpawnObject(Label()), first) << "one queued copy is kept in reserve";
    EXPECT_TRUE(pools->RemoveObject(second));
    engine::GameObject* reused = pools->SpawnObject(Label());
    EXPECT_EQ(reused, first);
    EXPECT_TRUE(reused->activeSelf());
    EXPECT_EQ(reused->transform()->parent(), nullptr);
}

TEST(ObjectPool, CopiesFindTheirTemplatesPoolHoweverOftenCloned) {
    EXPECT_EQ(ObjectPoolManager::GetCleanObjectName("LapLabel(Clone)(Clone)"), "LapLabel");
    EXPECT_EQ(ObjectPoolManager::GetObjectPoolName("LapLabel"), "LapLabel_Pool");
    engine::World world;
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    pools->SpawnObject(Label());
    // This copy is made by the world and not by the pool, so its name is the one thing that can
    // lead RemoveObject to LapLabel_Pool.
    engine::GameObject* copy = world.Create("LapLabel(Clone)(Clone)");
    EXPECT_TRUE(pools->RemoveObject(copy));
    EXPECT_EQ(copy->transform()->parent()->gameObject()->name(), "LapLabel_Pool");
}

TEST(ObjectPool, ReturningAnObjectWithoutAPoolIsLoggedAndRefused) {
    engine::World world;
    engine::GameObject* stray = world.Create("Stray(Clone)");
    engine::LogCapture log;
    EXPECT_FALSE(ObjectPoolManager::Instance()->RemoveObject(stray));
    EXPECT_TRUE(log.Contains(
        "<color=red>Object Pool Error</color>: Failed to remove object, no object pool exists for "
        "object <color=red>Stray</color>"));
    EXPECT_TRUE(stray->activeSelf());
}

TEST(ObjectPool, PreloadingTwiceMakesOnePoolFilledOnce) {
    engine::World world;
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    pools->PreloadObject(Label(), 3, 0);
    pools->PreloadObject(Label(), 3, 0);
    for (int i = 0; i < 5; ++i) world.Step(kFrame);
    ASSERT_EQ(pools->activeObjectPools.size(), 1u);
    // Three and not six: the second preload finds the pool already there and adds no copies to it.
    EXPECT_EQ(pools->FindPool("LapLabel_Pool")->QueuedCount(), 3);
}

TEST(ObjectPool, DelayedReturnWaitsAndSkipsDestroyedObjects) {
    engine::World world;
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    engine::GameObject* label = pools->SpawnObject(Label());
    engine::GameObject* gone = pools->SpawnObject(Label());
    pools->RemoveObject(label, 1.0f);
    pools->RemoveObject(gone, 1.0f);
    world.Destroy(gone);
    // The 1 s delay must end after frame 15 and before frame 35, so a change to kFrame has to keep
    // it between those two checks.
    for (int i = 0; i < 15; ++i) world.Step(kFrame);
    EXPECT_TRUE(label->activeSelf());
    for (int i = 0; i < 20; ++i) world.Step(kFrame);
    EXPECT_FALSE(label->activeSelf());
    // The count is 1 because the destroyed object's delayed return puts nothing in the queue.
    EXPECT_EQ(pools->FindPool("LapLabel_Pool")->QueuedCount(), 1);
}
