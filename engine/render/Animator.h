#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class AnimatorSystem;

enum class AnimationKind { None, Bob, Squash, Spin, HatchWiggle, Pop };

// One procedural animation of the object's transform.
struct AnimatorState {
    std::string name;
    AnimationKind kind = AnimationKind::None;
    float duration = 0.5f;   // seconds of one cycle
    float amplitude = 0.1f;  // world units (bob), scale fraction (squash, pop) or degrees (wiggle)
    bool loop = false;
};

// Bool and trigger parameters that drive small procedural animations (bob,
// squash, spin, hatch wiggle, pop). States are bound to parameters: a bool
// state plays while its bool is set, a trigger state plays once each time its
// trigger is set (the trigger is used up then). The animation is an offset on
// the transform applied after LateUpdate and taken off before the next frame's
// updates, so game code always sees and writes the untouched transform.
class Animator : public Component {
  public:
    // The state played when no parameter asks for one; empty for none.
    std::string defaultState;
    float speed = 1.0f;

    void AddState(AnimatorState state);
    void BindBool(const std::string& parameter, const std::string& stateName);
    void BindTrigger(const std::string& parameter, const std::string& stateName);

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    // Plays a state now, whatever the parameters say.
    void Play(const std::string& stateName);
    // The state playing, or empty.
    const std::string& currentState() const { return current_; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Called by AnimatorSystem before the frame's updates.
    void RemoveOffset();

  private:
    const AnimatorState* FindState(std::string_view name) const;
    void Enter(const std::string& stateName, bool oneShot);
    void ChooseState();
    const std::string& WantedState() const;
    void ApplyOffset();

    std::map<std::string, AnimatorState, std::less<>> states_;
    std::map<std::string, std::string, std::less<>> boolStates_;
    std::map<std::string, std::string, std::less<>> triggerStates_;
    std::map<std::string, bool, std::less<>> bools_;
    std::set<std::string, std::less<>> triggers_;
    std::string current_;
    std::string lastWanted_;
    bool oneShot_ = false;
    bool reevaluate_ = true;
    float stateTime_ = 0;
    Vec3 offsetPosition_{};
    Vec3 offsetScale_{};
    float offsetAngle_ = 0;
    bool offsetApplied_ = false;
    AnimatorSystem* system_ = nullptr;
};

}  // namespace engine
