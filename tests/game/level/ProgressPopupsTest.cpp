/*
 * Checks what the player sees on progress: the level popup and its rewards, the unlock popup with
 * its postcard and showcases, and the experience particles of a merge. Most tests use a
 * BoardFixture, finish wiring objects, call Step so that everything starts, and then act through
 * the game controller. The controller opens the popups itself, so setting a level or unlocking a
 * car is enough to trigger them, and UIIsOpen tells whether one is blocking the board. The
 * postcard test builds its own small world because it depends on the order of waking.
 */
#include <gtest/gtest.h>

#include "engine/tween/TweenAnimation.h"
#include "game/board/BoardFixture.h"
#include "game/board/ObjectPoolManager.h"
#include "game/level/ExperienceParticles.h"
#include "tests/support/FrameTime.h"

using Quarrystone::Ferrowind::Value;

// Setting the level opens the popup, which picks its lines by level: at 11 only the spot line is
// left of the three, at 13 the reward line has taken its place.
TEST(LevelPopup, TrackLineEndsAtElevenAndTheSpotLineBecomesARewardAtThirteen) {
    BoardFixture f;
    f.Step();
    f.game->CurrLevel(11);
    EXPECT_FALSE(f.raceLine->activeSelf());
    EXPECT_TRUE(f.spotLine->activeSelf());
    EXPECT_FALSE(f.rewardLine->activeSelf());
    f.levelPopup->HideLevelPopup();

    // Raises the highest car to 6 without opening the unlock popup. The reward is twice the shop
    // price of the car four levels lower, hence level 2 below.
    for (int level = 1; level <= 6; ++level) f.game->UnlockCar(level, false);
    // Starts from zero so that the pending currency equals the reward alone.
    f.game->CurrencyToAdd(Value(0));
    f.game->CurrLevel(13);
    EXPECT_FALSE(f.spotLine->activeSelf());
    EXPECT_TRUE(f.rewardLine->activeSelf());
    Value reward = Value(2) * f.game->GetShopCarPrice(2);
    EXPECT_TRUE(f.game->CurrencyToAdd() == reward);
    EXPECT_EQ(f.levelPopup->CurrencyValueText(), reward.ValueString());
    f.levelPopup->HideLevelPopup();

    f.game->CurrLevel(14);  // from now on every level-up pays again
    EXPECT_TRUE(f.game->CurrencyToAdd() == reward + reward);
}

// No car has reached level 4, so four levels below the highest would be negative; the price of
// level 0 is used instead. The reward line is switched on by hand because the popup pays whenever
// that line is active, whatever the level.
TEST(LevelPopup, RewardBelowHighestLevelFourPaysForLevelZero) {
    BoardFixture f;
    f.Step();
    f.rewardLine->SetActive(true);
    f.game->CurrencyToAdd(Value(0));
    f.levelPopup->ShowLevelPopup();
    EXPECT_TRUE(f.game->CurrencyToAdd() == Value(2) * f.game->GetShopCarPrice(0));
}

TEST(LevelPopup, ClosingHighlightsTheNewestSpotUpToLevelFifteen) {
    struct Case {
        int level;
        int highlights;
    };
    // Level 15 still highlights the spot and 16 no longer does. A new board for each case keeps
    // the highlight counts apart.
    for (Case c : {Case{15, 1}, Case{16, 0}}) {
        BoardFixture f({.rows = 4, .visibleSpots = 4});
        f.Step();
        f.game->CurrLevel(c.level);
        ParkingSpot* newest = f.board->LastUnlockedSpot();
        ASSERT_NE(newest, nullptr);
        f.levelPopup->HideLevelPopup();
        EXPECT_EQ(newest->LevelUpHighlightCount(), c.highlights) << c.level;
        EXPECT_FALSE(f.game->UIIsOpen());
        EXPECT_FALSE(f.levelPopup->IsActive());
    }
}

TEST(UnlockPopup, PostcardShowsOnTheFirstFrameOnceTheAreaLevelIsReached) {
    // areaUnlocked remembers that the postcard has been shown. If it is already set the popup
    // stays closed, and in both cases it is set after the first frame.
    for (bool alreadyShown : {false, true}) {
        engine::World world;
        GameController* game = nullptr;
        UnlockPopupController* popup = nullptr;
        {
            engine::World::BuildScope scope(world);  // both wake together, controller first
            game = world.Create("GameController")->AddComponent<GameController>();
            game->unlockArea = "bg/dinosaurs";
            game->unlockCarLevel = 3;
            game->areaUnlocked = alreadyShown;
            // The highest unlocked car is 3, exactly the unlockCarLevel set above, so reaching the
            // level is enough.
            for (int level = 0; level <= 3; ++level) game->unlockedCars.push_back(level);
            engine::GameObject* popupObject = world.Create("UnlockPopup");
            popup = popupObject->AddComponent<UnlockPopupController>();
            popup->postCardObject = world.Create("PostCard", popupObject->transform());
        }
        // Not on waking: a save restored after the popup wakes may raise the highest level.
        EXPECT_FALSE(popup->IsShown());
        world.Step(kFrame);
        EXPECT_EQ(popup->IsShown(), !alreadyShown);
        EXPECT_EQ(popup->postCardObject->activeSelf(), !alreadyShown);
        EXPECT_TRUE(game->areaUnlocked);
        if (!alreadyShown) {
            EXPECT_EQ(popup->ShownSprite(), "bg/dinosaurs");
        }
    }
}

