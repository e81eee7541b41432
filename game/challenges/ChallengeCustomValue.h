#pragma once
#include <string>

#include "engine/core/Component.h"

namespace DailyChallenges {

// A live game value that challenge goals and unlock conditions can name by class name.
// It registers with the manager when it starts and withdraws when it is destroyed, so a
// value of a scene that is gone is never read.
class ChallengeCustomValue : public engine::Component {
  public:
    virtual float GetValue() const = 0;
    // The class name the catalogue uses for it.
    virtual std::string ValueName() const = 0;

    void Start() override;
    void OnDestroy() override;
};

}  // namespace DailyChallenges
