#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/routine/Routine.h"
#include "game/economy/CumulativeReward.h"
#include "game/economy/SpinCurve.h"

namespace engine {
class GameObject;
}

namespace Quarrystone::Module::DoubleSpinner {

// How a ring turns: speeds in degrees per second of real time, so the wheel turns alike at any
// frame rate and does not race along with hypermode's faster clock.
struct SpinSettings {
    float SpinSpeedSlow = 3;
    float SpinSpeed = 360;
    float SpinTimeMin = 2;
    float SpinTimeMax = 3;
    SpinCurve SpinSpeedFallCurve;
    float SpinSpeedFallTime = 1;
};

// One ring of the wheel. Segment i rests under the pointer when the ring stands at
// -(360 / n x i) degrees; a spin runs at full speed for a drawn time, slows along the fall
// curve, then settles on the nearest segment ahead of it and stops exactly there.
class SpinLayer {
  public:
    std::string layerName;
    engine::Ref<engine::GameObject> RingTransform;  // the ring's object: its transform turns
    engine::Prefab RingReward;                      // builds one segment under the ring
    std::vector<SpinReward> Rewards;
    bool IsSpinning = false;
    bool spinEnabled = false;
    bool onHold = false;
    SpinReward spunReward;
    int spunIndex = -1;  // the segment under the pointer after the last spin; -1 before any

    // The ring's turn in degrees, counter-clockwise.
    float Angle() const { return angle_; }
    void SetAngle(float degrees);
    // Where segment `index` of `count` rests under the pointer.
    static float RestAngle(int index, int count);

    // A full spin; `stopped` runs once the ring stands on its segment, after `apply` was given
    // that segment. Ignored while the ring spins.
    engine::Routine Spin(bool ccw, const SpinSettings& settings, std::function<void(const SpinReward&)> apply,
                         std::function<void()> stopped);
    // The idle drift, for ever, while the ring neither spins nor is on hold.
    engine::Routine StandardSpin(bool ccw, const SpinSettings& settings);
    void StopSpin() { spinEnabled = false; }
    void SetOnHold() { onHold = true; }
    void UnsetOnHold() { onHold = false; }

    // The nearest of `count` segments that a ring at `angle` turning by `step` is approaching;
    // -1 when it approaches none (a ring standing still).
    static int ChooseSegment(float angle, float step, int count);
    // The signed shortest turn from `from` to `to`, in (-180, 180].
    static float DeltaAngle(float from, float to);

  private:
    void Turn(float degrees);
    float angle_ = 0;
};

}  // namespace Quarrystone::Module::DoubleSpinner
