#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/economy/SpinCurve.h"
#include "game/economy/Value.h"

namespace engine {
class GameObject;
}

// A simpler two-ring wheel: either ring spins freely with an eased stop and snaps to one of its
// eight segments; the rings take turns. It keeps no spin count and grants nothing: a screen that
// wants a prize reads GetHighlightedSegmentIndex() after the snap.
//
// Scene wiring: the two rings and the two reward containers that turn with them, the two
// highlight images, the fall-off curve; ShowSpinner and HideSpinner on the buttons that open and
// close it, PressedSpinButton and PressedBonusSpinButton on its spin buttons.
class DoubleSpinnerController : public engine::Component {
  public:
    using Value = Quarrystone::Ferrowind::Value;
    enum class SpinnerRing { Inner = 0, Outer = 1 };
    static constexpr const char* kAnimationId = "ShowSpinner";

    bool snap = true;
    float snapRotationTime = 1;
    SpinCurve spinSpeedFallofCurve;
    float spinTime = 5;
    float spinSpeed = 50;            // degrees a frame at the start
    float idleRotationSpeed = 2.5f;  // degrees a frame
    int segmentCount = 8;
    std::vector<Value> innerRingRewards;
    std::vector<float> outerRingRewards;
    engine::Ref<engine::GameObject> innerHighlight, outerHighlight;
    engine::Ref<engine::GameObject> innerRing, outerRing;
    engine::Ref<engine::GameObject> innerRewards, outerRewards;
    engine::Ref<engine::GameObject> animations;  // holder of "ShowSpinner"

    static DoubleSpinnerController* Instance();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void ShowSpinner();
    void HideSpinner();
    void PressedSpinButton();
    void PressedBonusSpinButton();
    int GetHighlightedSegmentIndex() const;
    float GetRoundedRotation() const;
    void SetInnerRingRewards() {}
    void SetOuterRingRewards() {}

    bool IsSpinning() const { return isSpinning; }
    SpinnerRing Ring() const { return spinnerRing; }
    bool CanSpin() const { return canSpin; }
    float AngleRotated() const { return angleRotated; }

    // The segment under the pointer for a turn of `angleRotated` degrees, halves rounded to even.
    static int HighlightedIndex(float angleRotated);
    // Where that segment rests: index x 45, folded into (-180, 180].
    static float SnapAngle(int index);
    // The turn a spin of `ring` starts counting from: its angle now, in (-22.5, 337.5].
    static float StartAngle(engine::GameObject* ring);

  private:
    void StartSpin(SpinnerRing ring);
    void SpinStep();
    void Snap();
    engine::GameObject* RingOf(SpinnerRing ring) const;
    engine::GameObject* ContainerOf(SpinnerRing ring) const;
    static void Turn(engine::GameObject* object, float degrees);

    SpinnerRing spinnerRing = SpinnerRing::Inner;
    SpinnerRing spunRing = SpinnerRing::Inner;
    bool isSpinning = false;
    bool completedSpin = false;
    bool canSpin = true;
    bool isSnapping = false;
    engine::Ref<engine::GameObject> currRing, currContainer;
    float currSpinTimer = 0;
    float angleRotated = 0;
    inline static engine::Ref<DoubleSpinnerController> instance_;
};
