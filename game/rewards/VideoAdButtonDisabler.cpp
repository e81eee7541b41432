/*
 * Turns a button's object on or off by asking the level's singletons whether a video, the
 * guidance, hypermode or the idle doubler allows it. Start launches the routines and sets a first
 * state; after that each poll runs Check, which gets its answer from ShouldShow and applies it
 * through Show. The four helper queries answer false when their singleton is missing, so a button
 * that depends on a video stays hidden then.
 */
#include "game/rewards/VideoAdButtonDisabler.h"

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "game/level/GameController.h"
#include "game/rewards/Ad.h"
#include "game/rewards/CM_AdController.h"
#include "game/rewards/IdleEarningsPopupController.h"

namespace {

using Quarrystone::Lanternfall::Ads::Ad;

bool VideoAvailable() {
    Ad* ad = MD_REQUIRE(Ad::Instance(), "a level scene builds it");
    return ad && ad->RewardAdIsAvailable();
}

bool TutorialWatched() {
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    return game && game->WatchedTutorial() != 0;
}

bool HypermodeRunning() {
    CM_AdController* ads = MD_REQUIRE(CM_AdController::Instance(), "a level scene builds it");
    return ads && !ads->CanUseHyperMode();
}

bool IdleDoublerUsed() {
    IdleEarningsPopupController* idle =
        MD_REQUIRE(IdleEarningsPopupController::Instance(), "a level scene builds it");
    return idle && idle->watchedIdleAd;
}

}  // namespace

void VideoAdButtonDisabler::Start() {
    // Owned by the component rather than its object, so hiding the button keeps the polls.
    engine::Scheduler& scheduler = engine::World::Current().scheduler();
    // The flag is read once here, so it must be set before Start runs.
    if (hyperMode) scheduler.Start(HyperAnimation(), nullptr, Token());
    if (shopNotification) StartPulse();
    scheduler.Start(Availability(), nullptr, Token());
    // The badge starts hidden whatever the offer, so its first ready Check counts as a change and
    // starts the pulse.
    Show(VideoAvailable() && TutorialWatched() && !shopNotification);
}

void VideoAdButtonDisabler::OnDestroy() {
    StopTween();
}

void VideoAdButtonDisabler::StopTween() {
    shopNotAnim.Kill();
}

void VideoAdButtonDisabler::StartPulse() {
    StopTween();
    // Endless loops never complete, so auto-kill alone would not end this tween; StopTween does. A
    // 0.25 second run each way makes one swell and return last half a second.
    shopNotAnim = engine::Tweens::DOScale(transform(), kPulseScale, kPulseSeconds)
                      .SetEase(engine::Ease::InOutQuad)
                      .SetLoops(-1, engine::LoopType::Yoyo)
                      .SetAutoKill(true);
}

bool VideoAdButtonDisabler::ShouldShow() const {
    if (shopNotification) {
        CM_AdController* ads = MD_REQUIRE(CM_AdController::Instance(), "a level scene builds it");
        return ads && ads->CanGetFreeCar() && VideoAvailable();
    }
    // A gift-box button (freeBox) is shown first, and then the same rule as every video button
    // decides.
    bool shown = VideoAvailable() && TutorialWatched();
    // The order matters: running hypermode shows its button even with no video ready, while a used
    // idle doubler has the last word and hides.
    if (hyperMode && HypermodeRunning()) shown = true;
    if (idleEarnings && IdleDoublerUsed()) shown = false;
    return shown;
}

void VideoAdButtonDisabler::Check() {
    if (shopNotification) {
        const bool ready = ShouldShow();
        // IsShown must be read before Show changes it. Otherwise the pulse would not start when
        // the badge appears, or would restart on each poll.
        if (ready && !IsShown()) StartPulse();
        Show(ready);
        if (idleEarnings && IdleDoublerUsed()) Show(false);
        return;
    }
    Show(ShouldShow());
}

engine::Routine VideoAdButtonDisabler::Availability() {
    for (;;) {
        co_await engine::WaitForSeconds(checkTime);
        Check();
    }
}

engine::Routine VideoAdButtonDisabler::HyperAnimation() {
    for (;;) {
        co_await engine::WaitForSeconds(kHyperAnimationSeconds);
        // Skipping goes back to the wait above, so the loop still yields while hypermode runs.
        if (HypermodeRunning()) continue;
        engine::TweenAnimation::RestartById(gameObject(), kHyperAnimation);
        ++hyperReplays_;
    }
}

void VideoAdButtonDisabler::Show(bool shown) {
    if (gameObject()->activeSelf() != shown) gameObject()->SetActive(shown);
    if (slider && slider->activeSelf() != shown) slider->SetActive(shown);
}

bool VideoAdButtonDisabler::IsShown() const {
    return gameObject()->activeSelf();
}
