/*
 * Runs a two-ring wheel frame by frame from Update: a press picks a ring, SpinStep turns it and
 * its reward container at a falling speed, and Snap tweens both to the nearest of eight rests 45
 * degrees apart. angleRotated carries the ring's angle from the spin into the snap target. canSpin
 * stays false from the end of a spin until the snap completes, so no new spin starts on a ring
 * that is still settling. Between spins, the ring whose turn is next drifts.
 */
#include "game/rewards/DoubleSpinnerController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "game/level/GameController.h"

DoubleSpinnerController* DoubleSpinnerController::Instance() {
    return instance_.get();
}

void DoubleSpinnerController::Awake() {
    // The first instance to wake keeps the slot; a later one neither takes it here nor clears it
    // in OnDestroy.
    if (!instance_) instance_ = this;
}

void DoubleSpinnerController::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

void DoubleSpinnerController::ShowSpinner() {
    // Optional: the showcase scene has no game to pause.
    if (GameController* game = GameController::Instance()) game->UIIsOpen(true);
    engine::TweenAnimation::PlayForwardById(animations.get(), kAnimationId, true);
}

void DoubleSpinnerController::HideSpinner() {
    // Leaves before UIIsOpen(false), so a refused close does not resume the game behind a turning
    // wheel.
    if (isSpinning) return;
    // Optional: the showcase scene has no game to resume.
    if (GameController* game = GameController::Instance()) game->UIIsOpen(false);
    engine::TweenAnimation::PlayBackwardsById(animations.get(), kAnimationId, true);
}

// Not while a ring turns: the press would hand the coming snap to the other ring and leave the
// turning one standing between two segments.
void DoubleSpinnerController::PressedSpinButton() {
    if (canSpin && !isSpinning) StartSpin(SpinnerRing::Inner);
}

void DoubleSpinnerController::PressedBonusSpinButton() {
    if (canSpin && !isSpinning) StartSpin(SpinnerRing::Outer);
}

void DoubleSpinnerController::StartSpin(SpinnerRing ring) {
    spinnerRing = ring;
    isSpinning = true;
}

engine::GameObject* DoubleSpinnerController::RingOf(SpinnerRing ring) const {
    return (ring == SpinnerRing::Inner ? innerRing : outerRing).get();
}

engine::GameObject* DoubleSpinnerController::ContainerOf(SpinnerRing ring) const {
    return (ring == SpinnerRing::Inner ? innerRewards : outerRewards).get();
}

void DoubleSpinnerController::Turn(engine::GameObject* object, float degrees) {
    if (!object) return;
    engine::Vec3 e = object->transform()->localEulerAngles();
    object->transform()->localEulerAngles({e.x, e.y, e.z + degrees});
}

void DoubleSpinnerController::Update() {
    if (isSpinning) {
        SpinStep();
    } else if (!isSnapping) {
        // The drift moves the transform without touching angleRotated, which is why SpinStep reads
        // the angle afresh when a spin begins.
        Turn(RingOf(spinnerRing), idleRotationSpeed);
        Turn(ContainerOf(spinnerRing), idleRotationSpeed);
    }
    // Tested after SpinStep, so the snap starts in the frame the spin ends. completedSpin stays
    // true until the snap is done, and isSnapping keeps later frames from starting it again.
    if (completedSpin && snap && !isSnapping) Snap();
}

void DoubleSpinnerController::SpinStep() {
    if (currSpinTimer < spinTime) {
        // An empty currRing marks the first frame of a spin; the finish below clears it for the
        // next one.
        if (!currRing) {
            currRing = RingOf(spinnerRing);
            currContainer = ContainerOf(spinnerRing);
            // Counted from where the ring stands (its drift, its last stop), the turn names the
            // segment the ring comes to rest on, and the snap only settles it there.
            angleRotated = StartAngle(currRing.get());
        }
        // The speed falls linearly to zero over spinTime and the curve scales it: with spinSpeed
        // 50 and spinTime 5, 2.5 s in gives 25 degrees times the curve's value at 0.5.
        const float step = std::clamp(spinSpeed - currSpinTimer * spinSpeed / spinTime, 0.0f, spinSpeed) *
                           spinSpeedFallofCurve.Evaluate(currSpinTimer / spinTime);
        angleRotated += step;
        // Wrapping half a segment early keeps the end of the turn on segment 0: 340 becomes -20,
        // which HighlightedIndex maps to 0, while 340 itself would be clamped to 7.
        if (angleRotated + 22.5f > 360) angleRotated -= 360;
        Turn(currRing.get(), step);
        Turn(currContainer.get(), step);
        currSpinTimer += engine::Time::deltaTime();
        return;
    }
    isSpinning = false;
    completedSpin = true;
    currRing = nullptr;
    currContainer = nullptr;
    canSpin = false;
    // Carries the overshoot into the next spin: a timer that ended at 5.01 of 5 starts that one at
    // about 0.01.
    currSpinTimer -= spinTime;
    // Saved before spinnerRing passes to the other ring, because Snap still needs the one that
    // turned.
    spunRing = spinnerRing;
    spinnerRing = spinnerRing == SpinnerRing::Inner ? SpinnerRing::Outer : SpinnerRing::Inner;
}

float DoubleSpinnerController::StartAngle(engine::GameObject* ring) {
    if (!ring) return 0;
    // fmod keeps the sign, hence the two corrections: -30 becomes 330, and 350 becomes -10, the
    // range SpinStep maintains.
    float angle = std::fmod(ring->transform()->localEulerAngles().z, 360.0f);
    if (angle < 0) angle += 360;
    if (angle + 22.5f > 360) angle -= 360;
    return angle;
}

int DoubleSpinnerController::HighlightedIndex(float angle) {
    // An angle of 100 gives 145 / 45 = 3.2, rounded to 3, so index 2. On the borders, 22.5 (1.5)
    // and 67.5 (2.5) both round to 2 and give index 1.
    const float rounded = std::nearbyint((angle + 45) / 45);  // the default rounding: halves to even
    return std::clamp(static_cast<int>(rounded) - 1, 0, 7);
}

float DoubleSpinnerController::SnapAngle(int index) {
    float target = static_cast<float>(index) * 45;
    if (target < 0) target += 360;
    // Index 5 rests at 225, written as -135; index 4 stays at 180.
    if (target > 180) target -= 360;
    return target;
}

int DoubleSpinnerController::GetHighlightedSegmentIndex() const {
    return HighlightedIndex(angleRotated);
}

float DoubleSpinnerController::GetRoundedRotation() const {
    return SnapAngle(GetHighlightedSegmentIndex());
}

void DoubleSpinnerController::Snap() {
    isSnapping = true;
    // Worked out before done can run, since done resets the angleRotated it is derived from.
    const float target = GetRoundedRotation();
    engine::Ref<DoubleSpinnerController> self(this);
    auto done = [self] {
        if (!self) return;
        self->angleRotated = 0;
        self->completedSpin = false;
        self->isSnapping = false;
        self->canSpin = true;
    };
    if (engine::GameObject* container = ContainerOf(spunRing))
        engine::Tweens::DOLocalRotate(container->transform(), {0, 0, target}, snapRotationTime)
            .SetAutoKill(true);
    engine::GameObject* ring = RingOf(spunRing);
    // With no ring there is no tween to call done, so it runs at once; otherwise isSnapping would
    // stay set and canSpin false.
    if (!ring) {
        done();
        return;
    }
    engine::Tweens::DOLocalRotate(ring->transform(), {0, 0, target}, snapRotationTime)
        .SetAutoKill(true)
        .OnComplete(done);
}
