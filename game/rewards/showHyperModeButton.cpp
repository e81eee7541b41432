/*
 * Starts up to two independent routines on the target button: an endless animation replay and a
 * single delayed reveal.
 */
#include "game/rewards/showHyperModeButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenAnimation.h"
#include "game/rewards/VideoAdButtonDisabler.h"

void showHyperModeButton::Start() {
    engine::Scheduler& scheduler = engine::World::Current().scheduler();
    if (hyperMode) scheduler.Start(HyperAnimation(), nullptr, Token());
    if (showHyper) scheduler.Start(Reveal(), nullptr, Token());
}

engine::Routine showHyperModeButton::HyperAnimation() {
    for (;;) {
        co_await engine::WaitForSeconds(kHyperAnimationSeconds);
        if (target) engine::TweenAnimation::RestartById(target.get(), VideoAdButtonDisabler::kHyperAnimation);
    }
}

engine::Routine showHyperModeButton::Reveal() {
    co_await engine::WaitForSeconds(checkTime);
    if (!target) co_return;
    auto* gate = target->GetComponent<VideoAdButtonDisabler>();
    // A refusal ends the routine without another try, leaving the button to the gate's own polls.
    // A target with no gate is revealed unconditionally.
    if (gate && !gate->ShouldShow()) co_return;
    target->SetActive(true);
    revealed_ = true;
}
