/*
 * Replays the button's animation from an endless coroutine; freeBox is read at enabling, so
 * changing it later waits for the next one.
 */
#include "game/rewards/FreeBoxButton.h"

#include "engine/tween/TweenAnimation.h"

void FreeBoxButton::OnEnable() {
    if (freeBox) StartCoroutine(Pulse());
}

engine::Routine FreeBoxButton::Pulse() {
    for (;;) {
        co_await engine::WaitForSeconds(kPulseGap);
        engine::TweenAnimation::RestartById(gameObject(), kAnimationId, true, false);
        ++pulses_;
    }
}
