/*
 * Turns one ring of the wheel and picks the segment it stops on. Spin and StandardSpin are
 * routines that advance once per frame, both moving the ring through Turn and SetAngle, which keep
 * angle_ and the transform in step. They share IsSpinning: while a spin holds it, the idle drift
 * skips its turns. No winner is drawn beforehand; the drawn duration and the frame times decide
 * where the ring slows, and ChooseSegment then takes the next segment ahead.
 */
#include "game/rewards/SpinLayer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"

namespace Quarrystone::Module::DoubleSpinner {

namespace {

float Step(float speed) {
    return speed * engine::Time::unscaledDeltaTime();
}

}  // namespace

void SpinLayer::SetAngle(float degrees) {
    angle_ = degrees;
    if (RingTransform) RingTransform->transform()->localEulerAngles({0, 0, angle_});
}

void SpinLayer::Turn(float degrees) {
    // Kept within one turn so that hours of drifting lose no precision.
    SetAngle(std::fmod(angle_ + degrees, 360.0f));
}

float SpinLayer::RestAngle(int index, int count) {
    return -(360.0f / static_cast<float>(count) * static_cast<float>(index));
}

// From 350 to 10 the raw difference is -340, which becomes a turn of +20.
float SpinLayer::DeltaAngle(float from, float to) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta <= -180) delta += 360;
    return delta;
}

// A segment counts only if one more step brings it closer. With four segments, angle 10 and step
// 5, segment 0 is just 10 degrees away but falling behind, so segment 3, 80 degrees ahead, wins.
int SpinLayer::ChooseSegment(float angle, float step, int count) {
    int chosen = -1;
    float nearest = 360;
    for (int i = 0; i < count; ++i) {
        const float target = RestAngle(i, count);
        const float now = std::fabs(DeltaAngle(angle, target));
        const float next = std::fabs(DeltaAngle(angle + step, target));
        if (next < now && now < nearest) {
            nearest = now;
            chosen = i;
        }
    }
    return chosen;
}

// `settings` is held by reference across frames, so it must outlive the routine.
engine::Routine SpinLayer::Spin(bool ccw, const SpinSettings& settings,
                                std::function<void(const SpinReward&)> apply, std::function<void()> stopped) {
    if (IsSpinning || Rewards.empty()) co_return;
    IsSpinning = true;
    spinEnabled = true;
    const float fullSpeed = ccw ? settings.SpinSpeed : -settings.SpinSpeed;
    const float fullTime = engine::Random::Range(settings.SpinTimeMin, settings.SpinTimeMax);
    for (float elapsed = 0; spinEnabled && elapsed <= fullTime;) {
        co_await engine::EndOfFrame();
        elapsed += engine::Time::unscaledDeltaTime();
        Turn(Step(fullSpeed));
    }
    float speed = fullSpeed;
    // StopSpin ends only the full-speed phase; the slowdown and settling still run.
    for (float t = 0; t < settings.SpinSpeedFallTime;) {
        co_await engine::EndOfFrame();
        t += engine::Time::unscaledDeltaTime();
        speed = fullSpeed * settings.SpinSpeedFallCurve.Evaluate(t / settings.SpinSpeedFallTime);
        Turn(Step(speed));
    }
    const int count = static_cast<int>(Rewards.size());
    int chosen = -1;
    for (;;) {
        // A ring of one segment may be turning away from it, and a frame with no time in it
        // approaches nothing: it turns on until it approaches one.
        chosen = ChooseSegment(angle_, Step(speed), count);
        if (chosen >= 0) break;
        co_await engine::EndOfFrame();
        Turn(Step(speed));
    }
    const float target = RestAngle(chosen, count);
    for (;;) {
        co_await engine::EndOfFrame();
        const float step = Step(speed);
        // Stops within one step of the target, since another step could overshoot; SetAngle closes
        // the gap.
        if (std::fabs(DeltaAngle(angle_, target)) <= std::fabs(step)) break;
        Turn(step);
    }
    spunIndex = chosen;
    spunReward = Rewards[static_cast<size_t>(chosen)];
    if (apply) apply(spunReward);
    SetAngle(target);
    // Cleared before `stopped` runs, so that callback can start another spin.
    IsSpinning = false;
    spinEnabled = false;
    if (stopped) stopped();
}

engine::Routine SpinLayer::StandardSpin(bool ccw, const SpinSettings& settings) {
    for (;;) {
        co_await engine::EndOfFrame();
        if (!IsSpinning && !onHold) Turn(Step(ccw ? settings.SpinSpeedSlow : -settings.SpinSpeedSlow));
    }
}

}  // namespace Quarrystone::Module::DoubleSpinner