TEST(UnlockPopup, ShowcaseOfTheLevelIsShownAndPutAway) {
    BoardFixture f;
    engine::GameObject* shows = f.world.Create("Showcases");
    // The showcases start hidden and are found by child index, which equals the car level:
    // unlocking car 2 shows the third child.
    for (int i = 0; i < 3; ++i)
        f.world.Create("Show" + std::to_string(i), shows->transform())->SetActive(false);
    f.unlockPopup->dragonUnlockShow = shows;
    f.Step();
    f.game->UnlockCar(2, true);
    EXPECT_TRUE(shows->transform()->GetChild(2)->gameObject()->activeSelf());
    EXPECT_TRUE(f.game->UIIsOpen());
    f.unlockPopup->HideUnlockPopup();
    EXPECT_FALSE(shows->transform()->GetChild(2)->gameObject()->activeSelf());
    EXPECT_FALSE(f.game->UIIsOpen());
}

// The merge only marks the area as new. areaUnlocked is still false at this point, so the two
// flags must not be taken for the same thing.
TEST(UnlockPopup, ReachingTheAreaLevelByMergeMarksANewArea) {
    BoardFixture f;
    f.Step();
    f.game->unlockCarLevel = 2;
    f.game->UnlockCar(1, false);
    f.game->UnlockCar(2, true);
    EXPECT_TRUE(f.unlockPopup->newArea);
    EXPECT_FALSE(f.game->areaUnlocked);
}

// The flight waits half a second and shrinks for one, so the object is still out after 1.5 seconds
// of steps and back in the pool well before 3. The shrink must start once, not again on every
// frame near the target.
TEST(ExperienceParticles, FlyToTheTargetShrinkOnceAndReturnToThePool) {
    BoardFixture f;
    f.game->expParticleTarget->transform()->position({2, 4, 0});
    engine::Prefab prefab{"ExpParticles", [](engine::Transform* parent) {
                              engine::GameObject* go = engine::CreateGameObject("ExpParticles", parent);
                              go->AddComponent<ExperienceParticles>();
                              return go;
                          }};
    f.Step();
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    engine::GameObject* object = pools->SpawnObject(prefab);
    object->transform()->position({0, 0, 0});
    auto* particles = object->GetComponent<ExperienceParticles>();
    f.StepSeconds(1.5f);
    EXPECT_EQ(particles->ShrinkCount(), 1);
    EXPECT_TRUE(object->activeSelf()) << "waits half a second, then shrinks for one";
    f.StepSeconds(1.5f);
    EXPECT_FALSE(object->activeSelf());
    // The scale is restored before the object is reused; otherwise the next particles from the
    // pool would start out shrunk.
    EXPECT_EQ(object->transform()->localScale(), engine::Vec3::One());
    EXPECT_EQ(particles->ShrinkCount(), 1);
    // The pool is named after the prefab with "_Pool" added.
    EXPECT_EQ(pools->FindPool("ExpParticles_Pool")->QueuedCount(), 1);
}

TEST(ExperienceParticles, MergeSpawnsThemAtTheSurvivor) {
    BoardFixture f;
    f.Step();
    int spawned = 0;
    // Counts objects built by the prefab, not requests to the pool. A reused object would not
    // raise it.
    engine::Prefab prefab{"ExpParticles", [&spawned](engine::Transform* parent) {
                              ++spawned;
                              engine::GameObject* go = engine::CreateGameObject("ExpParticles", parent);
                              go->AddComponent<ExperienceParticles>();
                              return go;
                          }};
    Car* a = f.Place(0);
    Car* b = f.Place(0);
    // Only a carries the counting prefab while b is the car being dragged, so a count of one means
    // that the particles came from a.
    a->expParticlesPrefab = prefab;
    BoardFixture::DragOnto(b, f.spots[0]);
    f.FinishMerge();
    EXPECT_EQ(spawned, 1);
}

// Closing has two stages: the board is released at once, but the popup's object stays active until
// its 0.3-second animation has played. Steps of 0.4 seconds go just past that length, once for
// opening and once for closing.
TEST(LevelPopup, ClosesOnceItsClosingAnimationHasPlayed) {
    BoardFixture f;
    engine::GameObject* background = f.world.Create("Background", f.levelPopup->transform());
    auto* animation = background->AddComponent<engine::TweenAnimation>();
    // The animation is looked up by this id, so the name has to match for its duration to be
    // found.
    animation->id = "LevelUp";
    animation->animationType = engine::TweenAnimationType::Scale;
    animation->duration = 0.3f;
    f.levelPopup->bgAnim = background;
    f.Step();
    f.levelPopup->ShowLevelPopup();
    f.StepSeconds(0.4f);
    EXPECT_EQ(background->transform()->localScale(), engine::Vec3::One());
    EXPECT_TRUE(f.levelPopup->gameObject()->activeSelf()) << "open";
    EXPECT_FLOAT_EQ(engine::TweenAnimation::DurationById(background, "LevelUp", true), 0.3f);
    f.levelPopup->HideLevelPopup();
    EXPECT_TRUE(f.levelPopup->gameObject()->activeSelf()) << "still closing";
    EXPECT_FALSE(f.game->UIIsOpen()) << "the board is free at once";
    f.StepSeconds(0.4f);
    EXPECT_FALSE(f.levelPopup->gameObject()->activeSelf());
}
