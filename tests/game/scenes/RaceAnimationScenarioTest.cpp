/*
 * Drives the first level with text commands and checks that a piece's animations play on the very
 * object that shows its picture. The launch and return states are read from the Animator on the
 * current drag model, and their effect is measured on the sprite's transform. A merge must leave
 * that link intact.
 */
#include <gtest/gtest.h>

#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/Car.h"
#include "tests/support/DrivenLevelScene.h"

// Sending a piece off and calling it back plays the picture's own animations, whatever its level.
class RaceAnimation : public DrivenLevelScene {
  protected:
    static engine::Animator* PictureAnimator(Car* car) {
        if (!car || !car->currentDragModel) return nullptr;
        return car->currentDragModel->GetComponent<engine::Animator>();
    }
};

TEST_F(RaceAnimation, EveryLevelsModelIsThePictureTheTriggersReach) {
    Load("Main");
    BuyPieces(1);
    Car* car = CarOn(0);
    ASSERT_NE(car, nullptr);
    ASSERT_TRUE(car->SR);
    // Each entry must be the same object as the picture, because a trigger sent to a different
    // model would animate something the player doesn't see.
    for (const auto& model : car->dragModelArr) EXPECT_EQ(model.get(), car->SR->gameObject());
    EXPECT_EQ(car->currentDragModel.get(), car->SR->gameObject());
    EXPECT_NE(PictureAnimator(car), nullptr);
}

TEST_F(RaceAnimation, SendingOffLaunchesThePictureAndRecallingShakesIt) {
    Load("Main");
    BuyPieces(2);
    Car* car = CarOn(0);
    engine::Animator* animator = PictureAnimator(car);
    ASSERT_NE(animator, nullptr);
    // The scale at rest is read before the launch, as the swelling is judged against it.
    engine::Vec3 rest = car->SR->transform()->localScale();

    Must("drag spot:0 track");
    EXPECT_EQ(animator->currentState(), "Launch");
    Must("frames 3");
    EXPECT_GT(car->SR->transform()->localScale().x, rest.x * 1.05f) << "the picture swells as it sets out";
    Must("wait 12");
    // An empty state name means the launch has finished, so the "Return" seen next comes from the
    // recall.
    EXPECT_EQ(animator->currentState(), "");

    Must("tap recall:0");
    EXPECT_EQ(animator->currentState(), "Return");
    Must("frames 3");
    EXPECT_NE(car->SR->transform()->localEulerAngles().z, 0.0f) << "the picture shakes itself off";
}

TEST_F(RaceAnimation, AMergedPieceKeepsItsPictureShownAsItsModel) {
    Load("Main");
    BuyPieces(2);
    Must("drag spot:1 spot:0");
    Must("wait 1");
    Car* car = CarOn(0);
    ASSERT_NE(car, nullptr);
    ASSERT_EQ(car->CarLevel(), 1);
    EXPECT_TRUE(car->SR->gameObject()->activeInHierarchy());
    EXPECT_EQ(car->currentDragModel.get(), car->SR->gameObject());
    EXPECT_EQ(car->GetCarSprite(), Game()->GetIsoSprite(1));
}
