// The ad-gated visibility on its own: the shop badge that pulses once the free-piece offer is
// ready, and the polls that go on while the button they show is hidden.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/board/RaceFixture.h"
#include "game/rewards/VideoAdButtonDisabler.h"

namespace {

class AdGatedButton : public ::testing::Test {
  protected:
    VideoAdButtonDisabler* Make(bool shopBadge) {
        // The scope stays open until the method returns, so the shop flag is already set on the
        // new component when it closes and before a test steps its first frame.
        engine::World::BuildScope scope(f.world);
        engine::GameObject* button = f.world.Create(shopBadge ? "ShopBadge" : "VideoButton");
        auto* gate = button->AddComponent<VideoAdButtonDisabler>();
        gate->shopNotification = shopBadge;
        return gate;
    }
    RaceFixture f;
};

TEST_F(AdGatedButton, TheShopBadgePulsesFromStartButShowsOnlyAtTheFirstCheckWithTheOfferReady) {
    f.game->WatchedTutorial(1);
    VideoAdButtonDisabler* badge = Make(true);
    f.Step();
    EXPECT_FALSE(badge->gameObject()->activeSelf());
    EXPECT_TRUE(badge->shopNotAnim.IsActive()) << "the pulse runs from the start";
    f.ads->canGetFreeCar = false;
    f.ads->currFreeCarCooldown = 0;
    // With checks 30 seconds apart, as the waits here assume, 31 seconds passes the first check.
    // Each later wait of 30 then passes one more, at about 61 and 91 seconds, so every change of
    // the offer is seen by exactly one check.
    f.StepSeconds(31);
    EXPECT_FALSE(badge->gameObject()->activeSelf()) << "no offer yet";
    f.ads->CanGetFreeCar(true);
    f.StepSeconds(30);
    EXPECT_TRUE(badge->gameObject()->activeSelf());
    EXPECT_TRUE(badge->shopNotAnim.IsActive());
    EXPECT_GT(badge->transform()->localScale().x, 1.0f) << "pulsing";
    f.ads->CanGetFreeCar(false);
    f.StepSeconds(30);
    EXPECT_FALSE(badge->gameObject()->activeSelf());
}

TEST_F(AdGatedButton, AHiddenVideoButtonIsShownAgainByTheNextCheck) {
    f.game->WatchedTutorial(0);
    VideoAdButtonDisabler* button = Make(false);
    f.Step();
    EXPECT_FALSE(button->gameObject()->activeSelf());
    EXPECT_FALSE(button->shopNotAnim.IsActive()) << "only the badge pulses";
    f.game->WatchedTutorial(1);
    // The button's object is inactive at this point, so it can only reappear if its check keeps
    // running while hidden. The half second of margin takes the wait past the check itself.
    f.StepSeconds(30.5f);
    EXPECT_TRUE(button->gameObject()->activeSelf());
}

}  // namespace
